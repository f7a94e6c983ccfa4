// Shortcut texts of key presses, duplicate marking, sorting and the command-list round trip.
#include "ui/shell/shortcut_table.h"

#include <gtest/gtest.h>

TEST(ShortcutTable, TextOfAKeyPress)
{
    // The text names modifiers in the fixed order SHIFT, CTRL, ALT, whatever order the flags are
    // combined in. Return gives "Enter", while the numeric pad's own Enter key gives no text.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } cases[] = {
        { Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier, "SHIFT+CTRL+F5" },
        { Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier, "SHIFT+CTRL+ALT+A" },
        { Qt::Key_Return, Qt::NoModifier, "Enter" },
        { Qt::Key_Escape, Qt::NoModifier, "Esc" },
        { Qt::Key_PageDown, Qt::ControlModifier, "CTRL+PageDown" },
        { Qt::Key_Insert, Qt::NoModifier, "Ins" },
        { Qt::Key_Delete, Qt::NoModifier, "Delete" },
        { Qt::Key_Plus, Qt::AltModifier, "ALT+Plus" },
        { Qt::Key_Minus, Qt::NoModifier, "Minus" },
        { Qt::Key_7, Qt::ControlModifier, "CTRL+7" },
        { Qt::Key_F12, Qt::NoModifier, "F12" },
        { Qt::Key_Space, Qt::NoModifier, "Space" },
        // No name: the numeric pad, a lone modifier, other keys; the modifiers give no text either.
        { Qt::Key_7, Qt::KeypadModifier | Qt::ControlModifier, "" },
        { Qt::Key_Plus, Qt::KeypadModifier, "" },
        { Qt::Key_Enter, Qt::KeypadModifier, "" },
        { Qt::Key_Control, Qt::ControlModifier, "" },
        { Qt::Key_F13, Qt::ShiftModifier, "" },
        { Qt::Key_Comma, Qt::NoModifier, "" },
    };
    // The expected text is streamed so that a failure names its row in the table.
    for (const auto& c : cases)
        EXPECT_EQ(shortcut_text_for_key(c.key, c.modifiers), QString::fromLatin1(c.text)) << c.text;

    // Reserved means exactly Ctrl+Alt with these keys: adding Shift or dropping Alt frees the
    // combination again.
    EXPECT_TRUE(is_reserved_shortcut_key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_TRUE(is_reserved_shortcut_key(Qt::Key_F3, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(
        is_reserved_shortcut_key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_FALSE(is_reserved_shortcut_key(Qt::Key_R, Qt::ControlModifier));
}

TEST(ShortcutTable, DuplicatesAreMarkedOnEveryRowThatShares)
{
    // Rows 1 and 3 share "CTRL+A", so both are marked, not just the later one. Rows 2 and 4 are
    // both without a shortcut, which is no duplicate, and "ctrl+A" in row 5 differs in case and so
    // does not match.
    const QList<ShortcutRow> rows = {
        { 1, "a", "CTRL+A" },
        { 2, "b", "" },
        { 3, "c", "CTRL+A" },
        { 4, "d", "" },
        { 5, "e", "ctrl+A" },
        { 6, "f", "F5" },
    };
    EXPECT_EQ(duplicate_shortcut_rows(rows), (QList<bool> { true, false, true, false, false, false }));
}

TEST(ShortcutTable, SortingTheSameColumnAlternates)
{
    QList<ShortcutRow> rows = { { 1, "beta", "F2" }, { 2, "Alpha", "" }, { 3, "gamma", "CTRL+B" } };
    // Captures rows by reference, so each call reads the order left by the latest sort.
    const auto ids = [&rows] {
        QList<qint32> order;
        for (const ShortcutRow& r : rows)
            order << r.commandID;
        return order;
    };
    // The sort state lives with the caller and must be passed on from call to call. It holds the
    // column last sorted ascending; -1 means that the next sort of any column ascends.
    int sortKolumn = -1;
    sort_shortcut_rows(rows, 1, sortKolumn);
    EXPECT_EQ(ids(), (QList<qint32> { 2, 1, 3 }));
    EXPECT_EQ(sortKolumn, 1);
    // Column 1 is already in sortKolumn, so this call sorts descending and resets it to -1, which
    // makes the third call ascend again.
    sort_shortcut_rows(rows, 1, sortKolumn);
    EXPECT_EQ(ids(), (QList<qint32> { 3, 1, 2 }));
    EXPECT_EQ(sortKolumn, -1);
    sort_shortcut_rows(rows, 1, sortKolumn);
    EXPECT_EQ(ids(), (QList<qint32> { 2, 1, 3 }));
    // A different column starts ascending: the empty shortcut first, then "CTRL+B", then "F2".
    sort_shortcut_rows(rows, 2, sortKolumn);
    EXPECT_EQ(ids(), (QList<qint32> { 2, 3, 1 }));
    EXPECT_EQ(sortKolumn, 2);
    // Column 0 is not sortable: both the order and the remembered column stay as they were.
    sort_shortcut_rows(rows, 0, sortKolumn);
    EXPECT_EQ(ids(), (QList<qint32> { 2, 3, 1 }));
    EXPECT_EQ(sortKolumn, 2);
}

TEST(ShortcutTable, RowsComeFromAndGoBackToTheCommandList)
{
    computerSettingRecord_Memory s;
    s.commandAntal = 4;
    // The three lists run in parallel by slot. Slots with ID 0 give no row, so row indexes and
    // slot indexes differ: rows[1] comes from slot 3.
    s.commandID = { 0, 1001, 0, 2002, 3003 };
    s.commandText = { "", "Open", "", "Save", "" };
    s.commandShortcut = { "", "CTRL+O", "", "", "F9" };
    s.commandID[150] = 1001; // beyond commandAntal: never touched
    QList<ShortcutRow> rows = shortcut_rows_from_settings(s);
    ASSERT_EQ(rows, (QList<ShortcutRow> { { 1001, "Open", "CTRL+O" }, { 2002, "Save", "" } }));

    rows[0].shortcut.clear();
    rows[1].shortcut = QStringLiteral("CTRL+S");
    // No slot holds ID 9999, so this row has nowhere to be stored.
    rows.append({ 9999, "unknown", "F1" });
    store_shortcut_rows(rows, s);
    // Rows find their slot by command ID, and a cleared shortcut is written back too, replacing
    // "CTRL+O".
    EXPECT_EQ(s.commandShortcut[1], QString());
    EXPECT_EQ(s.commandShortcut[3], QStringLiteral("CTRL+S"));
    // No row carries ID 3003, so its slot keeps the shortcut it had.
    EXPECT_EQ(s.commandShortcut[4], QStringLiteral("F9"));
    EXPECT_EQ(s.commandShortcut[150], QString());
}
