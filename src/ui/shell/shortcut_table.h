// The shortcut table as the computer settings dialog edits it: the text of a key press, the
// rows of the shortcut grid, their sorting and the marking of shortcuts given twice. Plain
// data, no widgets.
#pragma once

#include "model/computer_settings.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The name of a key as a shortcut names it ("Enter", "F5", "PageUp", "A", "7", ...); empty for
// a key that cannot be a shortcut (a lone modifier, a key of the numeric pad, any other key).
QString shortcut_key_name(int qtKey, Qt::KeyboardModifiers modifiers);

// The text form of a key press: "SHIFT", "CTRL" and "ALT" for the modifiers held, in that
// order, then the key name, joined by "+". Empty when the key has no name, modifiers included.
QString shortcut_text_for_key(int qtKey, Qt::KeyboardModifiers modifiers);

// Ctrl+Alt without Shift with R or F3: they cannot be given to a command. The main window
// resets its layout on Ctrl+Alt+R; Ctrl+Alt+F3 is kept free with it.
bool is_reserved_shortcut_key(int qtKey, Qt::KeyboardModifiers modifiers);

// One row of the shortcut grid.
struct ShortcutRow {
    qint32 commandID = 0;
    QString commandText;
    QString shortcut;
    bool operator==(const ShortcutRow&) const = default;
};

// The grid's rows: every command-list entry 1 to commandAntal with a command text, in order.
QList<ShortcutRow> shortcut_rows_from_settings(const computerSettingRecord_Memory& settings);
// Stores each row's shortcut into the command-list entry of its command; rows whose command is
// not in the list are ignored.
void store_shortcut_rows(const QList<ShortcutRow>& rows, computerSettingRecord_Memory& settings);

// For each row: true when its shortcut is not empty and another row has the same text.
QList<bool> duplicate_shortcut_rows(const QList<ShortcutRow>& rows);

// Sorts by the text of column 1 (command text) or 2 (shortcut); other columns do nothing.
// Ascending when `column` differs from `sortKolumn`, which then becomes `column`; descending
// when it is the same, which resets `sortKolumn` to -1. Equal texts keep their order; letter
// case does not count.
void sort_shortcut_rows(QList<ShortcutRow>& rows, int column, int& sortKolumn);
