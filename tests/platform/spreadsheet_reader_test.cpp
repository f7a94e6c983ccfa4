// Reading a spreadsheet's first worksheet as texts: its cells, and the refusal of a worksheet
// that gives more text than a component list may hold.
#include "platform/spreadsheet_reader.h"
#include "support/xls_bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The text of a worksheet is counted as its cells are read: a worksheet is refused as too large
// once its cells hold more characters than allowed, however few bytes the file takes.
TEST(SpreadsheetReaderTest, AWorksheetWithMoreTextThanAllowedIsRefusedAsTooLarge)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xls"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xls_bytes::workbook({ { QStringLiteral("K-1"), QStringLiteral("Relay") },
            { QStringLiteral("K-2"), QVariant(), 12.5 } }));
    }
    // "K-1", "Relay", "K-2" and "12.5": 15 characters.
    struct Case {
        qint64 maxCharacters;
        bool ok;
    };
    for (const Case& c : { Case { 15, true }, Case { 14, false } }) {
        SCOPED_TRACE(c.maxCharacters);
        const SpreadsheetCells cells = read_spreadsheet_cells(path, c.maxCharacters);
        EXPECT_EQ(cells.ok, c.ok);
        EXPECT_EQ(cells.tooLarge, !c.ok);
        if (c.ok) {
            EXPECT_EQ(cells.rows,
                (QList<QStringList> { { QStringLiteral("K-1"), QStringLiteral("Relay"), QString() },
                    { QStringLiteral("K-2"), QString(), QStringLiteral("12.5") } }));
        } else {
            EXPECT_TRUE(cells.rows.isEmpty());
        }
    }
}
