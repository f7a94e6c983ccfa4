// The typed workbook writer: a finished workbook is a zip package; a workbook the library cannot
// finish gives no bytes at all, never a half file.
#include "formats/xlsx_document.h"

#include <gtest/gtest.h>

TEST(XlsxDocument, AFinishedWorkbookIsAZipPackage)
{
    XlsxDocument workbook(QStringLiteral("Parts: a/b [x]"), QStringLiteral("yyyy\\-mm\\-dd"));
    workbook.text(QStringLiteral("=PS1+SK1-B1"));
    workbook.number(12.5, QStringLiteral("0.00"));
    workbook.date(QDate(2026, 3, 5));
    workbook.empty();
    workbook.text(QString(40000, QLatin1Char('x'))); // longer than a cell holds: cut
    workbook.nextRow();
    const std::optional<QByteArray> bytes = workbook.bytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith(QByteArray("PK\x03\x04", 4)));
    // Closed once: asking again gives nothing rather than a second, different file.
    EXPECT_FALSE(workbook.bytes().has_value());
}

TEST(XlsxDocument, AWorkbookBeyondTheSheetsRowsGivesNoBytes)
{
    struct Case {
        const char* name;
        int rows;
        int columns;
    };
    const Case cases[] = {
        { "a row beyond the last", 1048576, 1 },
        { "a column beyond the last", 0, 16385 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XlsxDocument workbook(QStringLiteral("List"), QStringLiteral("yyyy"));
        for (int r = 0; r < c.rows; ++r)
            workbook.nextRow();
        for (int k = 0; k < c.columns; ++k)
            workbook.text(QStringLiteral("x"));
        EXPECT_FALSE(workbook.bytes().has_value());
    }
}
