// The component list, the spare-parts list and the bill of materials by placement: which slots
// and layout symbols make rows, how rows of one component join, and the check-mode findings.
#include "analysis/check_log.h"
#include "formats/list_page_file.h"
#include "lists/component_list_fixture.h"
#include "lists/lista_components.h"
#include "lists/lista_rows.h"
#include "support/file_bytes.h"
#include "support/recorded_messages.h"

namespace
{

template <qint32 ListType> class ComponentListTest : public ComponentListFixture
{
protected:
    ComponentListTest()
        : ComponentListFixture(ListType)
    {
    }
};

using ListaComponentListTest = ComponentListTest<13>;
using ListaSparePartsTest = ComponentListTest<74>;
using ListaPlacementTest = ComponentListTest<75>;

} // namespace

TEST_F(ListaComponentListTest, TerminalsOfOneStripJoinAndBlackBoxesDoNot)
{
    const qint32 terminal = addComponent(QStringLiteral("Terminal"), 50, 1, m_euro, 0);
    const qint32 relay = addComponent(QStringLiteral("Relay"), 1000, 10, m_sek, m_acme);
    for (int k = 0; k < 10; ++k)
        addSymbol(142, { { terminal, 2 } }, QStringLiteral("X1"));
    addSymbol(10, { { relay, 1 } }, QStringLiteral("A1"));
    addSymbol(10, { { relay, 1 } }, QStringLiteral("A1"));
    // Slot 3 is empty: slot 4 does not count.
    addSymbol(10, { { relay, 1 }, { relay, 2 }, { 0, 0 }, { terminal, 7 } }, QStringLiteral("A2"));
    addLayoutSymbol(relay, true, false, 0);
    addLayoutSymbol(relay, true, false, 0);
    addLayoutSymbol(terminal, true, false, 3); // counted through its placed symbol

    ASSERT_TRUE(generate());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 6);
    ASSERT_EQ(listaTable().rowCount(), 6);
    QList<qint32> quantities;
    QStringList ids;
    for (int row = 0; row < 6; ++row) {
        quantities << get_type1300_row(row).t1310;
        ids << get_type1300_row(row).t1302;
    }
    EXPECT_EQ(quantities, (QList<qint32> { 20, 1, 1, 1, 2, 2 }));
    const QString layoutId = doc().projectSetting.layoutListnamn + QStringLiteral("3");
    EXPECT_EQ(ids, (QStringList { "X1", "A1", "A1", "A2", "A2", layoutId }));
    const type1300 strip = get_type1300_row(0);
    EXPECT_EQ(strip.t28, QStringLiteral("10.00 EUR"));
    EXPECT_EQ(strip.t1303_ref_EDP, m_drawing);
    const type1300 relayRow = get_type1300_row(1);
    EXPECT_EQ(relayRow.t27, QStringLiteral("1.50 EUR"));
    EXPECT_DOUBLE_EQ(relayRow.t27_real, 1.5);
    EXPECT_EQ(get_type1300_row(5).t28, QStringLiteral("3.00 EUR"));
}

TEST_F(ListaComponentListTest, CheckModeLogsABlackBoxWithoutComponentAndWritesNothing)
{
    logg_clear();
    addSymbol(10, {}, QStringLiteral("A9"));
    EXPECT_EQ(generate_lista(13, m_list, false, true, false, false), 13);
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 2300);
    EXPECT_FALSE(QFile::exists(lista_file_name(m_list, 13)));
    logg_clear();
}

TEST_F(ListaSparePartsTest, SumsSparesAndInstalledQuantitiesOfComponentsWithSpares)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0);
    addSymbol(10, { { relay, 1, 2 } });
    addSymbol(140, { { relay, 3, 0 }, { fuse, 5, 0 } }); // no spares: fuse gives no row
    addLayoutSymbol(relay, true, true);
    addLayoutSymbol(relay, true, false);
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 1);
    const type7400 row = get_type7400_row(0);
    EXPECT_EQ(row.komp_bibID, relay);
    EXPECT_EQ(row.t7400, 3); // 2 + one layout symbol
    EXPECT_EQ(row.t7401, 6); // 1 + 3 + two layout symbols
    EXPECT_EQ(row.t28, QStringLiteral("3.00 EUR"));
}

TEST_F(ListaPlacementTest, AComponentPlacedThreeTimesGivesOneHeadRowAndTwoPlacementRows)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0);
    addSymbol(10, { { fuse, 1, 0 } }, QStringLiteral("F1"));
    addSymbol(10, { { relay, 2, 1 } }, QStringLiteral("K3"));
    addSymbol(10, { { relay, 1, 0 } }, QStringLiteral("K1"));
    addSymbol(10, { { relay, 4, 0 }, { relay, 0, 5 } }, QStringLiteral("K2"));
    ASSERT_TRUE(generate());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 4);
    EXPECT_EQ(get_pageSummary(m_list).list_infoMisc, 2);
    ASSERT_EQ(listaTable().rowCount(), 4);
    struct Expected {
        qint32 kind, component, installed, spare, position;
        const char* id;
    };
    const Expected expected[] = {
        { kListaKindPlacementHead, relay, 7, 6, 1, "K1" },
        { kListaKindPlacementRow, relay, -1, 0, 1, "K2" },
        { kListaKindPlacementRow, relay, -1, 0, 1, "K3" },
        { kListaKindPlacementHead, fuse, 1, 0, 2, "F1" },
    };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const type7500 r = get_type7500_row(row);
        EXPECT_EQ(listaTable().key(1, row), expected[row].kind);
        EXPECT_EQ(r.komp_bibID, expected[row].component);
        EXPECT_EQ(r.t7500, expected[row].installed);
        EXPECT_EQ(r.t7501, expected[row].spare);
        EXPECT_EQ(listaTable().num(14, row), expected[row].position);
        EXPECT_EQ(r.t7504, QString::fromLatin1(expected[row].id));
    }
    // A placement row keeps its place but not the component's texts.
    EXPECT_TRUE(get_type7500_row(2).t11[0].isEmpty());
    EXPECT_EQ(get_type7500_row(0).t28, QStringLiteral("7.00 EUR"));
}
