// The component import from files: the text and spreadsheet readers, the field mapping, the run's
// creation and update of components, and its refusals.
#include "components/component_import.h"
#include "formats/component_import_text.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/library_slot_access.h"
#include "model/symbib_state.h"
#include "platform/spreadsheet_reader.h"
#include "render/library_tree.h"
#include "support/recorded_messages.h"
#include "support/resident_memory.h"
#include "support/shipped_language.h"
#include "support/xls_bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace
{

constexpr int kSlot = 1;

class ComponentImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_useTranslation = 0;
        makeLibrary(kSlot);
        installSymbibSlotAccess();
        euro = addCurrency(kSlot, QStringLiteral("EUR"), 1, 1);
        symbibSlot(kSlot).index[0].start_E1[1] = euro;
        acme = addCompany(kSlot, QStringLiteral("Acme"));
        grid.excelImport_reset_grid(10);
    }
    void TearDown() override
    {
        setLibrarySlotAccess(nullptr);
        symbib_tree_clear();
        symbib_reset_state();
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The header row of the fields, then `rows`, all marked for import.
    void fill(const QList<int>& fields, const QList<QStringList>& rows)
    {
        grid.fillFromTextRows(rows);
        for (int c = 0; c < fields.size(); ++c)
            grid.setCell(c + 1, 0, excelImport_field_caption(fields[c]));
        for (int r = 1; r <= rows.size(); ++r)
            grid.excelImport_set_row_yes(r);
    }
    komponentRecord component(const QString& order, qint32 maker)
    {
        komponentRecord r;
        EXPECT_TRUE(komponent_load(kSlot, symbib_find_duplicate_name(kSlot, order, 191, 0, maker), r))
            << order.toStdString();
        return r;
    }
    QTemporaryDir dir;
    ComponentImportGrid grid;
    ScopedMessageWindows windows;
    qint32 euro = 0;
    qint32 acme = 0;
};

} // namespace

TEST(ComponentImportTextTest, LinesSplitAtEverySemicolonOutsideQuotedFields)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<QStringList> rows;
    };
    const QString relay = QString::fromUtf8("Relä 24 V");
    const Case cases[] = {
        { "Windows-1252, blanks trimmed, empty lines kept", QByteArrayLiteral(" a ;;\tc\r\n\xd6l;\r\rlast"),
            { { "a", "", "c" }, { QString::fromUtf8("Öl"), "" }, { "" }, { "last" } } },
        { "a quote inside a field is a character", QByteArrayLiteral("12\" screen;x\"y"),
            { { "12\" screen", "x\"y" } } },
        // What a spreadsheet's "CSV UTF-8" writes: the byte-order mark, quoted fields with ";",
        // doubled quotes and a line break, non-Latin text.
        { "CSV UTF-8 with its mark",
            "\xEF\xBB\xBF" + QByteArray("Order no;\"Text; long\"\r\n") + relay.toUtf8()
                + QByteArray(";\"Say \"\"hi\"\"\nthen\"\r\n"),
            { { "Order no", "Text; long" }, { relay, "Say \"hi\"\nthen" } } },
        { "UTF-8 without the mark", QString::fromUtf8("Ωmega;Wärme").toUtf8(),
            { { QString::fromUtf8("Ωmega"), QString::fromUtf8("Wärme") } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(component_import_text_rows(c.bytes), std::optional(c.rows)) << c.name;
}

// A field that opens with a quote and never closes takes in its line, not the rest of the file.
TEST(ComponentImportTextTest, AQuoteThatNothingClosesEndsAtItsLineEnd)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        { "one unclosed field", "K-3;\"Cable 5 m;Acme\r\nK-4;Lamp",
            { { "K-3", "Cable 5 m;Acme" }, { "K-4", "Lamp" } } },
        { "an unclosed field in the last lines", "K-1;x\n\"a;b\nK-2;y",
            { { "K-1", "x" }, { "a;b" }, { "K-2", "y" } } },
        { "an empty quoted field", "\"\";x", { { "", "x" } } },
        { "a later field closes an earlier one", "\"a\nb\";c\n\"d", { { "a\nb", "c" }, { "d" } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(component_import_text_rows(c.bytes), std::optional(c.rows)) << c.name;
}

// A list may have so many columns and so many fields in all (each row counted as wide as the
// widest); the reading stops at the first row beyond them.
TEST(ComponentImportTextTest, RowsBeyondTheLimitsAreRefused)
{
    const ComponentImportLimits limits { 3, 6 };
    struct Case {
        QByteArray bytes;
        bool read;
    };
    const Case cases[] = {
        { "a;b;c", true },
        { "a;b;c;d", false },
        { ";;;", false },
        { "a;b\nc;d\ne;f", true },
        { "a;b\nc;d\ne;f\ng", false },
        { "a\nb;c;d", true },
        { "a\nb\nc;d;e", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(component_import_text_rows(c.bytes, limits).has_value(), c.read) << c.bytes.constData();
}

// A field may take so many characters of the file, from the separator before it to the one
// after it, blanks and quotes counted; characters, not bytes, in the file's encoding.
TEST(ComponentImportTextTest, FieldsLongerThanACellMayHoldAreRefused)
{
    ComponentImportLimits limits;
    limits.characters = 4;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool read;
    };
    const QByteArray omega = QString::fromUtf8("Ω").toUtf8(); // two bytes, one character
    const QByteArray smile = QString::fromUtf8("😀").toUtf8(); // four bytes, two characters
    const Case cases[] = {
        { "four characters", "abcd;x", true },
        { "five characters", "x;abcde", false },
        { "a quoted field, quotes counted", "\"ab\";x", true },
        { "a longer quoted field", "\"abc\";x", false },
        { "a doubled quote counted as it stands", "\"a\"\"\";x", false },
        { "blanks before a field counted", "  ab;x", true },
        { "more blanks before a field", "  abc;x", false },
        { "four UTF-8 characters of two bytes", omega.repeated(4) + ";x", true },
        { "five UTF-8 characters of two bytes", omega.repeated(5) + ";x", false },
        { "two characters beyond the basic plane", smile.repeated(2) + ";x", true },
        { "two beyond the basic plane and one more", smile.repeated(2) + "a;x", false },
        { "Windows-1252, a character per byte", "\xd6\xd6\xd6\xd6;x", true },
        { "a quote that nothing closes, to its line end", "\"abc\nx;y", true },
        { "a longer quote that nothing closes", "\"abcd\nx;y", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(component_import_text_rows(c.bytes, limits).has_value(), c.read) << c.name;
}

TEST_F(ComponentImportTest, GridFromTextKeepsFiveRowsAndLeavesEmptyFieldsAlone)
{
    grid.fillFromTextRows({ { "a", "", "c" }, { "d" } });
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.cell(1, 1), "a");
    EXPECT_EQ(grid.cell(2, 1), "");
    EXPECT_EQ(grid.cell(3, 1), "c");
    EXPECT_EQ(grid.cell(3, 2), "");
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(grid.isYes(r));
}

// A file of two million columns (2 MB of ";") is refused at once with the limits, the grid
// left empty, rather than held in memory and looked at column by column.
TEST_F(ComponentImportTest, AFileBeyondTheLimitsIsRefusedWithThem)
{
    EXPECT_EQ(excelImport_read_file(grid, write("wide.csv", QByteArray(2 * 1024 * 1024, ';'))), -1);
    EXPECT_EQ(windows.errors, QList<int> { 1100 });
    EXPECT_EQ(errorMsg().text2, QStringLiteral("1000"));
    EXPECT_EQ(errorMsg().text4, QStringLiteral("65535"));
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 5);
    // As wide as a list may be, it is read.
    EXPECT_EQ(excelImport_read_file(grid, write("widest.csv", QByteArray(999, ';'))), 1);
    EXPECT_EQ(grid.columnCount(), 1001);
    // A field as long as a library text may be is read; one character more is refused.
    EXPECT_EQ(excelImport_read_file(grid, write("longest.csv", "K-1;" + QByteArray(65535, 'x'))), 1);
    EXPECT_EQ(grid.cell(2, 1).size(), 65535);
    EXPECT_EQ(excelImport_read_file(grid, write("long.csv", "K-1;" + QByteArray(65536, 'x'))), -1);
    EXPECT_EQ(windows.errors, (QList<int> { 1100, 1100 }));
}

// A file is read from its start and refused as soon as what was read is beyond the limits: a
// 64 MB list of short rows is refused with its first megabytes in memory, not the whole file
// and its text. What only the rest of a file settles (a quoted field running on past what was
// read, the row that goes beyond the limits at the end) is read as the whole file says.
TEST_F(ComponentImportTest, AFileIsRefusedFromTheStartThatIsBeyondTheLimits)
{
    struct Case {
        const char* name;
        QByteArray start;
        QByteArray repeated; // this many times after the start
        qint64 times;
        QByteArray end;
        int rows; // 0: refused
        bool boundedMemory; // refused within 16 MB more memory at the peak
    };
    const QByteArray thousandFields = QByteArray(999, ';') + '\n';
    // Rows that take the first megabyte but for a few bytes.
    const QByteArray shortRows = QByteArray("abcdefgh\n").repeated((1 << 20) / 9 - 2);
    const Case cases[] = {
        { "64 MB of short rows", {}, "a;b;c;d;e;f;g;h;i;j\n", ((qint64(64) << 20) - 32) / 20, {}, 0, true },
        // As the first megabyte alone, the unclosed quote would end at its line, and the lines
        // after it would be far wider than a row may be.
        { "a quoted field running past the first megabyte", shortRows + "K-1;\"",
            QByteArray(1200, ';') + '\n', 40, "\";Acme\n", int(shortRows.count('\n')) + 1, false },
        // Quoting the rest of a file of one line, it is one field longer than a cell may hold.
        { "a quote that nothing closes in 20 MB", "K-1;\"", "0123456789", 2'000'000, {}, 0, true },
        { "a thousand rows of a thousand fields", {}, thousandFields, 1000, {}, 1000, false },
        { "a row more at the end", {}, thousandFields, 1000, "a\n", 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.start);
            for (qint64 k = 0; k < c.times; ++k)
                f.write(c.repeated);
            f.write(c.end);
        }
        windows.errors.clear();
        const bool peakKnown = resetPeakResidentMemory();
        const double before = peakResidentKilobytes();
        EXPECT_EQ(excelImport_read_file(grid, path), c.rows > 0 ? 1 : -1);
        if (c.boundedMemory && peakKnown) {
            EXPECT_LT(peakResidentKilobytes() - before, 16 * 1024) << "kB more at the peak";
        }
        EXPECT_EQ(windows.errors, c.rows > 0 ? QList<int> {} : QList<int> { 1100 });
        EXPECT_EQ(grid.rowCount(), std::max(5, c.rows + 1));
        if (c.end.contains("Acme")) {
            EXPECT_EQ(grid.cell(3, c.rows), QStringLiteral("Acme"));
        }
    }
}

// The fields reach the grid as the reader split them, quoted ";" and all; a refused row creates
// no company and no currency; rows without data are neither marked nor imported.
// A FIFO named like an import file (archives and shared folders carry them) is refused at once,
// named in the message, and never waited on: neither by the text reader nor by the spreadsheet
// reader, which would otherwise wait until its time runs out.
TEST_F(ComponentImportTest, APipeNamedLikeAnImportFileIsRefusedAtOnce)
{
    for (const char* name : { "list.csv", "list.xls" }) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        windows.errors.clear();

        EXPECT_EQ(excelImport_read_file(grid, path), -1);

        EXPECT_EQ(windows.errors, QList<int> { 119 });
        EXPECT_EQ(errorMsg().text1, path);
    }
    const SpreadsheetCells cells = read_spreadsheet_cells(dir.filePath(QStringLiteral("list.xls")));
    EXPECT_FALSE(cells.ok);
    EXPECT_TRUE(cells.error.startsWith(QStringLiteral("the file cannot be read"))) << cells.error.toStdString();
}

TEST_F(ComponentImportTest, QuotedFieldsReachTheGridAndARefusedRowCreatesNothing)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString description; // of K-1
        int created;
        QList<int> errors;
    };
    const Case cases[] = {
        // The price of K-2 is no number: its row is refused, and its new maker and currency are
        // neither asked for nor made.
        { "CSV UTF-8 with its mark and CR LF",
            "\xEF\xBB\xBF"
                + QString::fromUtf8("K-1;\"Kontaktor 3-pol; 9 A\";Acme;1245,50;EUR\r\n"
                                    "K-2;Relä;Newco;abc;SEK\r\n")
                      .toUtf8(),
            QStringLiteral("Kontaktor 3-pol; 9 A"), 1, { 340, 334 } },
        { "Windows-1252 with LF and a doubled quote",
            "K-1;\"Kabel 3\"\"; 5 m\";Acme;1245,50;EUR\nK-2;Rel\xe4;Newco;abc;SEK\n",
            QStringLiteral("Kabel 3\"; 5 m"), 1, { 340, 334 } },
        // K-2's description runs to its line end; the next line is K-1's own.
        { "a quote that nothing closes", "K-2;\"Rel\xe4;Newco;abc;SEK\nK-1;Kontaktor;Acme;1245,50;EUR\n",
            QStringLiteral("Kontaktor"), 2, { 334 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file into a library of its own.
        TearDown();
        SetUp();
        windows.errors.clear();
        windows.questions.clear();
        windows.answer = 1; // yes, create what is missing
        ASSERT_EQ(excelImport_read_file(grid, write("list.csv", c.bytes)), 1);
        const QList<int> fields = { cifOrderNumber, cifDescription, cifMaker, cifPrice, cifCurrency };
        for (int k = 0; k < fields.size(); ++k)
            grid.setCell(k + 1, 0, excelImport_field_caption(fields[k]));
        grid.markAll(true);
        EXPECT_EQ(grid.rowCount(), 5);
        EXPECT_TRUE(grid.isYes(1));
        EXPECT_TRUE(grid.isYes(2));
        EXPECT_FALSE(grid.isYes(3)); // no data: never marked
        EXPECT_FALSE(grid.isYes(4));
        grid.excelImport_set_row_yes(4); // nor imported when marked by hand

        const ComponentImportResult r = excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow());
        EXPECT_EQ(r.created, c.created);
        EXPECT_EQ(r.notImported, 2 - c.created);
        EXPECT_EQ(windows.questions, QList<int> {});
        EXPECT_EQ(windows.errors, c.errors);
        const komponentRecord k1 = component("K-1", acme);
        EXPECT_EQ(k1.description[0], c.description);
        EXPECT_EQ(k1.price, 124550);
        EXPECT_EQ(k1.currency, euro);
        for (const char* company : { "Newco", "9 A", "Rel\u00e4" })
            EXPECT_EQ(foretag_find_by_text(kSlot, QString::fromUtf8(company)), 0) << company;
        EXPECT_EQ(valuta_find_by_name(kSlot, QStringLiteral("SEK")), 0);
    }
}

TEST_F(ComponentImportTest, FileNamesChooseTheReaderCaseSensitively)
{
    const QByteArray text = QByteArrayLiteral("K-1;Contactor\n");
    EXPECT_EQ(excelImport_read_file(grid, write("list.CSV", text)), 0);
    EXPECT_EQ(excelImport_read_file(grid, write("list.csv", text)), 1);
    EXPECT_EQ(grid.cell(2, 1), "Contactor");
    EXPECT_TRUE(windows.errors.isEmpty());
    // A damaged spreadsheet and a text file that is not there are reported, never read half.
    EXPECT_EQ(excelImport_read_file(grid, write("bad.xls", QByteArray(3000, '\x5a'))), -1);
    EXPECT_EQ(excelImport_read_file(grid, dir.filePath("missing.csv")), -1);
    EXPECT_EQ(windows.errors, (QList<int> { 119, 119 }));
    EXPECT_EQ(grid.columnCount(), 2);
}

TEST_F(ComponentImportTest, TextFileImportsWithTheFirstRowsCaptions)
{
    const QString head = QStringList { excelImport_field_caption(cifOrderNumber),
        excelImport_field_caption(cifDescription), excelImport_field_caption(cifMaker),
        excelImport_field_caption(cifPrice), excelImport_field_caption(cifPack),
        excelImport_field_caption(cifSizeX), excelImport_field_caption(cifCurrency) }
                             .join(';');
    const QByteArray bytes
        = (head + "\r\nK-1;Contactor;Acme;12,5;10 pcs;25000;\r\nK-2;Relay;;3;1;7.25;EUR\r\n").toLatin1();
    ASSERT_EQ(excelImport_read_file(grid, write("list.csv", bytes)), 1);
    grid.excelImport_map_first_row();
    EXPECT_EQ(grid.cell(1, 0), excelImport_field_caption(cifOrderNumber));
    // The headings left the data: "Mark all" marks the two components and nothing else.
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("K-1"));
    grid.markAll(true);

    const ComponentImportResult r = excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow());
    EXPECT_EQ(r.created, 2);
    EXPECT_EQ(r.notImported, 0);
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(windows.errors, QList<int> { 334 });
    const komponentRecord k1 = component("K-1", acme);
    EXPECT_EQ(k1.description[0], "Contactor");
    EXPECT_EQ(k1.price, 1250);
    EXPECT_EQ(k1.pack, 10);
    EXPECT_EQ(k1.sizeX, 21000 * 10000);
    EXPECT_EQ(k1.currency, euro); // an empty currency cell is the default currency
    const komponentRecord k2 = component("K-2", 0); // an empty maker cell is no maker
    EXPECT_EQ(k2.sizeX, 72500);
    // The stored rows left the grid, and no row of data is left.
    for (int r = 1; r < grid.rowCount(); ++r)
        EXPECT_FALSE(grid.holdsData(r)) << r;
}

// What the run has stored shows in the library tree before each of its questions and messages,
// not only once the dialog is closed.
TEST_F(ComponentImportTest, TheLibraryTreeShowsWhatWasStoredBeforeEachQuestion)
{
    symbib_tree_rebuild();
    const QStringList names
        = { QStringLiteral("Newco"), QStringLiteral("SEK"), QStringLiteral("Other"), QStringLiteral("N-1") };
    // The names among `names` that some node of the tree shows.
    const auto shown = [&names] {
        QStringList found;
        std::function<void(const SymbibTreeNode&)> visit = [&](const SymbibTreeNode& node) {
            if (names.contains(node.text))
                found << node.text;
            for (const auto& child : node.children)
                visit(*child);
        };
        for (const auto& root : libraryTree().nodes.roots)
            visit(*root);
        found.removeDuplicates();
        found.sort();
        return found.join(QLatin1Char(' '));
    };
    QStringList seen;
    windows.onQuestion = [&](const QuestionWindowContent&) {
        seen << shown();
        return 1;
    };
    windows.onError = [&](qint32) { seen << shown(); };
    fill({ cifOrderNumber, cifMaker, cifCurrency }, { { "N-1", "Newco", "SEK" }, { "N-2", "Other", "" } });
    const ComponentImportResult r = excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow());
    EXPECT_EQ(r.created, 2);
    EXPECT_EQ(windows.questions, (QList<int> { 49, 50, 49 }));
    EXPECT_EQ(windows.errors, QList<int> { 334 });
    // A new currency without a name shows as its short name alone.
    EXPECT_EQ(seen,
        (QStringList { QString(), QStringLiteral("Newco"), QStringLiteral("Newco SEK"),
            QStringLiteral("N-1 Newco Other SEK") }));
}

// A worksheet larger than a component list may be is refused as too large (error 1100 with the
// limits), not reported as a file that cannot be read.
TEST_F(ComponentImportTest, AWorksheetBeyondTheLimitsIsRefusedAsTooLarge)
{
    QByteArray bytes = xls_bytes::workbook({ { QStringLiteral("K-1"), QStringLiteral("Relay") } });
    // The worksheet's dimensions record (type 0x0200, 14 bytes) claims 300,000 rows: its body
    // holds the first used row and then the row after the last used one, 32 bits each.
    const QByteArray dimensions("\x00\x02\x0e\x00", 4);
    const qsizetype at = bytes.indexOf(dimensions);
    ASSERT_GE(at, 0);
    qToLittleEndian(quint32(300000), bytes.data() + at + 4 + 4);
    EXPECT_EQ(excelImport_read_file(grid, write("large.xls", bytes)), -1);
    EXPECT_EQ(windows.errors, QList<int> { 1100 });
    EXPECT_EQ(grid.columnCount(), 2);
}

TEST_F(ComponentImportTest, SpreadsheetImportsThroughTheFieldMapping)
{
    const QByteArray bytes
        = xls_bytes::workbook({ { QStringLiteral("Order"), QStringLiteral("Text"), QStringLiteral("Price") },
            { QStringLiteral("S-9"), QString::fromUtf8("Säkring 10 A"), 4.5 },
            { QStringLiteral("S-10"), QVariant(), 99999999.0 } });
    ASSERT_LT(bytes.size(), 50 * 1024);
    ASSERT_EQ(excelImport_read_file(grid, write("list.xls", bytes)), 1);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(2, 2), QString::fromUtf8("Säkring 10 A"));
    grid.setCell(1, 0, excelImport_field_caption(cifOrderNumber));
    grid.setCell(2, 0, excelImport_field_caption(cifDescription));
    grid.setCell(3, 0, excelImport_field_caption(cifPrice));
    grid.excelImport_set_row_yes(2);
    grid.excelImport_set_row_yes(3);
    const ComponentImportResult r = excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow());
    EXPECT_EQ(r.created, 2);
    EXPECT_EQ(component("S-9", 0).price, 450);
    EXPECT_EQ(component("S-9", 0).description[0], QString::fromUtf8("Säkring 10 A"));
    // The largest number is a price too, held at the most a price can store.
    EXPECT_EQ(component("S-10", 0).price, 2147483647);
}

TEST_F(ComponentImportTest, EveryRowStartsFromAnEmptyComponent)
{
    komponentRecord old;
    old.orderNumber = QStringLiteral("K-1");
    old.maker = acme;
    old.group = 5;
    old.status = 1;
    old.alternative = 9;
    old.sizeY = 40000;
    old.currency = euro;
    const qint32 id = komponent_spara(kSlot, 0, old, false, true, fixedNow());
    ASSERT_GT(id, 0);
    fill({ cifOrderNumber, cifMaker, cifPrice }, { { "K-1", "Acme", "7" }, { "K-2", "Acme", "8" } });
    const ComponentImportResult r = excelImport_run(grid, ExistingComponents::Overwrite, kSlot, fixedNow());
    EXPECT_EQ(r.updated, 1);
    EXPECT_EQ(r.created, 1);
    const komponentRecord updated = component("K-1", acme);
    EXPECT_EQ(updated.group, 5);
    EXPECT_EQ(updated.price, 700);
    const komponentRecord fresh = component("K-2", acme);
    EXPECT_EQ(fresh.group, 0);
    EXPECT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.alternative, 0);
    EXPECT_EQ(fresh.sizeY, 0);
}

TEST_F(ComponentImportTest, UnusableCellsFailTheirRowWithTheirError)
{
    struct Case {
        int field;
        const char* cell;
        int error; // 0: the row is stored
    };
    const Case cases[] = {
        { cifPrice, "12.5.3", 340 },
        { cifPrice, "abc", 340 },
        { cifDiscount, "x", 341 },
        { cifSizeX, "wide", 337 },
        { cifWeight, "kg", 338 },
        { cifPack, "pieces", 339 },
        { cifPack, "0", 339 },
        { cifPack, "-4", 0 },
        { cifPrice, "0", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        windows.errors.clear();
        fill({ cifOrderNumber, c.field }, { { "Q-1", c.cell } });
        const ComponentImportResult r
            = excelImport_run(grid, ExistingComponents::Overwrite, kSlot, fixedNow());
        if (c.error) {
            EXPECT_EQ(windows.errors, (QList<int> { c.error, 334 }));
            EXPECT_EQ(r.notImported, 1);
            EXPECT_TRUE(grid.isYes(1));
        } else {
            EXPECT_EQ(windows.errors, QList<int> { 334 });
            EXPECT_EQ(r.created + r.updated, 1);
        }
    }
}

// A supplier's heading row names the columns in its own words: the field captions without regard
// to case or blanks around them, and the usual other headings of the description ("Benämning"
// in a Swedish list).
TEST_F(ComponentImportTest, HeadingsInTheSuppliersWordsChooseTheirFields)
{
    languageFilePath = shippedLanguageFile();
    ASSERT_TRUE(lang_test_file(languageFilePath));
    struct Case {
        int language;
        const char* heading; // UTF-8
        int field; // cifNone: the column stays unmapped
    };
    const Case cases[] = {
        { 1, "Benämning", cifDescription },
        { 1, " beskrivning ", cifDescription },
        { 2, "Item description", cifDescription },
        { 2, "DESCRIPTION", cifDescription },
        { 2, "Colour", cifNone },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        programSettings().languageIndex = c.language;
        grid.excelImport_reset_grid(10);
        grid.fillFromTextRows({ { QString::fromUtf8(c.heading) }, { QStringLiteral("Lamp") } });
        grid.excelImport_map_first_row();
        EXPECT_EQ(grid.cell(1, 0), c.field == cifNone ? QString() : excelImport_field_caption(c.field));
        EXPECT_EQ(grid.cell(1, 1), QStringLiteral("Lamp"));
    }
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}

// A price written in the digit groups of the user's locale is read: a space or a no-break space
// in Swedish, a comma before the decimal point in English. A price that reads two ways fails
// its row as any unusable cell does.
TEST_F(ComponentImportTest, PricesInTheDigitGroupsOfTheUsersLocaleAreRead)
{
    struct Case {
        QLocale locale;
        const char* cell; // UTF-8
        qint32 price; // in hundredths; -1: the row fails with error 340
    };
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        { swedish, "1 245,50", 124550 },
        { swedish, "1\u00a0089,00", 108900 },
        { english, "1,245.50", 124550 },
        { english, "1,5", 150 }, // a lone comma stands before the decimals
        { english, "1.245,50", -1 },
        { swedish, "1 24,5", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.cell);
        QLocale::setDefault(c.locale);
        windows.errors.clear();
        fill({ cifOrderNumber, cifPrice }, { { "Q-1", c.cell } });
        const ComponentImportResult r
            = excelImport_run(grid, ExistingComponents::Overwrite, kSlot, fixedNow());
        if (c.price < 0) {
            EXPECT_EQ(windows.errors, (QList<int> { 340, 334 }));
            EXPECT_EQ(r.notImported, 1);
        } else {
            EXPECT_EQ(windows.errors, QList<int> { 334 });
            EXPECT_EQ(component("Q-1", 0).price, c.price);
        }
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(ComponentImportTest, MissingMakersAndCurrenciesAreCreatedAfterAsking)
{
    windows.answer = 1;
    fill({ cifOrderNumber, cifMaker, cifSupplier, cifCurrency },
        { { "N-1", " Newco ", "", "SEK" }, { "N-2", "", "  ", "" } });
    const ComponentImportResult r = excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow());
    EXPECT_EQ(windows.questions, (QList<int> { 49, 50 }));
    EXPECT_EQ(r.created, 2);
    const qint32 newco = foretag_find_by_text(kSlot, QStringLiteral("Newco"));
    const qint32 sek = valuta_find_by_name(kSlot, QStringLiteral("SEK"));
    ASSERT_GT(newco, 0);
    ASSERT_GT(sek, 0);
    EXPECT_EQ(component("N-1", newco).currency, sek);
    const komponentRecord n2 = component("N-2", 0);
    EXPECT_EQ(n2.supplier, 0);
    EXPECT_EQ(n2.currency, euro);
    // No company or currency without a name was made.
    EXPECT_EQ(foretag_find_by_text(kSlot, QString()), 0);
    EXPECT_EQ(valuta_find_by_name(kSlot, QString()), 0);
}

TEST_F(ComponentImportTest, RunRefusesAMappingWithoutOrderNumberOrWithATwiceUsedField)
{
    fill({ cifDescription }, { { "x" } });
    EXPECT_EQ(excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow()).created, 0);
    fill({ cifOrderNumber, cifPrice, cifPrice }, { { "x", "1", "2" } });
    excelImport_run(grid, ExistingComponents::Ask, kSlot, fixedNow());
    EXPECT_EQ(windows.errors, (QList<int> { 330, 334, 331, 334 }));
    EXPECT_TRUE(grid.isYes(1));
}

TEST_F(ComponentImportTest, ExistingComponentsAreKeptAskedOrOverwritten)
{
    komponentRecord old;
    old.orderNumber = QStringLiteral("K-1");
    old.price = 100;
    ASSERT_GT(komponent_spara(kSlot, 0, old, false, true, fixedNow()), 0);
    struct Case {
        ExistingComponents choice;
        int answer;
        qint32 price;
    };
    for (const Case& c :
        { Case { ExistingComponents::Keep, 1, 100 }, Case { ExistingComponents::Ask, 2, 100 },
            Case { ExistingComponents::Ask, 1, 200 }, Case { ExistingComponents::Overwrite, 0, 300 } }) {
        windows.answer = c.answer;
        fill({ cifOrderNumber, cifPrice },
            { { "K-1", QString::number(c.price == 100 ? 999 : c.price / 100) } });
        excelImport_run(grid, c.choice, kSlot, fixedNow());
        EXPECT_EQ(component("K-1", 0).price, c.price);
    }
}
