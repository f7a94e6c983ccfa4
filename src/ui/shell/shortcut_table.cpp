// Shortcut texts of key presses, the grid rows and their duplicate marking and sorting.
#include "ui/shell/shortcut_table.h"

#include "platform/key_codes.h"

#include <QHash>
#include <algorithm>

// Turns key presses into shortcut texts and carries the command list's shortcuts between the
// settings record and a list of rows. The caller holds the rows, the record and the sort marker;
// nothing is kept here. Rows may be sorted before storing, since each finds its entry by command
// ID. Duplicate flags follow the order of the rows passed in, so they must be worked out again
// after a sort or an edit.
QString shortcut_key_name(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Named by the code the main window's key handler looks up, so that what the dialog stores
    // is what the handler finds. Keys of the numeric pad have no code, the pad's Enter included.
    return KeyCodes::nameOf(KeyCodes::fromQtKey(qtKey, modifiers));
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
    // The list counts from 1, and the clamp keeps a stored count outside the range from driving
    // the index past kCommandListSize.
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
            // Position cannot be used here, because entries without text gave no row and sorting
            // moves rows. The first entry with the ID takes the shortcut.
            if (settings.commandID[i] == row.commandID) {
                settings.commandShortcut[i] = row.shortcut;
                break;
            }
        }
    }
}

QList<bool> duplicate_shortcut_rows(const QList<ShortcutRow>& rows)
{
    // Counting first lets every row of a group be marked, the first included: "F5", "", "F5" gives
    // true, false, true.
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
    // Repeated calls with column 2 alternate: ascending, then descending with the marker at -1,
    // then ascending again.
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
