// The typed spreadsheet export of list pages, read back by a spreadsheet program: numbers are
// number cells that add up to the list's prices, each price has its currency beside it, dates
// are dates, and designations and order numbers stay the texts they are.
#include "lists/lista_export_xls.h"
#include "lists/lista_export_xlsx.h"
#include "lists/lista_rows.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "support/lista_export_fixture.h"
#include "support/page_rows.h"
#include "support/xls_sheet.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <unistd.h>

namespace
{

using ListaExportXlsxTest = ListaExportFixture;

// A component list row as the list holds it after its generation.
struct ComponentRow {
    const char* symbol;
    const char* orderNumber;
    qint32 quantity;
    QString unitPrice, totalPrice;
    qint32 weight; // ten-thousandths of a kilogram
};

// The column of the heading of field `code` of the component list (heading text code + 1700).
int columnOf(const QList<CsvCell>& headings, qint32 code)
{
    const QString title = xls_heading_text(lang_get_text(code + 1700, programSettings().languageIndex));
    for (int c = 0; c < headings.size(); ++c)
        if (headings[c].text == title)
            return c;
    return -1;
}

} // namespace

TEST_F(ListaExportXlsxTest, ASpreadsheetProgramReadsNumbersPricesDatesAndTexts)
{
    if (spreadsheet_program().isEmpty())
        FAIL() << "no spreadsheet program (soffice) is installed (tools/setup.sh installs it)";
    const QString decimals = QLocale().decimalPoint();
    // Prices as the list writes them: in the desktop's decimal separator, the currency after.
    const auto price = [&](const char* amount, const char* currency) {
        return QString::fromLatin1(amount).replace(QLatin1Char('.'), decimals) + QLatin1Char(' ')
            + QLatin1String(currency);
    };
    const QString savedPattern = text5;
    text5 = QStringLiteral("0##1-##2-##3");
    const ComponentRow rows[] = {
        { "=PS1+SK1-B1", "0012", 2, price("12.50", "SEK"), price("25.00", "SEK"), 5000 },
        { "+A1-K1", "1E5", 3, price("0.35", "EUR"), price("1.05", "EUR"), 0 },
        { "-X1", "2026-03-05", 1, price("1249.99", "SEK"), price("1249.99", "SEK"), 123456 },
    };
    const int page = addTestPage({ 0, 0, 0, 1, 13, 1, 10 });
    for (const ComponentRow& r : rows) {
        type1300 row;
        row.projID = kExportTestProject;
        row.t1302 = QString::fromLatin1(r.symbol);
        row.t13 = QString::fromLatin1(r.orderNumber);
        row.t1310 = r.quantity;
        row.t27 = r.unitPrice;
        row.t28 = r.totalPrice;
        row.t18 = r.weight;
        row.t18_enhet = QStringLiteral("kg");
        row.t19 = QStringLiteral("20260305101112");
        row.t22 = 1250; // a list price of 12.50
        append_type1300_row(row);
    }
    saveRows(page, 13);
    const QString path = m_dir.filePath(QStringLiteral("xlsOutput/P%1.xlsx").arg(page));
    const qint32 count = lista_export_xlsx_file(page, path);
    text5 = savedPattern;
    ASSERT_EQ(count, 3);
    ASSERT_TRUE(spreadsheet_to_csv({ path }, m_dir.path(), kCsvTextCellsQuoted));
    const QList<QList<CsvCell>> read
        = read_spreadsheet_csv_cells(m_dir.filePath(QStringLiteral("P%1.csv").arg(page)));
    ASSERT_GE(read.size(), 4);
    const QList<CsvCell>& headings = read[0];
    const int symbol = columnOf(headings, 1302);
    const int order = columnOf(headings, 1313);
    const int quantity = columnOf(headings, 1310);
    const int unitPrice = columnOf(headings, 1327);
    const int totalPrice = columnOf(headings, 1328);
    const int weight = columnOf(headings, 1318);
    const int created = columnOf(headings, 1319);
    const int listPrice = columnOf(headings, 1322);
    for (const int column : { symbol, order, quantity, unitPrice, totalPrice, weight, created, listPrice })
        ASSERT_GE(column, 0);
    // Each price is followed by its currency's column.
    const QString currency = lang_get_text(14850, programSettings().languageIndex);
    EXPECT_EQ(headings[unitPrice + 1].text, currency);
    EXPECT_EQ(headings[totalPrice + 1].text, currency);

    double sum = 0;
    double listSum = 0;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(rows[r].symbol);
        const QList<CsvCell>& cells = read[r + 1];
        ASSERT_GT(cells.size(), totalPrice + 1);
        // Designations and order numbers stay text, whatever they look like.
        EXPECT_TRUE(cells[symbol].quoted);
        EXPECT_EQ(cells[symbol].text, QString::fromLatin1(rows[r].symbol));
        EXPECT_TRUE(cells[order].quoted);
        EXPECT_EQ(cells[order].text, QString::fromLatin1(rows[r].orderNumber));
        // Numbers are number cells holding their values.
        EXPECT_FALSE(cells[quantity].quoted);
        EXPECT_EQ(cells[quantity].text, QString::number(rows[r].quantity));
        EXPECT_FALSE(cells[unitPrice].quoted);
        EXPECT_FALSE(cells[totalPrice].quoted);
        EXPECT_TRUE(cells[totalPrice + 1].quoted);
        EXPECT_EQ(cells[totalPrice + 1].text, rows[r].totalPrice.section(QLatin1Char(' '), 1));
        EXPECT_FALSE(cells[listPrice].quoted);
        EXPECT_DOUBLE_EQ(parse_decimal_text(cells[listPrice].text), 12.5);
        if (rows[r].weight > 0) {
            EXPECT_FALSE(cells[weight].quoted);
            EXPECT_DOUBLE_EQ(parse_decimal_text(cells[weight].text), rows[r].weight / 10000.0);
        }
        // The date is a date cell, no text.
        EXPECT_FALSE(cells[created].quoted);
        EXPECT_FALSE(cells[created].text.isEmpty());
        const double total = parse_decimal_text(cells[totalPrice].text);
        EXPECT_NE(total, kInvalidDecimal) << cells[totalPrice].text.toStdString();
        sum += total;
        listSum += parse_decimal_text(rows[r].totalPrice.section(QLatin1Char(' '), 0, 0));
    }
    EXPECT_NEAR(sum, listSum, 1e-6);
    EXPECT_NEAR(sum, 1276.04, 1e-6);
}

// The file is written whole or not at all: a missing folder writes nothing, and a link where the
// file goes is replaced by the file, never followed.
TEST_F(ListaExportXlsxTest, AFileThatCannotBeWrittenIsReportedAndALinkIsNotFollowed)
{
    const int page = addTestPage({ 0, 0, 0, 2, 14, 1, 10 });
    type1400 row;
    row.projID = kExportTestProject;
    row.t1400 = QStringLiteral("A");
    append_type1400_row(row);
    saveRows(page, 14);

    int error = 0;
    const QString missing = m_dir.filePath(QStringLiteral("none/L.xlsx"));
    EXPECT_EQ(lista_export_xlsx_file(page, missing, &error), -1);
    EXPECT_NE(error, 0);
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString outside = m_dir.filePath(QStringLiteral("outside.txt"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    const QString linked = m_dir.filePath(QStringLiteral("xlsOutput/L.xlsx"));
    ASSERT_EQ(::symlink(outside.toLocal8Bit().constData(), linked.toLocal8Bit().constData()), 0);
    EXPECT_EQ(lista_export_xlsx_file(page, linked, &error), 1);
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo(linked).isSymLink());
}

// The date cells show the date in the user's own pattern.
TEST_F(ListaExportXlsxTest, DateCellsFollowTheUsersDatePattern)
{
    const QString saved = text5;
    struct Case {
        const char* pattern;
        const char* format;
    };
    const Case cases[] = {
        { "0##1-##2-##3", "yyyy\\-mm\\-dd" },
        { "##3.##2.##1", "d\\.m\\.yyyy" },
        { "0##3/##2/##1", "dd\\/mm\\/yyyy" },
    };
    for (const Case& c : cases) {
        text5 = QString::fromLatin1(c.pattern);
        EXPECT_EQ(xlsx_date_format(), QString::fromLatin1(c.format)) << c.pattern;
    }
    text5 = saved;
}
