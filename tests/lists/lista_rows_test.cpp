// The row records in the list data table and through the list page file: every list type's
// rows come back field for field, and a file read and written again gives the same bytes.
#include "formats/list_page_file.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace
{

constexpr qint32 kProject = 815;

// Gives every column of `row` its own value: texts are distinct decimal numbers (so the
// columns that hold integers as text hold valid ones), translated slots distinct texts.
void fillRow(int row, int seed, qint32 kind)
{
    ListaTable& t = listaTable();
    for (int c = 0; c < kListaKeyColumns; ++c)
        t.key(c, row) = seed * 100 + c;
    for (int c = 0; c < kListaNumColumns; ++c)
        t.num(c, row) = seed * 1000 + 37 * c - 5;
    for (int c = 0; c < kListaTextColumns; ++c)
        t.text(c, row) = QString::number(seed * 10000 + c);
    for (int c = 0; c < t.transColumns(); ++c) {
        for (int s = 0; s < kTranslationSlots; ++s)
            t.trans(c, row)[s] = QStringLiteral("%1-%2-\u00e4%3").arg(seed).arg(c).arg(s);
    }
    for (int line = 1; line <= kListaGravyrRows; ++line) {
        for (int s = 0; s < kTranslationSlots; ++s)
            t.gravyrText(line, row)[s] = QStringLiteral("g%1-%2-%3").arg(seed).arg(line).arg(s);
        for (int g = 0; g < kListaGravyrNumGroups; ++g)
            t.gravyrNum(g, line, row) = seed * 100 + line * 4 + g;
    }
    t.key(0, row) = kProject;
    t.key(1, row) = kind;
    t.key(4, row) = 1; // the engraving's rectangle flag reads true only from 1
}

class ListaRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        create_lista_tables();
    }
    void TearDown() override
    {
        create_lista_tables();
        doc().projectSetting = {};
    }

    QTemporaryDir m_dir;
};

// One list: rows of record type R taken from filled rows, stored with the record's append,
// written, read back and written again.
struct Case {
    const char* name;
    qint32 listId;
    std::function<void()> run;
};

// `lead` supplier rows come first for the item rows of the company lists.
template <class R>
void roundTrip(qint32 listId, qint32 kind, R (*get)(int), void (*append)(const R&), qint32 leadKind = 0)
{
    constexpr int kRows = 3;
    const int lead = leadKind ? 1 : 0;
    std::vector<R> records;
    listaTables() = ListaTables {};
    for (int i = 0; i < lead + kRows; ++i)
        fillRow(listaTable().appendRow(), i + 1, i < lead ? leadKind : kind);
    for (int i = lead; i < lead + kRows; ++i) {
        records.push_back(get(i));
        ASSERT_EQ(records.back().projID, kProject);
    }
    // Every record stored and read back through the table gives the same record.
    listaTables() = ListaTables {};
    if (lead) {
        const int row = listaTable().appendRow();
        fillRow(row, 1, leadKind);
    }
    for (const R& r : records)
        append(r);
    for (int i = 0; i < kRows; ++i)
        EXPECT_EQ(get(lead + i), records[size_t(i)]) << "row " << i;

    const qint32 first = lead ? lead : kRows;
    ASSERT_TRUE(write_lista_file(9, listId, lead ? lead : -1));
    const QString path = lista_file_name(9, listId);
    const QByteArray written = readAll(path);

    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(9, listId, magic), first);
    ASSERT_EQ(listaTable().rowCount(), lead + kRows);
    for (int i = 0; i < kRows; ++i)
        EXPECT_EQ(get(lead + i), records[size_t(i)]) << "row " << i << " read from the file";

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(write_lista_file(9, listId, lead ? lead : -1));
    EXPECT_EQ(readAll(path), written);
}

} // namespace

TEST_F(ListaRowsTest, EveryListTypesRowsRoundTripThroughTheTableAndTheFile)
{
    const Case cases[] = {
        { "connections", 10, [] { roundTrip<type1000>(10, 0, get_type1000_row, append_type1000_row); } },
        { "terminals", 16, [] { roundTrip<type1000>(16, 0, get_type1000_row, append_type1000_row); } },
        { "cable cores", 11, [] { roundTrip<type1100>(11, 11, get_type1100_row, append_type1100_row); } },
        { "cable list", 12, [] { roundTrip<type1200>(12, 12, get_type1200_row, append_type1200_row); } },
        { "cable sub-table A", kListaIdCableA,
            [] { roundTrip<type1200a>(kListaIdCableA, 12001, get_type1200a_row, append_type1200a_row); } },
        { "cable sub-table B", kListaIdCableB,
            [] { roundTrip<type1200b>(kListaIdCableB, 12002, get_type1200b_row, append_type1200b_row); } },
        { "components", 13, [] { roundTrip<type1300>(13, 0, get_type1300_row, append_type1300_row); } },
        { "revisions", 14, [] { roundTrip<type1400>(14, 0, get_type1400_row, append_type1400_row); } },
        { "engravings", 15, [] { roundTrip<type1500>(15, 0, get_type1500_row, append_type1500_row); } },
        { "parts list suppliers", 17,
            [] { roundTrip<type1700a>(17, 17001, get_type1700a_row, append_type1700a_row); } },
        { "parts list items", 17,
            [] { roundTrip<type1700b>(17, 17002, get_type1700b_row, append_type1700b_row, 17001); } },
        { "IO list", 18, [] { roundTrip<type1800>(18, 0, get_type1800_row, append_type1800_row); } },
        { "cable ducts", 19, [] { roundTrip<type1900>(19, 0, get_type1900_row, append_type1900_row); } },
        { "DIN rails", 70, [] { roundTrip<type7000>(70, 0, get_type7000_row, append_type7000_row); } },
        { "wire bill suppliers", 71,
            [] { roundTrip<type7100a>(71, 71001, get_type7100a_row, append_type7100a_row); } },
        { "wire bill wire types", 71,
            [] { roundTrip<type7100b>(71, 71002, get_type7100b_row, append_type7100b_row, 71001); } },
        { "cable bill suppliers", 72,
            [] { roundTrip<type7200a>(72, 72001, get_type7200a_row, append_type7200a_row); } },
        { "cable bill cable types", 72,
            [] { roundTrip<type7200b>(72, 72002, get_type7200b_row, append_type7200b_row, 72001); } },
        { "spare parts", 74, [] { roundTrip<type7400>(74, 0, get_type7400_row, append_type7400_row); } },
        { "bill of materials by placement", 75,
            [] { roundTrip<type7500>(75, 75001, get_type7500_row, append_type7500_row); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

TEST_F(ListaRowsTest, TheTableOfPagesKeepsTheMagicOfItsFile)
{
    fillRow(listaTable().appendRow(), 4, 0);
    type7300 page = get_type7300_row(0);
    ASSERT_EQ(page.projID, kProject);
    append_type7300_row73(page);
    ASSERT_TRUE(write_lista73_file(6, 1));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Data/P6A.qlp21"))));
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(6, 73, magic), 1);
    EXPECT_EQ(magic, listaMagic_pages);
    EXPECT_EQ(get_type7300_row(0), page);
    // Loaded already: the magic comes from the row.
    magic = 0;
    EXPECT_EQ(read_lista_file(6, 73, magic), 1);
    EXPECT_EQ(magic, listaMagic_pages);
}

TEST_F(ListaRowsTest, GetsCheckTheRowKindAndTheRowRange)
{
    type1700a supplier;
    supplier.projID = kProject;
    supplier.t00_10[0][0] = QStringLiteral("Supplier AB");
    supplier.t12_real = 0.125; // stored in hundredths, a tie going to the even one
    append_type1700a_row(supplier);
    type1700b item;
    item.projID = kProject;
    item.valuta_faktor = 0.9876;
    append_type1700b_row(item);

    EXPECT_EQ(get_type1700a_row(0).t00_10[0][0], QStringLiteral("Supplier AB"));
    EXPECT_DOUBLE_EQ(get_type1700a_row(0).t12_real, 0.12);
    EXPECT_EQ(get_type1700b_row(0).projID, kListaNoRow);
    EXPECT_EQ(get_type1700a_row(1).projID, kListaNoRow);
    EXPECT_DOUBLE_EQ(get_type1700b_row(1).valuta_faktor, 0.9876);
    // Prices beyond what the table's integers hold keep the nearest end; no number is 0.
    struct Price {
        double value;
        qint32 stored;
    };
    for (const Price& p : { Price { 1e300, std::numeric_limits<qint32>::max() },
             Price { -1e300, std::numeric_limits<qint32>::min() }, Price { std::nan(""), 0 } }) {
        supplier.t12_real = p.value;
        put_type1700a_row(0, supplier);
        EXPECT_EQ(listaTable().num(0, 0), p.stored);
    }
    EXPECT_EQ(get_type1400_row(2).projID, kListaNoRow);
    EXPECT_EQ(count_lista_rows_of_kind(kListaKindPartsSupplier), 1);

    // A main cable row read as its sub-table parts.
    type1200 cable;
    cable.projID = kProject;
    cable.EC1_ref = 7;
    cable.t00 = QStringLiteral("-W1");
    cable.t1260 = QStringLiteral("3");
    cable.t1260_partNr = 3;
    create_lista_tables();
    append_type1200_row(cable);
    EXPECT_EQ(get_type1200a_row(0).t00, QStringLiteral("-W1"));
    EXPECT_EQ(get_type1200b_row(0).refFilID, 7);
    EXPECT_EQ(get_type1200b_row(0).t1260, QStringLiteral("3"));
    EXPECT_EQ(reset_type1200(cable).t1260, QString());
    EXPECT_EQ(reset_type1200(cable).t1260_partNr, 3);
    EXPECT_EQ(reset_type1200b().refFilID, -1);

    // A placement row with t7500 0 is of the placement kind and still a numbered row.
    type7500 placement;
    placement.t7500 = 0;
    create_lista_tables();
    append_type7500_row(placement);
    EXPECT_EQ(listaTable().key(1, 0), kListaKindPlacementRow);
    EXPECT_EQ(count_lista_numbered_rows(), 1);
}

// The puts and gets of named fields touch those fields of a filled row and no other; a put of
// the placement list's installed total gives the row the kind that total makes.
TEST_F(ListaRowsTest, NamedFieldsArePutAndGotAloneInAFilledRow)
{
    fillRow(listaTable().appendRow(), 1, kListaKindPlacementHead);
    const type7500 before = get_type7500_row(0);
    type7500 changed = before;
    changed.t7500 = -1;
    changed.t28 = QStringLiteral("12.50 EUR");
    changed.t11[0] = QStringLiteral("not to be written");
    put_type7500_fields(0, changed, { &changed.t7500, &changed.t28 });
    type7500 expected = before;
    expected.t7500 = -1;
    expected.t28 = QStringLiteral("12.50 EUR");
    EXPECT_EQ(get_type7500_row(0), expected);
    EXPECT_EQ(listaTable().key(1, 0), kListaKindPlacementRow);

    type7500 read;
    get_type7500_fields(0, read, { &read.komp_bibID, &read.t7507 });
    type7500 onlyNamed;
    onlyNamed.komp_bibID = before.komp_bibID;
    onlyNamed.t7507 = before.t7507;
    EXPECT_EQ(read, onlyNamed);

    type1300 component = get_type1300_row(0);
    const type1300 componentBefore = component;
    component.t1310 = 42;
    component.t1302 = QStringLiteral("not to be written");
    put_type1300_fields(0, component, { &component.t1310 });
    type1300 componentExpected = componentBefore;
    componentExpected.t1310 = 42;
    EXPECT_EQ(get_type1300_row(0), componentExpected);

    type1400 revision;
    get_type1400_fields(0, revision, { &revision.t1407_x });
    EXPECT_EQ(revision.t1407_x, get_type1400_row(0).t1407_x);
    EXPECT_EQ(revision.t1400, QString());
}
