// Tests of the grid clipboard text: rows written as TAB and CR LF text and read back, quoted
// fields with line breaks and quotes, and text without a final line break.
#include "model/grid_clipboard.h"

#include <gtest/gtest.h>

TEST(GridClipboardTest, WritesRowsAsTabSeparatedLinesEachEndedByCrLf)
{
    const QList<QStringList> rows = { { "a", "b", "c" }, { "d", "", "f" } };
    EXPECT_EQ(grid_clipboard_text(rows), QStringLiteral("a\tb\tc\r\nd\t\tf\r\n"));
}

TEST(GridClipboardTest, ReadsClipboardTextIntoRowsOfCells)
{
    struct Case {
        const char* name;
        QString text;
        QList<QStringList> rows;
    };
    const QString marker = QStringLiteral("\u00A4");
    const Case cases[] = {
        { "two rows", "a\tb\r\nc\td\r\n", { { "a", "b" }, { "c", "d" } } },
        { "no final line break keeps the last character", "a\tb\r\nc\td", { { "a", "b" }, { "c", "d" } } },
        { "line break inside quotes", "\"x\r\ny\"\tz\r\n", { { "x" + marker + "y", "z" } } },
        { "quoted one-line field", "\"say \"\"hi\"\"\"\r\n", { { "say \"hi\"" } } },
        { "short quoted field stays", "\"\"\r\n", { { "\"\"" } } },
        { "lone line feed inside a field", "p\nq\r\n", { { "p" + marker + "q" } } },
        { "empty cells", "\t\r\n", { { "", "" } } },
        { "empty text", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid_clipboard_rows(c.text), c.rows);
    }
}

TEST(GridClipboardTest, CopiedCellsPasteBackUnchanged)
{
    const QList<QStringList> rows = { { QStringLiteral("one\u00A4two"), QStringLiteral("a \"quote\"") },
        { QStringLiteral("plain"), QString() } };
    EXPECT_EQ(grid_clipboard_rows(grid_clipboard_text(rows)), rows);
}
