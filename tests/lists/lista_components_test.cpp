// The component list, the spare-parts list and the bill of materials by placement: which slots
// and layout symbols make rows, how rows of one component join, and the check-mode findings.
#include "formats/list_page_file.h"
#include "lists/component_list_fixture.h"
#include "lists/lista_components.h"
#include "lists/lista_rows.h"
#include "model/check_log.h"
#include "model/open_page.h"
#include "support/file_bytes.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

namespace
{

// Places components in a small project, generates one of the lists 13, 74 or 75, and compares the
// rows left in the list table with the expected ones. The list type is a template argument, so one
// fixture serves the three lists under three test names. Symbols, layout symbols and page settings
// must be in place before the generation runs, since the rows are built from them. The check-mode
// tests call the generator directly and read its findings from a shared log, which they clear
// before and after use.
template <qint32 ListType> class ComponentListTest : public ComponentListFixture
{
protected:
    ComponentListTest()
        : ComponentListFixture(ListType)
    {
    }
    // Installation A1 with locations L1 and L2; the list page lies in A1, and on the drawing page
    // K1 in A1, K2 in A1 at L2, both with a relay.
    void placeInInstallationA1()
    {
        // The row number returned for A1 goes into the list page and into both symbols. Because
        // they refer to the same row, the designations can leave the installation out.
        instSummary a1;
        a1.aktiv = true;
        a1.installation = QStringLiteral("A1");
        const int inst = add_instSummary(a1);
        // The row numbers are not kept: K2 refers to L2 below by the literal 2, so L2 has to stay
        // the second location added. K1's reference 0 stands for no location.
        for (const char* name : { "L1", "L2" }) {
            locSummary l;
            l.aktiv = true;
            l.location = QString::fromLatin1(name);
            add_locSummary(l);
        }
        // The record is a local copy, so the installation reaches the project through
        // put_pageSummary, not through the assignment alone.
        pageSummary list = get_pageSummary(m_list);
        list.inst_Ref = inst;
        put_pageSummary(m_list, list, false);
        const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
        for (const auto& [id, loc] : { std::pair { "K1", 0 }, std::pair { "K2", 2 } }) {
            const int row = addSymbol(10, { { relay, 1, 0 } }, QString::fromLatin1(id));
            pageSymbol_Memory s = get_pageSymbol_Memory(row);
            s.inst_Ref = inst;
            s.loc_Ref = loc;
            put_pageSymbol_Memory(row, s);
        }
    }
    // The designation column of every generated row.
    static QStringList designations()
    {
        // Meant for the lists 13 and 75: any list type other than 13 is read as a type7500 row, so
        // a test of list 74 must not use this helper.
        QStringList all;
        for (int row = 0; row < listaTable().rowCount(); ++row)
            all << (ListType == 13 ? get_type1300_row(row).t1305 : get_type7500_row(row).t7507);
        return all;
    }
};

using ListaComponentListTest = ComponentListTest<13>;
using ListaSparePartsTest = ComponentListTest<74>;
using ListaPlacementTest = ComponentListTest<75>;

} // namespace

TEST_F(ListaComponentListTest, DesignationsLeaveOutWhatTheListPageShares)
{
    this->placeInInstallationA1();
    ASSERT_TRUE(generate());
    // The list page's installation is left out, another location is written.
    EXPECT_EQ(designations(), (QStringList { "-K1", "+L2-K2" }));
}

TEST_F(ListaPlacementTest, DesignationsLeaveOutWhatTheListPageShares)
{
    // K1 is placed first, yet "+L2-K2" is expected on top: by character code '+' (43) comes before
    // '-' (45). List 13 keeps the order of placement for the same symbols.
    this->placeInInstallationA1();
    ASSERT_TRUE(generate());
    // The placements in the order of their designations.
    EXPECT_EQ(designations(), (QStringList { "+L2-K2", "-K1" }));
}

TEST_F(ListaComponentListTest, TerminalsOfOneStripJoinAndBlackBoxesDoNot)
{
    // A price of 50 for 1 is 0.50 EUR apiece. The relay is priced for 10 pieces in another
    // currency, so its row also tests the conversion to euros.
    const qint32 terminal = addComponent(QStringLiteral("Terminal"), 50, 1, m_euro, 0);
    const qint32 relay = addComponent(QStringLiteral("Relay"), 1000, 10, m_sek, m_acme);
    // Ten symbols of type 142 with the same ID and 2 terminals each must end as a single row of 10
    // x 2 = 20.
    for (int k = 0; k < 10; ++k)
        addSymbol(142, { { terminal, 2 } }, QStringLiteral("X1"));
    // Same ID and same component twice, but on symbols of type 10: these must stay two rows of 1
    // and not become one row of 2.
    addSymbol(10, { { relay, 1 } }, QStringLiteral("A1"));
    addSymbol(10, { { relay, 1 } }, QStringLiteral("A1"));
    // Slot 3 is empty: slot 4 does not count.
    addSymbol(10, { { relay, 1 }, { relay, 2 }, { 0, 0 }, { terminal, 7 } }, QStringLiteral("A2"));
    // The two relay layout symbols join into one row of quantity 2, whose total is 2 x 1.50 = 3.00
    // EUR.
    addLayoutSymbol(relay, true, false, 0);
    addLayoutSymbol(relay, true, false, 0);
    addLayoutSymbol(terminal, true, false, 3); // counted through its placed symbol

    ASSERT_TRUE(generate());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 6);
    // An ASSERT, because the loop below reads the rows 0 to 5 and must not run on a shorter table.
    ASSERT_EQ(listaTable().rowCount(), 6);
    QList<qint32> quantities;
    QStringList ids;
    for (int row = 0; row < 6; ++row) {
        quantities << get_type1300_row(row).t1310;
        ids << get_type1300_row(row).t1302;
    }
    // In order: 20 for the strip, 1 and 1 for the two boxes A1, 1 and 2 for the two relay slots of
    // A2, which are not summed to 3, and 2 for the layout symbols.
    EXPECT_EQ(quantities, (QList<qint32> { 20, 1, 1, 1, 2, 2 }));
    const QString layoutId = doc().projectSetting.layoutListnamn + QStringLiteral("3");
    EXPECT_EQ(ids, (QStringList { "X1", "A1", "A1", "A2", "A2", layoutId }));
    // The total is 20 terminals x 0.50 = 10.00 EUR, and the joined row still refers to the drawing
    // page its symbols lie on.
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
    // The log outlives a single test, and the exact count of findings below holds only if it
    // starts empty.
    logg_clear();
    addSymbol(10, {}, QStringLiteral("A9"));
    // The fourth argument turns check mode on. The call still returns the list type, as a normal
    // generation does, so the missing file below is what shows that nothing was written.
    EXPECT_EQ(generate_lista(13, m_list, false, true, false, false), 13);
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 2300);
    EXPECT_FALSE(QFile::exists(lista_file_name(m_list, 13)));
    logg_clear();
}

// The spare-parts list names the symbols without spares, the bill of materials those without an
// installed component, each in its own words; a list checked twice writes no line twice.
TEST_F(ListaComponentListTest, CheckModeNamesWhatEachListMissesOnceEach)
{
    // A slot is given as component, installed quantity and spare quantity, so { relay, 0, 2 } has
    // spares alone and { relay, 1, 0 } has an installed relay alone.
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    addSymbol(140, {}, QStringLiteral("S1")); // nothing at all
    addSymbol(140, { { relay, 0, 2 } }, QStringLiteral("S2")); // spares only
    addSymbol(140, { { relay, 1, 0 } }, QStringLiteral("S3")); // installed only
    const int spares = addTestPage({ 0, 0, 0, 4, 74 });
    const int bill = addTestPage({ 0, 0, 0, 5, 75 });
    // The wording of the findings is compared at the end, so the shipped language file is loaded
    // for the runs. Both settings are global and are put back right after the loop, which uses
    // EXPECT so that a failure cannot skip the restoring.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    logg_clear();
    for (const auto& [type, page] :
        { std::pair { 74, spares }, std::pair { 75, bill }, std::pair { 74, spares } })
        EXPECT_EQ(generate_lista(type, page, false, true, false, false), type);
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
    struct Expected {
        qint32 code;
        const char* symbol;
    };
    // List 74 reports S1 and S3, then list 75 reports S1 and S2. The second run of list 74 must
    // add nothing, or there would be six findings. S1 therefore stands at the indexes 0 and 2,
    // whose texts are compared below from the fourth word on.
    const Expected expected[] = { { 2302, "S1" }, { 2302, "S3" }, { 2303, "S1" }, { 2303, "S2" } };
    ASSERT_EQ(logg_findings().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CheckFinding& f = logg_findings()[i];
        EXPECT_EQ(f.code, expected[i].code) << i;
        EXPECT_TRUE(f.message.contains(QLatin1String(expected[i].symbol))) << f.message.toStdString();
    }
    // The two lists say different things about S1.
    EXPECT_NE(logg_findings()[0].message.section(QLatin1Char(' '), 3),
        logg_findings()[2].message.section(QLatin1Char(' '), 3));
    logg_clear();
}

TEST_F(ListaSparePartsTest, SumsSparesAndInstalledQuantitiesOfComponentsWithSpares)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0);
    // The relay's spares here make it a row of the list. Once it has one, its installed quantities
    // count from symbols without spares too, such as the 3 on the next symbol.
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
    // The total follows the spare quantity, 3 x 1.00 EUR, and not the 6 installed.
    EXPECT_EQ(row.t28, QStringLiteral("3.00 EUR"));
}

TEST_F(ListaPlacementTest, AComponentPlacedThreeTimesGivesOneHeadRowAndTwoPlacementRows)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0);
    addSymbol(10, { { fuse, 1, 0 } }, QStringLiteral("F1"));
    addSymbol(10, { { relay, 2, 1 } }, QStringLiteral("K3"));
    addSymbol(10, { { relay, 1, 0 } }, QStringLiteral("K1"));
    // Two slots with the same relay on one symbol make one placement: K2 gets a single row, while
    // its 4 installed and 5 spare both go into the sums of the head row.
    addSymbol(10, { { relay, 4, 0 }, { relay, 0, 5 } }, QStringLiteral("K2"));
    ASSERT_TRUE(generate());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 4);
    // Four rows in all but two components, the relay and the fuse: this field matches the number
    // of head rows.
    EXPECT_EQ(get_pageSummary(m_list).list_infoMisc, 2);
    ASSERT_EQ(listaTable().rowCount(), 4);
    struct Expected {
        qint32 kind, component, installed, spare, position;
        const char* id;
    };
    // The head row sums all placements: 2 + 1 + 4 = 7 installed and 1 + 5 = 6 spare. It carries
    // K1, the first designation in order, although K3 was placed before it. Placement rows hold -1
    // and 0 in place of quantities and share the position number of their head row.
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

// The page's own keys order the components (their head rows), and each component keeps its
// placement rows below it and its position number in the new order.
TEST_F(ListaPlacementTest, ThePagesSortKeysOrderTheComponentsWithTheirPlacements)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0);
    addSymbol(10, { { relay, 1, 0 } }, QStringLiteral("K1"));
    addSymbol(10, { { relay, 1, 0 } }, QStringLiteral("K2"));
    addSymbol(10, { { fuse, 1, 0 } }, QStringLiteral("F1"));
    // The key must be stored before the generation. It puts "Fuse" before "Relay", so the fuse
    // placed last gets position 1 and the relay's two rows both get position 2.
    pageSummary page = get_pageSummary(m_list);
    page.lista_Sort_1 = 1; // the component's description
    put_pageSummary(m_list, page, false);
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 3);
    QStringList got;
    for (int row = 0; row < 3; ++row)
        got << QStringLiteral("%1 %2 %3")
                   .arg(get_type7500_row(row).t7504)
                   .arg(listaTable().key(1, row))
                   .arg(listaTable().num(14, row));
    EXPECT_EQ(got, (QStringList { "F1 75001 1", "K1 75001 2", "K2 75002 2" }));
}

// Rows that stand out of order (placement rows above their component's head row) are put in
// order again without page keys: the head rows in their order, each followed by its own rows.
TEST_F(ListaPlacementTest, SortingAgainWithoutKeysPutsEachComponentsRowsBelowItsHeadRow)
{
    struct Row {
        qint32 component, installed;
        const char* id;
    };
    // An installed quantity of -1 marks a placement row. F1 and K1 are the head rows, and K2
    // stands above its own head row K1. After sorting, F2 follows F1, and K2 and K3 follow K1 in
    // the order they had.
    const Row rows[] = { { 2, -1, "K2" }, { 1, 1, "F1" }, { 2, 3, "K1" }, { 1, -1, "F2" }, { 2, -1, "K3" } };
    for (const Row& r : rows) {
        type7500 row;
        row.komp_bibID = r.component;
        row.t7500 = r.installed;
        row.t7504 = QString::fromLatin1(r.id);
        append_type7500_row(row);
    }
    // The rows were appended by hand, so the table has to be declared as list 75 of this page
    // before it is sorted.
    set_lista_loaded(m_list, 75);
    ASSERT_TRUE(resort_lista75(m_list, false));
    QStringList got;
    for (int row = 0; row < listaTable().rowCount(); ++row)
        got << QStringLiteral("%1 %2").arg(get_type7500_row(row).t7504).arg(listaTable().num(14, row));
    EXPECT_EQ(got.join(QStringLiteral(", ")).toStdString(), "F1 1, F2 1, K1 2, K2 2, K3 2");
}

TEST_F(ListaComponentListTest, ACancelledComponentListKeepsThePreviousFileOfEachType)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    addSymbol(10, { { relay, 1, 1 } });
    // The project grows with each round, so the file and the count to compare with are taken anew
    // for each type.
    for (const qint32 type : { 13, 74, 75 }) {
        SCOPED_TRACE(type);
        const int page = type == 13 ? m_list : addTestPage({ 0, 0, 0, 10 + type, type });
        ASSERT_EQ(generate_lista(type, page, false, false, false, false), type);
        const QByteArray before = readAll(lista_file_name(page, type));
        // Without this, two missing files would compare equal and the test would pass with nothing
        // kept.
        ASSERT_FALSE(before.isEmpty());
        const qint32 countBefore = get_pageSummary(page).lista_Antal;
        // This symbol would change the result if the generation went through. List 74 would still
        // have one row, with a higher quantity, so there the file's bytes tell the difference and
        // the row count does not.
        addSymbol(10, { { relay, 2, 1 } });

        CancellingWindow window;
        utskriftProgress().installWindow(&window);
        ScopedMessageWindows messages;
        EXPECT_EQ(generate_lista_outcome(type, page, false, false, false, true), ListaOutcome::cancelled);
        // The window is local to the loop body, so it must be taken out before it is destroyed, or
        // the progress service would keep a dangling pointer.
        utskriftProgress().installWindow(nullptr);
        EXPECT_EQ(readAll(lista_file_name(page, type)), before);
        EXPECT_EQ(get_pageSummary(page).lista_Antal, countBefore);
    }
}

TEST_F(ListaPlacementTest, ATemplateWithoutPlacementCellsPagesTheHeadRowsAlone)
{
    // Each of the three components is placed twice, which gives three head rows and three
    // placement rows.
    for (int c = 0; c < 3; ++c) {
        const qint32 component = addComponent(QStringLiteral("C%1").arg(c), 100, 1, m_euro, 0);
        addSymbol(10, { { component, 1, 0 } });
        addSymbol(10, { { component, 1, 0 } });
    }
    ASSERT_TRUE(generate());
    ASSERT_EQ(listaTable().rowCount(), 6);
    // With two lines to a sheet, head rows alone give C0 and C1 on the first sheet and C2 on the
    // second. Placement rows counted along would push C1 and C2 to later lines.
    pageSetting_Memory& p = doc().pageSetting;
    p.ref_nuSida = m_list;
    p.listRaderMax = 2;
    p.listRaderPosPlus = 500;
    OpenPageState& open = doc().openPage;
    textRecord cell;
    cell.typ = 7513; // the order number
    for (const auto& [sheet, names] :
        { std::pair { 0, QStringList { "C0", "C1" } }, std::pair { 1, QStringList { "C2" } } }) {
        SCOPED_TRACE(sheet);
        // Index 0 holds the template cell and the filled cells are appended from index 1.
        // Resetting textNasta for each sheet makes the second fill overwrite the first.
        open.e_txt[0] = cell;
        open.textStart = 1;
        open.textNasta = 1;
        ASSERT_TRUE(fill_lista75_page(sheet));
        QStringList shown;
        for (int i = 1; i < open.textNasta; ++i)
            shown << open.e_txt[i].Text[0];
        EXPECT_EQ(shown, names);
    }
    // With a placement cell every row is listed.
    cell.typ = 7504;
    open.e_txt[0] = cell;
    open.textNasta = 1;
    ASSERT_TRUE(fill_lista75_page(0));
    // The next free index is 3: one template cell and the two lines that fit on the sheet.
    EXPECT_EQ(open.textNasta, 3);
}
