// The cable duct and DIN rail lists count placements per definition and length; the IO list
// gives one row per IO list row of an IO symbol.
#include "lists/component_list_fixture.h"
#include "lists/lista_io_rails.h"
#include "lists/lista_rows.h"

namespace
{

// Runs the generation of one list type, given as the template argument, so each alias below gets
// its own fixture type and TEST_F group while sharing the definition helper. A test adds library
// definitions, places them on pages through the project's record tables, calls generate() and
// reads the typed rows back from the list data table.
template <qint32 ListType> class PlacementListTest : public ComponentListFixture
{
protected:
    PlacementListTest()
        : ComponentListFixture(ListType)
    {
    }
    // Returns the combined library id, not the bare object number: placements carry this id in
    // value1, and the duct list's bibID column is compared with it.
    qint32 addDefinition(qint32 typ, const QString& name, qint32 status)
    {
        symbolBib_v200 h = newHeader(typ, name);
        h.status = status;
        // Comes back as t1912 in a duct row and t7012 in a rail row.
        h.start_E1[2] = 800000; // the library keeps a definition's sizes here
        h.edit_gridSetting = 600000;
        return bibID_make(1, addObject(1, h));
    }
};

using ListaDuctTest = PlacementListTest<19>;
using ListaRailTest = PlacementListTest<70>;
using ListaIOTest = PlacementListTest<18>;

} // namespace

TEST_F(ListaDuctTest, CountsDuctsPerDefinitionAndLengthAndLeavesWithdrawnOnesOut)
{
    const qint32 duct = addDefinition(symbibTyp_cableDuct, QStringLiteral("D60"), 0);
    // Status 2 keeps a definition out of the list, while the rail test's status 1 is still
    // counted.
    const qint32 withdrawn = addDefinition(symbibTyp_cableDuct, QStringLiteral("Old"), 2);
    const qint32 rail = addDefinition(symbibTyp_dinRail, QStringLiteral("TS35"), 0);
    const int otherPage = addTestPage({ 4, 0, 0, 1, 2 });
    struct Placement {
        qint32 bibID, length;
        int page;
    };
    // Of these six only the first three count: 500000 twice and 600000 once, hence two rows with
    // quantities 2 and 1. The withdrawn definition, the rail definition placed as a duct and the
    // duct on page 0 must each add nothing.
    for (const Placement& p : { Placement { duct, 500000, m_layout }, Placement { duct, 500000, m_layout },
             Placement { duct, 600000, m_layout }, Placement { withdrawn, 500000, m_layout },
             Placement { rail, 500000, m_layout }, Placement { duct, 500000, 0 } }) {
        pageKanal k;
        k.aktiv = true;
        k.typ = 217;
        k.page_Ref = p.page;
        k.value1 = p.bibID;
        k.langd = p.length;
        add_pageKanal(k);
    }
    // The list page's scope is installation 1; a duct on a page of installation 4 is left out.
    for (const int page : { m_list, m_layout }) {
        pageSummary p = get_pageSummary(page);
        p.inst_Ref = 1;
        put_pageSummary(page, p, false);
    }
    // Same definition and length as the first row, so if the installation scope were ignored this
    // would show up as a quantity of 3 there, not as an extra row.
    pageKanal far;
    far.aktiv = true;
    far.page_Ref = otherPage;
    far.value1 = duct;
    far.langd = 500000;
    add_pageKanal(far);

    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 2);
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 2);
    const type1900 first = get_type1900_row(0);
    EXPECT_EQ(first.bibID, duct);
    EXPECT_EQ(first.t1900, 2);
    EXPECT_EQ(first.t1901, 500000);
    EXPECT_EQ(first.t1910, QStringLiteral("D60"));
    EXPECT_EQ(first.t1912, 800000);
    EXPECT_EQ(first.t1913, 600000);
    EXPECT_EQ(get_type1900_row(1).t1900, 1);
    EXPECT_EQ(get_type1900_row(1).t1901, 600000);
}

TEST_F(ListaRailTest, CountsRailsPerDefinitionAndLength)
{
    const qint32 rail = addDefinition(symbibTyp_dinRail, QStringLiteral("TS35"), 1);
    // Three equal lengths of one definition fold into a single row with quantity 3. A rail keeps
    // its length in value2, where a duct has langd.
    for (const qint32 length : { 3000000, 3000000, 3000000 }) {
        pageSkena s;
        s.aktiv = true;
        s.typ = 210;
        s.page_Ref = m_layout;
        s.value1 = rail;
        s.value2 = length;
        add_pageSkena(s);
    }
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 1);
    const type7000 row = get_type7000_row(0);
    EXPECT_EQ(row.t7000, 3);
    EXPECT_EQ(row.t7001, 3000000);
    EXPECT_EQ(row.t7010, QStringLiteral("TS35"));
    EXPECT_EQ(row.t7012, 800000);
}

TEST_F(ListaIOTest, GivesARowPerIOListRowOfAnIOSymbol)
{
    const int io = addSymbol(148, {}, QStringLiteral("A1"));
    const int notIO = addSymbol(10, {}, QStringLiteral("A2"));
    const int listSymbol = addSymbol(149, {}, QStringLiteral("A1"));
    // Copied now so that the end of the test can change just the offline flag and put the rest
    // back as it was.
    pageSymbol_Memory offline = get_pageSymbol_Memory(listSymbol);
    struct Row {
        int symbol, listSymbol;
        const char* plc;
    };
    // The second entry belongs to a symbol of kind 10 and gives no row, so I0.2 becomes row 1. The
    // third has no IO list symbol, which must leave its t1810 reference at 0 without dropping the
    // row.
    for (const Row& r : { Row { io, listSymbol, "I0.0" }, Row { notIO, 0, "I0.1" }, Row { io, 0, "I0.2" } }) {
        IOlistTyp row;
        row.aktiv = true;
        row.ref_EDS = r.symbol;
        row.refIO_EDS = r.listSymbol;
        row.IOplc = QString::fromLatin1(r.plc);
        row.IObeskrivning[0] = QStringLiteral("Start");
        add_IOlistTyp(row);
    }
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 2);
    const type1800 first = get_type1800_row(0);
    EXPECT_EQ(first.t1802, QStringLiteral("A1"));
    EXPECT_EQ(first.t1821, QStringLiteral("I0.0"));
    EXPECT_EQ(first.t1810_ref_EDP, m_drawing);
    EXPECT_EQ(first.t1803_ref_EDP, m_drawing);
    EXPECT_EQ(first.t1823[0], QStringLiteral("Start"));
    EXPECT_EQ(get_type1800_row(1).t1821, QStringLiteral("I0.2"));
    EXPECT_EQ(get_type1800_row(1).t1810_ref_EDP, 0);

    // An offline IO list symbol gives no place.
    offline.offline = true;
    put_pageSymbol_Memory(listSymbol, offline);
    // Row 0 had m_drawing as its t1810 reference after the first generation, so the empty place
    // below also shows that the row was built anew.
    ASSERT_TRUE(generate());
    EXPECT_TRUE(get_type1800_row(0).t1810.isEmpty());
    EXPECT_EQ(get_type1800_row(0).t1810_ref_EDP, 0);
}
