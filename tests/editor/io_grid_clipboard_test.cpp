// IO grid copy and paste as tab-separated text: cells, rows, quoted line breaks, and bad input
// that must neither throw nor write outside the grid.
#include "editor/io_grid_clipboard.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

// Flattens the parsed cells into one string such as "0,0=a|0,1=b", so a single comparison checks
// count, order, position and text. The text is the last argument filled in, so a percent sign
// inside it is not taken for a placeholder. No cells give an empty string.
QString join(const std::vector<PastedCell>& cells)
{
    QStringList out;
    for (const PastedCell& c : cells)
        out << QStringLiteral("%1,%2=%3").arg(c.row).arg(c.col).arg(c.text);
    return out.join(QLatin1Char('|'));
}

// Stands inside a cell for a line break: a quoted CR LF and a quoted LF both become this one
// character, and copying turns it back into LF.
const QString kMarker = QString(QChar(0x00A4));

} // namespace

TEST(IoGridClipboard, ReadsCellsRowsAndQuotedBreaks)
{
    struct Case {
        const char* name;
        QString text;
        QString cells;
    };
    // Only CR LF outside quotes ends a row, and one at the very end adds no empty row. Quotes are
    // removed, and doubled quotes halved, only when the quoted cell holds a break; "q" without one
    // keeps its quotes.
    const Case cases[] = {
        { "tab and row", QStringLiteral("a\tb\r\nc"), QStringLiteral("0,0=a|0,1=b|1,0=c") },
        { "row ended at the end", QStringLiteral("a\r\n"), QStringLiteral("0,0=a") },
        { "quoted break", QStringLiteral("\"x\r\ny\""),
            QStringLiteral("0,0=x") + kMarker + QStringLiteral("y") },
        { "doubled quote in a multi-line cell", QStringLiteral("\"a\"\"b\nc\""),
            QStringLiteral("0,0=a\"b") + kMarker + QStringLiteral("c") },
        { "quotes kept without a break", QStringLiteral("\"q\"\tz"), QStringLiteral("0,0=\"q\"|0,1=z") },
        { "break at the very end stays", QStringLiteral("a\n"), QStringLiteral("0,0=a\n") },
        { "lone CR is a character", QStringLiteral("a\rb"), QStringLiteral("0,0=a\rb") },
        { "empty cells", QStringLiteral("\t\t"), QStringLiteral("0,0=|0,1=|0,2=") },
        { "nothing", QString(), QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(join(parseGridPasteText(c.text, 10, 10)), c.cells);
    }
}

TEST(IoGridClipboard, BadInputStaysWithinTheGrid)
{
    struct Case {
        const char* name;
        QString text;
        size_t cells;
    };
    // Each of these rows holds one cell, so a grid of three rows keeps 3 of the 100000. The wide
    // row is cut to the four columns in the same way.
    const QString manyRows = QStringLiteral("a\r\n").repeated(100000);
    const QString wideRow = QStringLiteral("b\t").repeated(100000);
    // In the unbalanced case the opening quote never closes, so both row ends count as text and
    // one cell results.
    const Case cases[] = {
        { "more rows than the grid", manyRows, 3 },
        { "more columns than the grid", wideRow, 4 },
        { "unbalanced quote swallows the rest", QStringLiteral("\"a\r\nb\r\nc"), 1 },
        { "control characters", QString(QChar(0)) + QChar(1) + QChar(u'\t') + QChar(0xFFFF), 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PastedCell> cells = parseGridPasteText(c.text, 3, 4);
        EXPECT_EQ(cells.size(), c.cells);
        for (const PastedCell& p : cells) {
            EXPECT_LT(p.row, 3);
            EXPECT_LT(p.col, 4);
        }
    }
    EXPECT_TRUE(parseGridPasteText(QStringLiteral("a"), 0, 5).empty());
    EXPECT_TRUE(parseGridPasteText(QStringLiteral("a"), 5, 0).empty());
}

TEST(IoGridClipboard, PastesIntoEditableColumnsAndCopiesBack)
{
    TextGrid grid(512);
    grid.reset(8);
    grid.setRowCount(3); // two data rows
    grid.setCell(1, 0, QStringLiteral("114"));
    // Pasted at the terminal column: rows past the grid and columns past column 7 are dropped.
    EXPECT_EQ(ioGridPaste(grid, 1, 4, QStringLiteral("a\tb\tc\td\te\r\nf\r\ng\r\n")), 5);
    // The cells a to d fill columns 4 to 7 and f lands in row 2. The e would need column 8 and the
    // g row 3, which leaves the 5 written cells.
    EXPECT_EQ(grid.cell(1, 4), QStringLiteral("a"));
    EXPECT_EQ(grid.cell(1, 7), QStringLiteral("d"));
    EXPECT_EQ(grid.cell(2, 4), QStringLiteral("f"));
    EXPECT_EQ(grid.rowCount(), 3);
    // A paste at a fixed column starts at the terminal column; the kind column stays.
    ioGridPaste(grid, 1, 0, QStringLiteral("x"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("114"));
    EXPECT_EQ(grid.cell(1, 4), QStringLiteral("x"));
    // Outside the data rows nothing is written.
    EXPECT_EQ(ioGridPaste(grid, 0, 4, QStringLiteral("h")), 0);
    EXPECT_EQ(ioGridPaste(grid, 9, 4, QStringLiteral("h")), 0);

    grid.setCell(2, 5, QStringLiteral("two") + kMarker + QStringLiteral("\"lines\""));
    const QString copied = ioGridCopyText(grid, 1, 4, 2, 5);
    // The cell with a break is wrapped in quotes and its own quotes are doubled. Each row, the
    // last one too, ends with CR LF.
    EXPECT_EQ(copied, QStringLiteral("x\tb\r\nf\t\"two\n\"\"lines\"\"\"\r\n"));
    TextGrid other(512);
    other.reset(8);
    other.setRowCount(3);
    ioGridPaste(other, 1, 4, copied);
    // Pasting the copied text must restore the marker and the single quotes exactly.
    EXPECT_EQ(other.cell(2, 5), grid.cell(2, 5));
}
