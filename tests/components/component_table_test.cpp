// The component table: typed editing stored (or refused) per column, sorting by number and
// text, and the export of the rows shown with its escapes and non-Latin texts.
#include "components/component_table.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "formats/xls_html_document.h"
#include "model/library_slot_access.h"
#include "model/symbib_state.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr int kSlot = 1;
enum { cGroup, cDescription, cOrder, cPart, cMaker, cSupplier, cPack, cPrice, cDiscount, cCurrency, cSizeX };

class ComponentTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_useTranslation = 0;
        makeLibrary(kSlot);
        installSymbibSlotAccess();
        currency = addCurrency(kSlot, QStringLiteral("EUR"), 1, 1);
    }
    void TearDown() override
    {
        searchTable_delete_kind(-1);
        setLibrarySlotAccess(nullptr);
        symbib_reset_state();
    }
    qint32 add(const QString& order, const QString& description, qint32 price)
    {
        komponentRecord r;
        r.orderNumber = order;
        r.description[0] = description;
        r.price = price;
        r.currency = currency;
        return komponent_spara(kSlot, 0, r, false, true, fixedNow());
    }
    static int rowOf(const ComponentTable& t, qint32 id)
    {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.objectId(r) == id)
                return r;
        return -1;
    }
    qint32 currency = 0;
};

} // namespace

TEST_F(ComponentTableTest, TypedCellsAreStoredOrRefusedByTheirColumnsRule)
{
    const qint32 id = add(QStringLiteral("K-1"), QStringLiteral("Contactor"), 1000);
    ComponentTable t;
    t.show();
    ASSERT_EQ(t.rowCount(), 1);
    const QDateTime later = fixedNow().addDays(3);
    struct Case {
        int column;
        const char* typed;
        bool stored;
        int error;
        const char* shown;
    };
    const Case cases[] = {
        { cPrice, "12,3456", true, 0, "12.35" },
        { cPrice, "letters", false, 0, "12.35" },
        { cPrice, "21474836.48", false, 888, "12.35" },
        // Digits grouped by spaces are refused, not stored cut to their first group.
        { cPrice, "2 310,00", false, 887, "12.35" },
        { cPack, "1 000", false, 887, "1" },
        { cPack, "0", false, 0, "1" },
        { cPack, "5 pieces", true, 0, "5" },
        { cOrder, "   ", false, 248, "K-1" },
        { cOrder, " K-2 ", true, 0, "K-2" },
        { cDescription, "Relay & <coil>", true, 0, "Relay & <coil>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int error = -1;
        EXPECT_EQ(t.setText(0, c.column, QString::fromUtf8(c.typed), later, error), c.stored);
        EXPECT_EQ(error, c.error);
        // What the cell shows afterwards is what is stored; prices as the locale writes numbers.
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(
            t.text(0, c.column), c.column == cPrice ? QLocale().toString(shown.toDouble(), 'g', 12) : shown);
    }
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(kSlot, id, stored));
    EXPECT_EQ(stored.price, 1235);
    EXPECT_EQ(stored.pack, 5);
    EXPECT_EQ(stored.orderNumber, "K-2");
    EXPECT_EQ(stored.description[0], "Relay & <coil>");
    // The price changed, so the price date is the time of the edit.
    EXPECT_EQ(stored.extra_datum, symbib_dayCount(later));
    EXPECT_EQ(t.text(0, cOrder), "K-2");
    EXPECT_EQ(t.text(0, cPack), "5");
}

TEST_F(ComponentTableTest, SortsNumbersByValueAndTextsAsText)
{
    add(QStringLiteral("b"), QStringLiteral("x"), 1000);
    add(QStringLiteral("C"), QStringLiteral("y"), 200);
    add(QStringLiteral("a"), QStringLiteral("z"), 3000);
    ComponentTable t;
    t.show();
    auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    };
    t.sort(cPrice);
    t.refresh();
    EXPECT_EQ(column(cOrder), (QStringList { "C", "b", "a" }));
    t.sort(cPrice);
    t.refresh();
    EXPECT_EQ(column(cOrder), (QStringList { "a", "b", "C" }));
    t.sort(cOrder);
    t.refresh();
    EXPECT_EQ(column(cOrder), (QStringList { "a", "b", "C" }));
    // A filter on the price column lists the prices up to 10.
    t.filters[cPrice] = QStringLiteral("<10");
    t.refresh();
    EXPECT_EQ(column(cOrder), (QStringList { "b", "C" }));
}

TEST_F(ComponentTableTest, ExportWritesTheShownRowsWithEscapesAndNonLatinTextsIntact)
{
    add(QStringLiteral("R&D <1>"), QString::fromUtf8("Реле контактор 接触器"), 1250);
    add(QStringLiteral("HIDDEN"), QStringLiteral("filtered out"), 100);
    ComponentTable t;
    t.show();
    t.filters[cOrder] = QStringLiteral("R*");
    t.refresh();
    ASSERT_EQ(t.rowCount(), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(extDBcomp_export_name(QStringLiteral("parts")));
    EXPECT_TRUE(path.endsWith("parts.xls"));
    EXPECT_EQ(t.exportXls(path, 1), 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<html"));
    EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains("charset=utf-8"));
    const QString cell = QLatin1String(kXlsTextCellStart);
    EXPECT_TRUE(text.contains(cell + QStringLiteral("R&amp;D &lt;1&gt;</td>\r\n")));
    EXPECT_TRUE(text.contains(cell + QString::fromUtf8("Реле контактор 接触器</td>")));
    EXPECT_FALSE(text.contains("HIDDEN"));

    // Where a spreadsheet program is installed it reads the file back with the texts intact.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return;
    QProcess p;
    p.start(office,
        { "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", dir.path(),
            path });
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile csv(dir.filePath("parts.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString cells = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(cells.contains(QString::fromUtf8("Реле контактор 接触器")));
    EXPECT_TRUE(cells.contains("R&D <1>"));
}

TEST_F(ComponentTableTest, ReferencesTakeObjectsOfTheirKindAndCopiesGetFreeNames)
{
    const qint32 maker = addCompany(kSlot, QStringLiteral("Maker"));
    const qint32 id = add(QStringLiteral("K-1"), QStringLiteral("Contactor"), 1000);
    ComponentTable t;
    t.show();
    int error = -1;
    EXPECT_FALSE(t.setReference(0, cMaker, currency, fixedNow(), error)); // a currency is no company
    EXPECT_TRUE(t.setReference(0, cMaker, maker, fixedNow(), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(t.text(0, cMaker), "Maker");
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(kSlot, id, stored));
    EXPECT_EQ(stored.maker, maker);
    // A value copied from the maker column can be set as the supplier, but not as the group.
    EXPECT_TRUE(t.setReference(0, cSupplier, maker, fixedNow(), error));
    EXPECT_FALSE(t.setReference(0, cGroup, maker, fixedNow(), error));

    // Copies of the component get "@1", then "@2"; new components "?1", then "?2".
    EXPECT_GT(t.pasteComponent(0, id, fixedNow()), 0);
    EXPECT_GT(t.pasteComponent(0, id, fixedNow()), 0);
    EXPECT_GT(t.newComponent(0, fixedNow()), 0);
    EXPECT_GT(t.newComponent(0, fixedNow()), 0);
    QStringList orders;
    for (int r = 0; r < t.rowCount(); ++r)
        orders << t.text(r, cOrder);
    EXPECT_EQ(orders.size(), 5);
    EXPECT_TRUE(orders.contains("K-1@1"));
    EXPECT_TRUE(orders.contains("K-1@2"));
    EXPECT_EQ(orders.filter(QRegularExpression("\\?[12]$")).size(), 2);
}

// A single cell's value goes from one row to another: a reference only into its own column (a
// company as maker or supplier), a text only into the typed text columns; the row is stored.
TEST_F(ComponentTableTest, ACopiedCellValueIsPastedWhereItFits)
{
    const qint32 maker = addCompany(kSlot, QStringLiteral("Maker"));
    const qint32 first = add(QStringLiteral("K-1"), QStringLiteral("Contactor"), 1000);
    const qint32 second = add(QStringLiteral("K-2"), QStringLiteral("Relay"), 2000);
    ComponentTable t;
    t.show();
    int error = -1;
    ASSERT_TRUE(t.setReference(rowOf(t, first), cMaker, maker, fixedNow(), error));
    struct Case {
        const char* name;
        int from; // column copied from the first component's row
        int to; // column pasted into on the second's
        bool pasted;
    };
    const Case cases[] = {
        { "a maker as supplier", cMaker, cSupplier, true },
        { "a maker as group", cMaker, cGroup, false },
        { "a description as part number", cDescription, cPart, true },
        { "a description as currency", cDescription, cCurrency, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(t.copyValue(rowOf(t, first), c.from));
        EXPECT_EQ(t.canPasteValue(c.to), c.pasted);
        EXPECT_EQ(t.pasteValue(rowOf(t, second), c.to, fixedNow(), error), c.pasted);
    }
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(kSlot, second, stored));
    EXPECT_EQ(stored.supplier, maker);
    EXPECT_EQ(stored.group, 0);
    EXPECT_EQ(stored.partNumber, QStringLiteral("Contactor"));
    EXPECT_EQ(stored.price, 2000);
    // A reference that names nothing is not copied.
    EXPECT_FALSE(t.copyValue(rowOf(t, second), cGroup));
}

TEST(ComponentTableExportName, AddsTheExtensionOnlyWhereItIsMissing)
{
    EXPECT_EQ(extDBcomp_export_name("parts"), "parts.xls");
    EXPECT_EQ(extDBcomp_export_name("PARTS.XLS"), "PARTS.XLS");
    EXPECT_EQ(extDBcomp_export_name("abc"), "abc");
    EXPECT_EQ(extDBcomp_html_text("a&lt;<b>"), "a&amp;lt;&lt;b&gt;");
}
