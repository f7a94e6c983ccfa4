// The spreadsheet export of list pages: the file name, every list type's heading row and rows
// as its list page file holds them, escaped texts, and the messages of the export.
#include "formats/list_page_file.h"
#include "lists/lista_export_xls.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/shell.h"
#include "support/lista_export_fixture.h"
#include "support/page_rows.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/xls_sheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace
{

// Rows built here carry the fixture's project number.
constexpr qint32 kProject = kExportTestProject;
// Holds the characters that have a meaning in markup. The first test expects the file to write <,
// > and & as entities and to leave the quotation marks as they are, and the parsed cell to give
// this text back.
const QString kTricky = QStringLiteral("K<1> & \"2\"");

using Sheet = XlsSheet;

class ListaExportXlsTest : public ListaExportFixture
{
protected:
    // Exports one page and reads the file back, so a test compares cells and not markup. The file
    // is named after the page, which keeps the exports of several pages in one test apart. `sheet`
    // and `count` are overwritten, so a test may reuse them for its next page; `raw` receives the
    // file's text where a test must see the escapes or the worksheet name.
    QString exportPage(int page, Sheet& sheet, qint32& count, QString* raw = nullptr)
    {
        const QString path = m_dir.filePath(QStringLiteral("xlsOutput/P%1.xls").arg(page));
        count = lista_export_xls_file(page, path);
        sheet = read_xls_sheet(path, raw);
        return path;
    }
};

// The project number is set before `set` runs, so the setter names just the fields its case is
// about. The row type can't be deduced from a lambda handed to a std::function, so callers write
// it out, as in tricky<type1400>(...).
template <typename Row> Row tricky(std::function<void(Row&)> set)
{
    Row r;
    r.projID = kProject;
    set(r);
    return r;
}

} // namespace

TEST_F(ListaExportXlsTest, EveryListTypeGivesItsHeadingsAndItsRowsCellByCell)
{
    struct Case {
        const char* name;
        int type;
        // Appends the case's rows to the list table and saves them for `page`. It runs after the
        // table was cleared and before the export, which is given nothing but the page.
        std::function<void(int page)> build;
        int headings; // cells of the heading row
        // Counted from 0, like the index into the parsed row.
        int column; // where the tricky text stands in the first data row
        qint32 count;
    };
    // Heading counts and columns are fixed numbers, so a column added to, removed from or moved in
    // an export shows up here. Connections and terminals share the row type and the 39 headings
    // but differ in the field that is filled: t1010 stands in column 0, t1014 in column 4.
    const Case cases[] = {
        { "connections", 10,
            [](int p) {
                append_type1000_row(tricky<type1000>([](type1000& r) { r.t1010 = kTricky; }));
                saveRows(p, 10);
            },
            39, 0, 1 },
        { "terminals", 16,
            [](int p) {
                append_type1000_row(tricky<type1000>([](type1000& r) { r.t1014 = kTricky; }));
                saveRows(p, 16);
            },
            39, 4, 1 },
        { "cable cores", 11,
            [](int p) {
                append_type1100_row(tricky<type1100>([](type1100& r) { r.t03 = kTricky; }));
                saveRows(p, 11);
            },
            44, 3, 1 },
        { "components", 13,
            [](int p) {
                append_type1300_row(tricky<type1300>([](type1300& r) { r.t1302 = kTricky; }));
                // A second row shows that the count follows the rows: 2 here, and a sheet of 4
                // rows with the headings and the empty last one.
                append_type1300_row(tricky<type1300>([](type1300& r) { r.t1302 = QStringLiteral("K2"); }));
                saveRows(p, 13);
            },
            30, 2, 2 },
        { "revisions", 14,
            [](int p) {
                append_type1400_row(tricky<type1400>([](type1400& r) { r.t1400 = kTricky; }));
                saveRows(p, 14);
            },
            9, 0, 1 },
        { "engravings: the third text row", 15,
            [](int p) {
                // The first index is the text line, the second the language. The text lines begin
                // at column 15, so the third one stands at 15 + 2 = 17.
                append_type1500_row(tricky<type1500>([](type1500& r) { r.t1507[2][0] = kTricky; }));
                saveRows(p, 15);
            },
            30, 17, 1 },
        { "IO", 18,
            [](int p) {
                append_type1800_row(tricky<type1800>([](type1800& r) { r.t1822 = kTricky; }));
                saveRows(p, 18);
            },
            12, 9, 1 },
        { "cable ducts", 19,
            [](int p) {
                append_type1900_row(tricky<type1900>([](type1900& r) { r.t1910 = kTricky; }));
                saveRows(p, 19);
            },
            8, 2, 1 },
        { "DIN rails", 70,
            [](int p) {
                append_type7000_row(tricky<type7000>([](type7000& r) { r.t7010 = kTricky; }));
                saveRows(p, 70);
            },
            6, 3, 1 },
        { "table of pages", 73,
            [](int p) {
                append_type7300_row73(tricky<type7300>([](type7300& r) { r.t7303 = kTricky; }));
                // This list is written by its own function instead of saveRows. A failed assertion
                // leaves just this lambda, and the loop then goes on to the export.
                ASSERT_TRUE(write_lista73_file(p, -1));
                listaTables().lista_loadedPageID = -1;
            },
            14, 3, 1 },
        { "spare parts", 74,
            [](int p) {
                append_type7400_row(tricky<type7400>([](type7400& r) { r.t12 = kTricky; }));
                saveRows(p, 74);
            },
            25, 3, 1 },
        { "bill of materials by placement", 75,
            [](int p) {
                append_type7500_row(tricky<type7500>([](type7500& r) { r.t7504 = kTricky; }));
                saveRows(p, 75);
            },
            33, 4, 1 },
        { "cable list as running rows", 12,
            [](int p) {
                // The page's summary is read, changed and stored again before the rows are saved.
                // The value 1 selects the running form, where cable and core share one row: 31
                // cable columns and 21 core columns give the 52 headings. The core's t1242 is the
                // third core column, hence 31 + 2. The sheet per cable test below finds the same
                // 31, 21 and 2 in separate rows.
                pageSummary page = get_pageSummary(p);
                page.list_infoMisc = 1;
                put_pageSummary(p, page, false);
                append_type1200_row(tricky<type1200>([](type1200& r) {
                    // The cable type that makes this row count. The row appended after it has
                    // none, and the expected count stays 1.
                    r.kabel_bibID = 3;
                    r.t1260_partNr = 1;
                    r.t1242 = kTricky;
                }));
                // No cable type: not exported.
                append_type1200_row(tricky<type1200>([](type1200& r) { r.t1260_partNr = 2; }));
                saveRows(p, 12);
            },
            52, 31 + 2, 1 },
    };
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int page = addTestPage({ 0, 0, 0, number++, c.type, 1, 10 });
        // The list tables are shared by the cases. Without clearing, the connection row would
        // still be there when the terminals case appends its own row of the same type.
        clear_listaTable();
        c.build(page);
        Sheet sheet;
        qint32 count = 0;
        QString raw;
        exportPage(page, sheet, count, &raw);
        EXPECT_EQ(count, c.count);
        // The heading row, one row per list row with a cell per heading, and the empty last row.
        ASSERT_EQ(sheet.size(), c.count + 2);
        EXPECT_EQ(sheet[0].size(), c.headings);
        // A null QString compares equal to an empty one, so this finds a heading without text of
        // either kind.
        EXPECT_FALSE(sheet[0].contains(QString())) << sheet[0].join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(sheet[0].join(QString()).contains(QStringLiteral("?(")));
        EXPECT_EQ(sheet[1].size(), c.headings);
        EXPECT_EQ(sheet[1][c.column], kTricky);
        EXPECT_TRUE(sheet.last().isEmpty());
        // The parsed cell can't show how the text was written, so the escapes are looked up in the
        // file itself.
        EXPECT_TRUE(
            raw.contains(QLatin1String(kXlsTextCellStart) + QStringLiteral("K&lt;1&gt; &amp; \"2\"</td>")));
    }
}

// A plate's text lines are exported as the engraving list's sheet shows them: a line without
// its translation in the language in use gives its base text, like the plate's note.
TEST_F(ListaExportXlsTest, AnEngravingsTextLinesAreThoseItsSheetShows)
{
    // A reference, so the assignments change the document's settings and not a copy.
    projectSetting_Memory& settings = doc().projectSetting;
    settings.translationLang[0] = 1;
    settings.translationLang[1] = 40;
    // Selects index 1 of the text arrays. The second line has a text there and gives ZWEITE
    // instead of SECOND; the first line and the note have none and, with transUseDefault set, fall
    // back to index 0.
    settings.useTranslation = 1;
    settings.transUseDefault = true;
    const int page = addTestPage({ 0, 0, 0, 1, 15, 1, 10 });
    clear_listaTable();
    append_type1500_row(tricky<type1500>([](type1500& r) {
        r.t1507[0][0] = QStringLiteral("MAIN");
        r.t1507[1][0] = QStringLiteral("SECOND");
        r.t1507[1][1] = QStringLiteral("ZWEITE");
        r.t1505[0] = QStringLiteral("NOTE");
    }));
    saveRows(page, 15);
    Sheet sheet;
    qint32 count = 0;
    exportPage(page, sheet, count);
    ASSERT_EQ(count, 1);
    ASSERT_GE(sheet[1].size(), 17);
    EXPECT_EQ(sheet[1][5], QStringLiteral("NOTE"));
    EXPECT_EQ(sheet[1][15], QStringLiteral("MAIN"));
    EXPECT_EQ(sheet[1][16], QStringLiteral("ZWEITE"));
}

TEST_F(ListaExportXlsTest, TheSheetPerCableExportGivesEachCableOnceWithTheCoresOfItsSheets)
{
    const int page = addTestPage({ 0, 0, 0, 1, 12, 2, 10 });
    // Two sheets of W1; their A rows refer to the cores in the reverse order of their places.
    const auto cable = [](qint32 ref) {
        return tricky<type1200a>([ref](type1200a& a) {
            a.kabel_bibID = 3;
            a.t03 = QStringLiteral("W1");
            a.EC1_ref = ref;
        });
    };
    append_type1200a_row(cable(1));
    append_type1200a_row(cable(0));
    saveRows(page, kListaIdCableA);
    // `ref` is matched with the EC1_ref of an A row: K1 belongs to the sheet with 0, K2 to the
    // sheet with 1.
    const auto core = [](qint32 ref, const QString& id) {
        type1200b b = reset_type1200b();
        b.projID = kProject;
        b.refFilID = ref;
        b.t1242 = id;
        return b;
    };
    append_type1200b_row(core(0, QStringLiteral("K1")));
    append_type1200b_row(core(1, QStringLiteral("K2")));
    // A and B rows are saved under separate list ids for the same page; the export needs both to
    // join sheets and cores.
    saveRows(page, kListaIdCableB);

    Sheet sheet;
    qint32 count = 0;
    exportPage(page, sheet, count);
    // Cable headings, the cable, core headings, then the cores of the first sheet (K2) and of the
    // second (K1); two cables and two cores are counted.
    ASSERT_EQ(sheet.size(), 6);
    EXPECT_EQ(sheet[0].size(), 31);
    EXPECT_EQ(sheet[1][3], QStringLiteral("W1"));
    EXPECT_EQ(sheet[2].size(), 21);
    // The first A row refers to 1, so K2 comes first although K1 was stored first. An export that
    // took the cores in their stored order would fail here.
    EXPECT_EQ(sheet[3][2], QStringLiteral("K2"));
    EXPECT_EQ(sheet[4][2], QStringLiteral("K1"));
    // Both A rows are counted although W1 is written once: 2 + 2 cores.
    EXPECT_EQ(count, 4);
}

TEST_F(ListaExportXlsTest, APartsListGivesEachSupplierWithItsItems)
{
    const int page = addTestPage({ 0, 0, 0, 1, 17, 1, 10 });
    type1700a supplier;
    supplier.projID = kProject;
    supplier.foretag_bibID = 5;
    supplier.t00_10[0][0] = kTricky;
    supplier.t18 = QStringLiteral("EUR");
    supplier.t19 = QStringLiteral("EUR, Euro");
    append_type1700a_row(supplier);
    // Items join their supplier through foretag_bibID. No supplier row has 6, so P6 must be left
    // out: the sheet holds supplier headings, supplier, item headings, P5 and the empty last row,
    // and the count is 1 supplier + 1 item.
    for (const qint32 company : { 5, 6 }) {
        type1700b item;
        item.projID = kProject;
        item.foretag_bibID = company;
        item.t1722 = QStringLiteral("P%1").arg(company);
        append_type1700b_row(item);
    }
    saveRows(page, 17, 1);

    Sheet sheet;
    qint32 count = 0;
    exportPage(page, sheet, count);
    ASSERT_EQ(sheet.size(), 5);
    EXPECT_EQ(sheet[0].size(), 18);
    EXPECT_EQ(sheet[1].size(), 18);
    EXPECT_EQ(sheet[1][0], kTricky);
    EXPECT_EQ(sheet[2].size(), 27);
    EXPECT_EQ(sheet[3][2], QStringLiteral("P5"));
    EXPECT_EQ(sheet[3][26], QStringLiteral("1")); // the item's running number
    EXPECT_EQ(count, 2);

    // Without supplier rows nothing but the empty table.
    const int empty = addTestPage({ 0, 0, 0, 2, 17, 0, 10 });
    exportPage(empty, sheet, count);
    EXPECT_EQ(count, 0);
    // A single empty row: the closing row stands alone, without headings.
    EXPECT_EQ(sheet, Sheet { QStringList() });
}

// Every cell of a supplier row stands under a heading: the currency and the currency with its
// description have theirs after the price date.
TEST_F(ListaExportXlsTest, EverySupplierCellHasItsHeading)
{
    struct Case {
        const char* name;
        int type;
        // The three lists take the same supplier row, so one filled row serves them all and just
        // the append function differs.
        std::function<void(const listaSupplierRow&)> append;
    };
    const Case cases[] = {
        { "parts list", 17, [](const listaSupplierRow& r) { append_type1700a_row(r); } },
        { "wire bill of material", 71, [](const listaSupplierRow& r) { append_type7100a_row(r); } },
        { "cable bill of material", 72, [](const listaSupplierRow& r) { append_type7200a_row(r); } },
    };
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int page = addTestPage({ 0, 0, 0, number++, c.type, 1, 10 });
        clear_listaTable();
        listaSupplierRow supplier;
        supplier.projID = kProject;
        supplier.foretag_bibID = 5;
        supplier.t18 = QStringLiteral("EUR");
        supplier.t19 = QStringLiteral("EUR, Euro");
        c.append(supplier);
        saveRows(page, c.type, 1);
        Sheet sheet;
        qint32 count = 0;
        exportPage(page, sheet, count);
        ASSERT_GE(sheet.size(), 2);
        // Equal lengths come first, since a surplus cell would have no heading to compare with.
        ASSERT_EQ(sheet[0].size(), sheet[1].size()) << sheet[0].join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(sheet[0].contains(QString())) << sheet[0].join(QLatin1Char('|')).toStdString();
        // Taking everything from column 16 to the end also fixes the width at 18. The parentheses
        // keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(sheet[0].mid(16), (QStringList { QStringLiteral("Currency"),
                                        QStringLiteral("Currency with description") }));
        EXPECT_EQ(sheet[1].mid(16), (QStringList { QStringLiteral("EUR"), QStringLiteral("EUR, Euro") }));
    }
}

// Designation and page number are joined by a hyphen, and the list name follows after a comma.
// Characters such as the colon and slash are dropped, not replaced: "A/2" gives "A2" and "Parts:
// a/b" gives "Parts ab". Without a designation the hyphen goes too; without a list name the comma
// and blank stay.
TEST_F(ListaExportXlsTest, FileNamesAreCleanedDesignationsNumberAndListName)
{
    instSummary a1;
    a1.aktiv = true;
    a1.installation = QStringLiteral("A1");
    const int inst = add_instSummary(a1);
    instSummary slashed;
    slashed.aktiv = true;
    slashed.installation = QStringLiteral("A/2");
    const int instSlashed = add_instSummary(slashed);
    // The first index is the list type, the same number a test page gets as its type.
    doc().projectSetting.projektPageNameArray[17][0] = QStringLiteral("Parts list");
    doc().projectSetting.projektPageNameArray[13][0] = QStringLiteral("Parts: a/b");
    struct Case {
        const char* name;
        TestPage page;
        QString file;
    };
    const Case cases[] = {
        { "installation", { inst, 0, 0, 12, 17 }, QStringLiteral("A1-12, Parts list.xls") },
        { "no designation", { 0, 0, 0, 3, 17 }, QStringLiteral("3, Parts list.xls") },
        { "list name cleaned", { 0, 0, 0, 4, 13 }, QStringLiteral("4, Parts ab.xls") },
        { "designation cleaned", { instSlashed, 0, 0, 5, 17 }, QStringLiteral("A2-5, Parts list.xls") },
        { "a drawing page has no list name", { 0, 0, 0, 6, 1 }, QStringLiteral("6, .xls") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int page = addTestPage(c.page);
        EXPECT_EQ(xls_file_name(page), m_dir.path() + QStringLiteral("/xlsOutput/") + c.file);
    }
}

// A spreadsheet program shows the worksheet under the list's own name, as the project names it,
// without the characters a worksheet name may not hold.
TEST_F(ListaExportXlsTest, TheWorksheetIsNamedAfterItsList)
{
    doc().projectSetting.projektPageNameArray[17][0] = QStringLiteral("Parts list");
    doc().projectSetting.projektPageNameArray[13][0] = QStringLiteral("Parts: a/b [x]");
    struct Case {
        TestPage page;
        const char* sheetName;
    };
    const Case cases[] = {
        { { 0, 0, 0, 3, 17 }, "Parts list" },
        { { 0, 0, 0, 4, 13 }, "Parts ab x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheetName);
        Sheet sheet;
        qint32 count = 0;
        QString raw;
        // No rows were saved for these pages: the worksheet has its name even when the table is
        // empty.
        exportPage(addTestPage(c.page), sheet, count, &raw);
        EXPECT_TRUE(raw.contains(QStringLiteral("<x:Name>%1</x:Name>").arg(QLatin1String(c.sheetName))))
            << raw.left(1200).toStdString();
    }
}

// Leading digits, points and blanks go, up to the first other character. "1.2 3" has no other
// character and becomes empty, " 7 x1" keeps the 1 behind its x, and "Size 2.5" begins with a
// letter and stays whole.
TEST_F(ListaExportXlsTest, HeadingTextsLoseTheirLeadingNumbering)
{
    struct Case {
        QString text;
        QString heading;
    };
    const Case cases[] = {
        { QStringLiteral("12. Wire type"), QStringLiteral("Wire type") },
        { QStringLiteral("1.2 3"), QString() },
        { QStringLiteral("Size 2.5"), QStringLiteral("Size 2.5") },
        { QStringLiteral(" 7 x1"), QStringLiteral("x1") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xls_heading_text(c.text), c.heading) << c.text.toStdString();
}

TEST_F(ListaExportXlsTest, AFileThatCannotBeWrittenIsReportedWithItsPathAndRowsAreOffered)
{
    const int page = addTestPage({ 0, 0, 0, 7, 14, 1, 10 });
    append_type1400_row(tricky<type1400>([](type1400& r) { r.t1400 = QStringLiteral("A"); }));
    saveRows(page, 14);
    QList<QUrl> opened;
    // Records the address instead of starting a program, and reports success.
    Shell::setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    ScopedMessageWindows windows;
    QString reported;
    // The error's text is taken at the moment it is shown.
    windows.onError = [&reported](qint32) { reported = errorMsg().text1; };

    // The folder is missing: nothing is written, the error names the file.
    ASSERT_TRUE(QDir(m_dir.filePath(QStringLiteral("xlsOutput"))).removeRecursively());
    lista_export_xls(page);
    EXPECT_EQ(windows.errors, QList<int> { 57 });
    EXPECT_EQ(reported, xls_file_name(page));
    // A failed export must stop before the offer to open the file.
    EXPECT_TRUE(windows.questions.isEmpty());

    // Written: the question names the file and the rows; only a yes opens it.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("xlsOutput")));
    // 1 is the yes. Both rounds write the file and ask, which gives two questions but one opened
    // file.
    for (const int answer : { 2, 1 }) {
        windows.answer = answer;
        lista_export_xls(page);
    }
    EXPECT_EQ(windows.questions, (QList<int> { 66, 66 }));
    EXPECT_EQ(eMessage().str1, xls_file_name(page));
    // The number of exported rows, as text.
    EXPECT_EQ(eMessage().str2, QStringLiteral("1"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), xls_file_name(page));
}

// A spreadsheet program reads the cells back as the list rows hold them (where one is installed).
TEST_F(ListaExportXlsTest, ASpreadsheetProgramReadsTheCells)
{
    if (spreadsheet_program().isEmpty())
        FAIL() << "no spreadsheet program (soffice) is installed (tools/setup.sh installs it)";
    const int page = addTestPage({ 0, 0, 0, 8, 14, 1, 10 });
    // Designations begin with the installation and location signs; texts that look like formulas,
    // numbers or dates stay the texts they are.
    const QStringList texts = { kTricky, QStringLiteral("=P1+A1-K1"), QStringLiteral("+A1"),
        QStringLiteral("-X1"), QStringLiteral("@note"), QStringLiteral("0012"), QStringLiteral("2026-01-02"),
        QStringLiteral("1/2") };
    for (const QString& text : texts)
        append_type1400_row(tricky<type1400>([&text](type1400& r) {
            r.t1400 = text;
            // A letter outside ASCII shows whether the program reads the file in the encoding it
            // was written in.
            r.t1403 = QStringLiteral("\u00c5r 2026");
        }));
    saveRows(page, 14);
    Sheet sheet;
    qint32 count = 0;
    const QString path = exportPage(page, sheet, count);
    ASSERT_TRUE(spreadsheet_to_csv({ path }, m_dir.path()));
    // The converted file keeps the base name that exportPage gave the page, P and its number.
    const Sheet read = read_spreadsheet_csv(m_dir.filePath(QStringLiteral("P%1.csv").arg(page)));
    ASSERT_GT(read.size(), texts.size());
    for (int row = 1; row <= texts.size(); ++row) {
        SCOPED_TRACE(texts[row - 1].toStdString());
        // Compares the program's reading with this test's own reading of the same file, over the
        // whole row. Row 0 holds the headings, so the text of a row is found at row - 1.
        EXPECT_EQ(read[row], sheet[row]);
    }
}
