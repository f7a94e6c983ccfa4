// Shortcut texts of key presses, the grid rows and their duplicate marking and sorting.
#include "ui/shell/shortcut_table.h"

#include <QHash>
#include <algorithm>

namespace
{

QString namedKey(int qtKey)
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> n {
            { Qt::Key_Return, QStringLiteral("Enter") },
            { Qt::Key_Enter, QStringLiteral("Enter") },
            { Qt::Key_Escape, QStringLiteral("Esc") },
            { Qt::Key_PageUp, QStringLiteral("PageUp") },
            { Qt::Key_PageDown, QStringLiteral("PageDown") },
            { Qt::Key_Left, QStringLiteral("Left") },
            { Qt::Key_Up, QStringLiteral("Up") },
            { Qt::Key_Right, QStringLiteral("Right") },
            { Qt::Key_Down, QStringLiteral("Down") },
            { Qt::Key_Tab, QStringLiteral("Tab") },
            { Qt::Key_Backtab, QStringLiteral("Tab") },
            { Qt::Key_Space, QStringLiteral("Space") },
            { Qt::Key_End, QStringLiteral("End") },
            { Qt::Key_Home, QStringLiteral("Home") },
            { Qt::Key_Insert, QStringLiteral("Ins") },
            { Qt::Key_Delete, QStringLiteral("Delete") },
            { Qt::Key_Plus, QStringLiteral("Plus") },
            { Qt::Key_Minus, QStringLiteral("Minus") },
        };
        for (int f = 1; f <= 12; ++f)
            n.insert(Qt::Key_F1 + f - 1, QStringLiteral("F%1").arg(f));
        return n;
    }();
    return names.value(qtKey);
}

} // namespace

QString shortcut_key_name(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Keys of the numeric pad have no name, the pad's Enter included.
    if (modifiers.testFlag(Qt::KeypadModifier))
        return QString();
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return QString(QChar(qtKey));
    return namedKey(qtKey);
}

QString shortcut_text_for_key(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const QString name = shortcut_key_name(qtKey, modifiers);
    if (name.isEmpty())
        return name;
    QStringList parts;
    if (modifiers.testFlag(Qt::ShiftModifier))
        parts << QStringLiteral("SHIFT");
    if (modifiers.testFlag(Qt::ControlModifier))
        parts << QStringLiteral("CTRL");
    if (modifiers.testFlag(Qt::AltModifier))
        parts << QStringLiteral("ALT");
    parts << name;
    return parts.join(QLatin1Char('+'));
}

bool is_reserved_shortcut_key(int qtKey, Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier)
        && !modifiers.testFlag(Qt::ShiftModifier) && (qtKey == Qt::Key_R || qtKey == Qt::Key_F3);
}

QList<ShortcutRow> shortcut_rows_from_settings(const computerSettingRecord_Memory& settings)
{
    QList<ShortcutRow> rows;
    const int count = std::clamp(settings.commandAntal, 0, kCommandListSize);
    for (int i = 1; i <= count; ++i) {
        if (!settings.commandText[i].isEmpty())
            rows.append({ settings.commandID[i], settings.commandText[i], settings.commandShortcut[i] });
    }
    return rows;
}

void store_shortcut_rows(const QList<ShortcutRow>& rows, computerSettingRecord_Memory& settings)
{
    const int count = std::clamp(settings.commandAntal, 0, kCommandListSize);
    for (const ShortcutRow& row : rows) {
        for (int i = 1; i <= count; ++i) {
            if (settings.commandID[i] == row.commandID) {
                settings.commandShortcut[i] = row.shortcut;
                break;
            }
        }
    }
}

QList<bool> duplicate_shortcut_rows(const QList<ShortcutRow>& rows)
{
    QHash<QString, int> uses;
    for (const ShortcutRow& row : rows) {
        if (!row.shortcut.isEmpty())
            ++uses[row.shortcut];
    }
    QList<bool> duplicate;
    duplicate.reserve(rows.size());
    for (const ShortcutRow& row : rows)
        duplicate.append(!row.shortcut.isEmpty() && uses.value(row.shortcut) > 1);
    return duplicate;
}

void sort_shortcut_rows(QList<ShortcutRow>& rows, int column, int& sortKolumn)
{
    if (column != 1 && column != 2)
        return;
    const bool ascending = column != sortKolumn;
    sortKolumn = ascending ? column : -1;
    const auto text = [column](const ShortcutRow& row) -> const QString& {
        return column == 1 ? row.commandText : row.shortcut;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ShortcutRow& a, const ShortcutRow& b) {
        const int order = QString::compare(text(a), text(b), Qt::CaseInsensitive);
        return ascending ? order < 0 : order > 0;
    });
}
