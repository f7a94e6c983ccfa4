// The connection and terminal lists on small circuits built here row by row: which connections
// they list and in which order, walks through connection graphics and cross references that
// loop, and the texts of their field codes.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_objects_fixture.h"
#include "formats/list_page_file.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill.h"
#include "lists/lista_generate.h"
#include "lists/lista_rows.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/project_tree.h"
#include "support/cancelling_window.h"
#include "support/circuit_rows.h"
#include "support/page_rows.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Builds tiny circuits row by row, generates the connection list (type 10) or the terminal list
// (type 16) from them, and checks the rows read back from the list file. Symbols get consecutive
// logic rows, which the tests join directly or through connection graphics and cross references.
// Some tests instead call the walk, the cell texts or the page filler directly. The circuits live
// in the global project document, so it is cleared before and after each test, and a circuit must
// be complete before the list is generated.
constexpr qint32 kProject = 4242;
// Direction codes of logic rows. Down is 122 and is written as a literal where the junction needs
// it.
constexpr qint32 kUp = 120, kRight = 121, kLeft = 123;

// Each test starts with two drawing pages, one connection list page and one terminal list page,
// and with a temporary folder as its library. The list pages are generated by the tests
// themselves.
class ListaConnectionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables are global, so rows left by an earlier test would shift the row numbers and
        // add wires to the lists.
        reset();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        add_project_header_rows(kProject);
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        // The fourth number sets the pages apart and the last is the page type: 1 for the two
        // drawing pages, 10 and 16 for the lists. generate() passes that type on when it reads the
        // file.
        m_page = addTestPage({ 0, 0, 0, 1, 1 });
        m_page2 = addTestPage({ 0, 0, 0, 2, 1 });
        m_connections = addTestPage({ 0, 0, 0, 3, 10 });
        m_terminals = addTestPage({ 0, 0, 0, 4, 16 });
    }
    void TearDown() override { reset(); }
    // Clears the project tree, the project's rows, the list tables and the settings. Settings a
    // test changes in the project document are therefore gone after it, and have to be made after
    // SetUp.
    static void reset()
    {
        clear_projektMMTree();
        clear_project_lists();
        listaTables() = ListaTables {};
        doc().projectSetting = {};
        doc().pageSetting = {};
    }

    // A placed symbol with one logic row per direction given; its pageSymbol_Memory row.
    int symbol(const QString& id, int typ, int x, std::initializer_list<int> directions, int page = 0)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.symbolID = id;
        // Page 0 means the first drawing page, so a test names a page only when the symbol lies
        // elsewhere.
        s.page_Ref = page ? page : m_page;
        s.x1 = x;
        s.y1 = 1000;
        const int row = add_pageSymbol_Memory(s);
        int group = 1;
        // The row count before adding is the index of the first logic row to come. The rows of one
        // symbol must follow each other without a gap, because logicOf() finds them by offset from
        // here.
        s.logicStart = familyRowCount<pageLogic>();
        for (const int d : directions) {
            // The group number doubles as the connection's name, so the first connection is called
            // "1" and the second "2", as the lists later show in t1011.
            add_pageLogic(logicRecord(row, d, group, 0, QString::number(group)));
            ++group;
        }
        // The symbol is written a second time: its logic rows need its row number, while their
        // start and number are known only after they are added.
        s.connections = int(directions.size());
        put_pageSymbol_Memory(row, s);
        return row;
    }
    static int logicOf(int symbolRow, int connection)
    {
        // Connections count from 1: with logicStart 10, connection 2 is row 11. The number is not
        // checked against the symbol, so it must not exceed the directions given to symbol().
        return get_pageSymbol_Memory(symbolRow).logicStart + connection - 1;
    }
    // A straight-through connection graphic (kind 32) whose two rows join a and b.
    int passThrough(int a, int b)
    {
        const int g = add_pageConnection(connectionRecord(m_page, 32, 500, 500));
        // The two rows refer to each other. The second can name the first when it is created, but
        // the first has to be written again once the second exists.
        const int r1 = add_pageLogic(logicRecord(g, kLeft, 99999));
        const int r2 = add_pageLogic(logicRecord(g, kRight, 99999, r1));
        pageLogic l1 = get_pageLogic(r1);
        l1.info_RefID = r2;
        put_pageLogic(r1, l1);
        // A 0 leaves that end open, which the loop test uses to join the graphics by hand.
        if (a)
            connectLogicRows(a, r1);
        if (b)
            connectLogicRows(r2, b);
        // Returns the left row; a caller reaches the right one through its info_RefID.
        return r1;
    }
    // K1's wire enters a T junction (kind 36: up, right, down) at its feed end; the through way
    // leads up to K2 and the branch right to K3. The logic rows of K1's wire and of the through
    // way, then those of the branch.
    struct Junction {
        std::vector<int> through, branch;
    };
    Junction junctionToK2AndK3()
    {
        const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kUp });
        const int k2 = symbol(QStringLiteral("K2"), 140, 2000, { kUp });
        const int k3 = symbol(QStringLiteral("K3"), 140, 3000, { kLeft });
        const int g = add_pageConnection(connectionRecord(m_page, 36, 2000, 3000));
        const int up = add_pageLogic(logicRecord(g, kUp, 99999));
        const int right = add_pageLogic(logicRecord(g, kRight, 99999));
        const int down = add_pageLogic(logicRecord(g, 122, 99999));
        // K1 feeds the junction from below, which makes up the straight way to K2 and right the
        // branch to K3.
        connectLogicRows(logicOf(k1, 1), down);
        connectLogicRows(up, logicOf(k2, 1));
        connectLogicRows(right, logicOf(k3, 1));
        // The rows are listed in the order a walk from K1 meets them, so a test can link a wire
        // name to the through way alone or to the whole potential.
        return { { logicOf(k1, 1), down, up, logicOf(k2, 1) }, { right, logicOf(k3, 1) } };
    }
    // Generates the list of a page and returns its rows as they stand in the file. The table is
    // emptied before the file is read, so rows left there by the generation cannot hide a file
    // that was written wrongly or not at all.
    std::vector<type1000> generate(int page)
    {
        // Messages raised during the generation are recorded here and copied to m_errors, since
        // the recorder ends with this call.
        ScopedMessageWindows messages;
        // Type 0 is passed for both kinds of list page, so the page's own type decides what is
        // generated. EXPECT is used because an ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_GT(generate_lista(0, page, false, false, false, false), 0);
        m_errors = messages.errors;
        qint32 magic = 0;
        clear_listaTable();
        const int n = read_lista_file(page, get_pageSummary(page).typ, magic);
        std::vector<type1000> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(get_type1000_row(i));
        return rows;
    }

    QTemporaryDir m_dir;
    int m_page = 0, m_page2 = 0, m_connections = 0, m_terminals = 0;
    QList<int> m_errors;
};

} // namespace

TEST_F(ListaConnectionsTest, ListsAWireOnceWithTheRightPointingEndFirst)
{
    // Walked from K1 (pointing left) first: the row is turned so that K2 (pointing right) leads.
    const int k1 = symbol(QStringLiteral("K1"), 140, 4000, { kLeft });
    const int k2 = symbol(QStringLiteral("K2"), 140, 1000, { kRight });
    connectLogicRows(logicOf(k1, 1), logicOf(k2, 1));
    const std::vector<type1000> rows = generate(m_connections);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].t1010, QStringLiteral("K2"));
    EXPECT_EQ(rows[0].t1020, QStringLiteral("K1"));
    // Direction and coordinates have to turn together with the IDs: x 1000 belongs to K2 and must
    // end on the first side, K1's 4000 on the second.
    EXPECT_EQ(rows[0].t1010_anslutTyp, kRight);
    EXPECT_EQ(rows[0].t1012_x, 1000);
    EXPECT_EQ(rows[0].t1022_x, 4000);
    EXPECT_EQ(get_pageSummary(m_connections).lista_Antal, 1);
}

TEST_F(ListaConnectionsTest, EachPairOfConnectionsIsListedOnce)
{
    // K1 has two connections wired to K2's two: two rows, each found from K1 and suppressed
    // when met again from K2.
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight, kRight });
    const int k2 = symbol(QStringLiteral("K2"), 140, 3000, { kLeft, kLeft });
    connectLogicRows(logicOf(k1, 1), logicOf(k2, 1));
    connectLogicRows(logicOf(k1, 2), logicOf(k2, 2));
    const std::vector<type1000> rows = generate(m_connections);
    ASSERT_EQ(rows.size(), 2u);
    // The rows follow K1's connections, named "1" and "2" by symbol().
    EXPECT_EQ(rows[0].t1011, QStringLiteral("1"));
    EXPECT_EQ(rows[1].t1011, QStringLiteral("2"));
}

TEST_F(ListaConnectionsTest, TheTerminalListKeepsEveryEndWithTheTerminalFirst)
{
    // X1 points left, so the connection list would turn this wire round. The terminal list must
    // not: it gives X1-X2 from the first terminal and X2-X1 from the second.
    const int x1 = symbol(QStringLiteral("X1"), 142, 4000, { kLeft });
    const int x2 = symbol(QStringLiteral("X2"), 142, 1000, { kRight });
    connectLogicRows(logicOf(x1, 1), logicOf(x2, 1));
    const std::vector<type1000> rows = generate(m_terminals);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].t1010, QStringLiteral("X1"));
    EXPECT_EQ(rows[0].t1020, QStringLiteral("X2"));
    EXPECT_EQ(rows[1].t1010, QStringLiteral("X2"));
    // The connection list lists the same wire once.
    EXPECT_EQ(generate(m_connections).size(), 1u);
}

TEST_F(ListaConnectionsTest, WalksThroughAConnectionGraphicAndEndsOnALoopOfThem)
{
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight });
    const int k2 = symbol(QStringLiteral("K2"), 140, 3000, { kLeft });
    // The graphic itself must not appear as an end: the walk goes in at its left row, out at its
    // right row and gives the one row from K1 to K2.
    passThrough(logicOf(k1, 1), logicOf(k2, 1));
    EXPECT_EQ(generate(m_connections).size(), 1u);

    // K3's wire enters two graphics that lead into each other: the walk must stop.
    const int k3 = symbol(QStringLiteral("K3"), 140, 5000, { kRight });
    const int a = passThrough(logicOf(k3, 1), 0);
    const int b = passThrough(0, 0);
    // Each graphic's right row is joined to the other's left row, so a walk that comes in from K3
    // goes round without ever meeting a symbol.
    connectLogicRows(get_pageLogic(a).info_RefID, b);
    connectLogicRows(get_pageLogic(b).info_RefID, a);
    const std::vector<type1000> rows = generate(m_connections);
    // The one row is still K1 to K2. K3's wire has no end and adds nothing, but it does not spoil
    // the rest of the list either.
    EXPECT_EQ(rows.size(), 1u);
    ScopedMessageWindows messages;
    help1000 end;
    // The walk is started on its own here to see how it ends: no end is found and error 212 is
    // reported once, not once for every turn of the loop.
    follow_logic_to_endpoint(logicOf(k3, 1), false, false, m_connections, 0, end);
    EXPECT_FALSE(end.hittat);
    EXPECT_EQ(messages.errors, QList<int> { 212 });
}

TEST_F(ListaConnectionsTest, ALoopOfCrossReferencesEndsWithItsMessageOrLogEntry)
{
    // K1's wire reaches cross reference A, which leads to B, which leads back to A.
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight });
    crossRefSymbol c = crossRefRecord(m_page);
    // Both cross references are added before their logic rows, because each row names the opposite
    // one. Their logicStart is filled in afterwards.
    const int crossA = add_crossRefSymbol(c);
    const int crossB = add_crossRefSymbol(c);
    const int a = add_pageLogic(logicRecord(crossA, kLeft, 99998, crossB));
    const int b = add_pageLogic(logicRecord(crossB, kLeft, 99998, crossA));
    connectLogicRows(logicOf(k1, 1), a);
    c.logicStart = b;
    put_crossRefSymbol(crossA, c);
    // This row is where crossB starts, and its connection leads to b. The circle is then: a names
    // crossB, crossB starts at this row, this row leads to b, b names crossA, crossA starts at b,
    // and b is connected to a.
    pageLogic toA = logicRecord(0, kRight, 99999);
    toA.connectionRef = b;
    c.logicStart = add_pageLogic(toA);
    put_crossRefSymbol(crossB, c);
    pageLogic lb = get_pageLogic(b);
    // Only b's side of the connection is set, so a keeps its link to K1's wire and the loop can
    // still be entered from there.
    lb.connectionRef = a;
    put_pageLogic(b, lb);

    EXPECT_TRUE(generate(m_connections).empty());
    {
        // The recorder lives in this block alone, so the message of the first walk is kept apart
        // from the second walk, which reports to the log.
        ScopedMessageWindows messages;
        help1000 end;
        follow_logic_to_endpoint(logicOf(k1, 1), false, false, m_connections, 0, end);
        EXPECT_FALSE(end.hittat);
        ASSERT_EQ(messages.errors.size(), 1);
        EXPECT_EQ(messages.errors[0], 212);
    }
    logg_clear();
    help1000 end;
    // With the third argument true the same loop becomes a finding with code 1102 in the check
    // log, where the walk above raised message 212.
    follow_logic_to_endpoint(logicOf(k1, 1), false, true, m_connections, 0, end);
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 1102);
}

TEST_F(ListaConnectionsTest, AnEndOutsideTheListPagesInstallationIsNotListed)
{
    // The lambda is called on the spot to build the record. A1 is the first installation added,
    // which is why K2 and the scoped list page refer to it as 1.
    add_instSummary([] {
        instSummary i;
        i.aktiv = true;
        i.installation = QStringLiteral("A1");
        return i;
    }());
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight });
    const int k2 = symbol(QStringLiteral("K2"), 140, 3000, { kLeft });
    pageSymbol_Memory s = get_pageSymbol_Memory(k2);
    s.inst_Ref = 1;
    put_pageSymbol_Memory(k2, s);
    connectLogicRows(logicOf(k1, 1), logicOf(k2, 1));
    pageSummary list = get_pageSummary(m_connections);
    // Installation and location 0 set no limit, so this page lists the wire although its ends lie
    // in different installations. The same wire must vanish from the page limited to A1.
    list.inst_Ref = 0;
    list.loc_Ref = 0;
    put_pageSummary(m_connections, list, false);
    EXPECT_EQ(generate(m_connections).size(), 1u);
    const int scoped = addTestPage({ 1, 0, 0, 5, 10 });
    // Only K2 lies in installation A1: the walk from K2 reaches K1, which lies outside.
    EXPECT_TRUE(generate(scoped).empty());
}

TEST_F(ListaConnectionsTest, EveryFieldCodeShowsItsText)
{
    projectSetting_Memory& ps = doc().projectSetting;
    // The signs are put in front of the parts by the composed codes, such as 1013 and 1023, so
    // four different signs show which part each belongs to.
    ps.sign_inst = QStringLiteral("=");
    ps.sign_loc = QStringLiteral("+");
    ps.sign_sID = QStringLiteral("-");
    ps.sign_term = QStringLiteral(":");
    // Translation slot 1 is in use. Of the three translated fields only t1035 has a text there;
    // the other two have slot 0 filled, to test what an empty slot shows.
    ps.useTranslation = 1;
    type1000 r;
    r.t1010 = QStringLiteral("K1");
    r.t1011 = QStringLiteral("13");
    r.t1012 = QStringLiteral("1.A");
    r.t1014 = QStringLiteral("A1");
    r.t1016 = QStringLiteral("-K1:13");
    r.t1018 = QStringLiteral("-K1");
    r.t1020 = QStringLiteral("X2");
    r.t1021 = QStringLiteral("4");
    r.t1022 = QStringLiteral("2.B");
    r.t1024 = QStringLiteral("B1");
    r.t1025 = QStringLiteral("L2");
    r.t1026 = QStringLiteral("-X2:4");
    r.t1028 = QStringLiteral("-X2");
    r.t1030 = QStringLiteral("W7");
    r.t1031 = QStringLiteral("H07V");
    r.t1032 = QStringLiteral("t32");
    r.t1033 = QStringLiteral("t33");
    r.t1034 = QStringLiteral("t34");
    r.t1035[0] = QStringLiteral("maker");
    r.t1035[1] = QStringLiteral("tillverkare");
    r.t1036[0] = QStringLiteral("supplier");
    r.t1037 = 25;
    r.t1038 = QStringLiteral("1.5");
    r.t1039[0] = QStringLiteral("comment");
    r.t1040 = QStringLiteral("t40");
    r.t1041 = QStringLiteral("100");
    r.t1042 = QStringLiteral("12.5");
    r.t1043 = QStringLiteral("10");
    r.t1044 = QStringLiteral("EUR");
    r.t1045 = QStringLiteral("EUR, Euro");
    r.t1046 = QStringLiteral("0.11 EUR");
    r.t1047 = QStringLiteral("0.28 EUR");
    r.t1048 = QStringLiteral("t48");
    r.t1049 = QStringLiteral("mm2");
    r.t1050 = QStringLiteral("3.2 mm");
    // The decimal sign follows the machine's locale, so the expected numbers are built with it
    // instead of a fixed point.
    const QString decimal = QString(QLocale().decimalPoint());
    const QString missing = select_missing_translation(QStringLiteral("comment"));
    struct Case {
        qint32 code;
        QString text;
    };
    // In 1013 the location is empty and its sign goes with it, giving "=A1-K1:13", while 1023 has
    // one and shows "+L2". The length 25 is in tenths and shows as 2.5, and 1038 adds the unit
    // from t1049 to the area. An empty slot leaves 1036 blank but gives 1039 the text for a
    // missing translation.
    const Case cases[] = {
        { 1010, "K1" },
        { 1011, "13" },
        { 1012, "1.A" },
        { 1013, "=A1-K1:13" },
        { 1014, "A1" },
        { 1015, "" },
        { 1016, "-K1:13" },
        { 1017, "=A1-K1" },
        { 1018, "-K1" },
        { 1019, "" },
        { 1020, "X2" },
        { 1021, "4" },
        { 1022, "2.B" },
        { 1023, "=B1+L2-X2:4" },
        { 1024, "B1" },
        { 1025, "L2" },
        { 1026, "-X2:4" },
        { 1027, "=B1+L2-X2" },
        { 1028, "-X2" },
        { 1029, "" },
        { 1030, "W7" },
        { 1031, "H07V" },
        { 1032, "t32" },
        { 1033, "t33" },
        { 1034, "t34" },
        { 1035, "tillverkare" },
        { 1036, "" }, // the slot in use is empty: no fallback
        { 1037, "2" + decimal + "5" },
        { 1038, "1.5mm2" },
        { 1039, missing },
        { 1040, "t40" },
        { 1041, "100" },
        { 1042, "12.5" },
        { 1043, "10" },
        { 1044, "EUR" },
        { 1045, "EUR, Euro" },
        { 1046, "0.11 EUR" },
        { 1047, "0.28 EUR" },
        { 1048, "t48" },
        { 1049, "mm2" },
        { 1050, "3.2 mm" },
        { 1051, "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lista10_cellText(c.code, r), c.text) << c.code;
        // The terminal list has the same fields 600 higher, so 1010 becomes 1610 and the same
        // table of cases serves both lists.
        EXPECT_EQ(lista16_cellText(c.code + 600, r), c.text) << c.code + 600;
    }
    // A code of the connection list means nothing to the terminal list and gives an empty text, so
    // a cell of the wrong list stays blank.
    EXPECT_EQ(lista16_cellText(1010, r), QString());
    // An empty symbol ID still gets its sign; a length of 0 or below shows nothing.
    type1000 empty;
    EXPECT_EQ(lista10_cellText(1017, empty), QStringLiteral("-"));
    empty.t1037 = -5;
    EXPECT_EQ(lista10_cellText(1037, empty), QString());
}

TEST_F(ListaConnectionsTest, ACancelledGenerationKeepsThePreviousList)
{
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight });
    // K2 gets a second connection that stays free at first, for the wire added after the first
    // generation.
    const int k2 = symbol(QStringLiteral("K2"), 140, 3000, { kLeft, kLeft });
    connectLogicRows(logicOf(k1, 1), logicOf(k2, 1));
    ASSERT_EQ(generate(m_connections).size(), 1u);
    const int k3 = symbol(QStringLiteral("K3"), 140, 5000, { kRight });
    // A completed generation would now give two rows, so a count of 1 at the end proves that the
    // old list was kept.
    connectLogicRows(logicOf(k3, 1), logicOf(k2, 2));
    CancellingWindow window;
    utskriftProgress().installWindow(&window);
    ScopedMessageWindows messages;
    EXPECT_EQ(generate_lista_outcome(10, m_connections, false, false, false, true), ListaOutcome::cancelled);
    // Taken out before the local window is destroyed, so that no pointer to it remains in the
    // progress service.
    utskriftProgress().installWindow(nullptr);
    EXPECT_EQ(messages.errors, QList<int> { 957 });
    EXPECT_EQ(get_pageSummary(m_connections).lista_Antal, 1);
    // The table is emptied so that the count below comes from the file. The page's own count and
    // the file must both still describe the old list.
    clear_listaTable();
    qint32 magic = 0;
    EXPECT_EQ(read_lista_file(m_connections, 10, magic), 1);
}

TEST_F(ListaConnectionsTest, AJunctionGivesOneRowPerEndOnEachBranch)
{
    junctionToK2AndK3();
    const std::vector<type1000> rows = generate(m_connections);
    QStringList pairs;
    for (const type1000& r : rows)
        pairs << r.t1010 + QLatin1Char('-') + r.t1020;
    // Both rows start at K1, the through way before the branch. The two far ends K2 and K3 are not
    // paired with each other, although the junction joins them.
    EXPECT_EQ(pairs, QStringList({ QStringLiteral("K1-K2"), QStringLiteral("K1-K3") }));
}

// The wire column names the wire name met on the way. Where wire names mark potentials it is the
// one on the starting connection, for every end; otherwise the one on the wire the walk follows,
// through the junction: its branch is a wire of its own, which shows its own name or none.
TEST_F(ListaConnectionsTest, TheWireColumnNamesTheWiresNameOrThePotentialsOverAJunction)
{
    const struct Case {
        const char* name;
        bool potentials;
        QStringList wires; // of the rows K1-K2 (through) and K1-K3 (branch)
    } cases[] = {
        { "a wire name marks its wire", false, { QStringLiteral("W7"), QString() } },
        { "a wire name marks its potential", true, { QStringLiteral("W7"), QStringLiteral("W7") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a project of its own, or the second junction would be listed together
        // with the first.
        TearDown();
        SetUp();
        // Must come after SetUp, which resets the project settings.
        doc().projectSetting.wire_potential_markning = c.potentials;
        const Junction j = junctionToK2AndK3();
        // The name lies on K1's wire; the analysis linked the rows its walk reached: the wire
        // straight through the junction, or the whole potential.
        const int name = add_pageWire(wireNameRecord(m_page, 1000, 2000, QStringLiteral("W7")));
        // A copy of the through way, to which the branch is added when names mark potentials.
        // Without it the rows right and K3 carry no name, and the row K1-K3 is expected to show an
        // empty wire column.
        std::vector<int> linked = j.through;
        if (c.potentials)
            linked.insert(linked.end(), j.branch.begin(), j.branch.end());
        for (const int row : linked) {
            pageLogic l = get_pageLogic(row);
            l.wireRef = name;
            put_pageLogic(row, l);
        }
        QStringList wires;
        for (const type1000& r : generate(m_connections))
            wires << r.t1030;
        EXPECT_EQ(wires, c.wires);
    }
}

TEST_F(ListaConnectionsTest, AWireSpecificationOnTheWayFillsTheWireColumns)
{
    // The library keeps its state and caches outside the fixture, so what earlier tests loaded is
    // dropped before library 1 is made.
    symbib_reset_state();
    symbib_reset_caches();
    makeLibrary(1);
    const qint32 mm2 = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetres"));
    symbibObjectExtras extras;
    // The wire row has number 8 and an area of 150 hundredths, which the list shows as "wire 8"
    // and 1.5 mm2.
    extras.wireRows = { wireRow(8, 150, mm2) };
    extras.wireRows[0].c11_date = {}; // never priced: no date
    // 1,245.50 a metre in a currency 11.5 of which make one of the library's default currency.
    extras.wireRows[0].c6_value = 1;
    extras.wireRows[0].c8_x100 = 124550;
    // The rate is 1150 to 100, that is 11.5, so a metre costs 1245.50 / 11.5 = 108.304, shown as
    // 108.30. The length of 2.5 metres costs 270.76, taken from the unrounded price: 2.5 x 108.30
    // would give 270.75.
    const qint32 nok = addCurrency(1, QStringLiteral("NOK"), 1150, 100);
    const qint32 type = addTypeObject(1, 197, QStringLiteral("H07V-K"), 0, 0, nok, extras);
    pageWireSpec spec;
    spec.aktiv = true;
    spec.page_Ref = m_page;
    // The object's ID joins library and object number. The 8 then picks the wire row within that
    // object, so it has to match the number given to wireRow above.
    spec.wire_bibID = bibID_make(1, type);
    spec.wire_bibID_ID = 8;
    spec.wireLength = 25;
    spec.wireKommentar[0] = QStringLiteral("grey");
    const int specRow = add_pageWireSpec(spec);
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight });
    const int k2 = symbol(QStringLiteral("K2"), 140, 3000, { kLeft });
    connectLogicRows(logicOf(k1, 1), logicOf(k2, 1));
    // The analysis links the specification to every row of its wire.
    for (const int row : { logicOf(k1, 1), logicOf(k2, 1) }) {
        pageLogic l = get_pageLogic(row);
        l.wireSpecRef = specRow;
        put_pageLogic(row, l);
    }
    const std::vector<type1000> rows = generate(m_connections);
    // The library is reset before the first ASSERT, since a failing ASSERT leaves the test at once
    // and would pass the state on. The rows are already copied and do not depend on it.
    symbib_reset_caches();
    symbib_reset_state();
    ASSERT_EQ(rows.size(), 1u);
    const QString decimal = QString(QLocale().decimalPoint());
    EXPECT_EQ(rows[0].t1031, QStringLiteral("H07V-K"));
    EXPECT_EQ(rows[0].t1032, QStringLiteral("wire 8"));
    EXPECT_EQ(rows[0].t1037, 25);
    EXPECT_EQ(lista10_cellText(1037, rows[0]), "2" + decimal + "5");
    EXPECT_EQ(lista10_cellText(1038, rows[0]), "1" + decimal + "5mm2");
    EXPECT_EQ(lista10_cellText(1039, rows[0]), QStringLiteral("grey"));
    EXPECT_EQ(lista10_cellText(1048, rows[0]), QString()); // an empty cell, not "00/00/0 00:00:00"
    // Priced in the default currency the prices are named in: a metre, and the wire's 2.5 metres.
    EXPECT_TRUE(rows[0].t1046.startsWith("108" + decimal + "30 ")) << rows[0].t1046.toStdString();
    EXPECT_TRUE(rows[0].t1047.startsWith("270" + decimal + "76 ")) << rows[0].t1047.toStdString();
}

TEST_F(ListaConnectionsTest, TheFillerShowsARowsEndsWithReferencesToTheirPages)
{
    const int k1 = symbol(QStringLiteral("K1"), 140, 1000, { kRight });
    // K2 lies on the second drawing page, so that the two address cells must refer to different
    // pages.
    const int k2 = symbol(QStringLiteral("K2"), 140, 3000, { kLeft }, m_page2);
    connectLogicRows(logicOf(k1, 1), logicOf(k2, 1));
    ASSERT_EQ(generate(m_connections).size(), 1u);
    // The table is emptied so that the fill cannot live on rows left there by generate().
    clear_listaTable();
    OpenPageState& open = doc().openPage;
    open = OpenPageState {};
    // An ID, the two addresses, a length this wire does not have and a code of the terminal list:
    // five template cells, of which three should give a filled cell.
    const qint32 codes[] = { 1010, 1012, 1022, 1037, 1610 };
    for (int i = 0; i < 5; ++i) {
        open.e_txt[i].typ = codes[i];
        open.e_txt[i].X1 = 1000 * i;
        open.e_txt[i].Y1 = 500;
    }
    // The template's reference cells name the list ID their references open.
    open.e_txt[1].refListaID = 7;
    open.e_txt[2].refListaID = 9;
    // The cells 0 to 4 are the template, and filled cells are appended from index 5. Three of them
    // bring the next free index to 8.
    open.textStart = 5;
    open.textNasta = 5;
    pageSetting_Memory& p = doc().pageSetting;
    p.ref_nuSida = m_connections;
    p.listRaderMax = 10;
    p.listRaderPosPlus = 400;
    bool failed = false;
    fill_lista_page(10, 1, 0, false, failed);
    EXPECT_FALSE(failed);
    // K1, its address and K2's address: no cell for the empty length, none of the terminal list.
    ASSERT_EQ(open.textNasta, 8);
    const textRecord& id = open.e_txt[5];
    const textRecord& from = open.e_txt[6];
    const textRecord& to = open.e_txt[7];
    EXPECT_EQ(id.Text[0], QStringLiteral("K1"));
    EXPECT_EQ(id.typ, 1010);
    // An address cell does not keep its code 1012: it becomes a cell of type 15 that carries the
    // page and x position of the symbol it leads to, with the list ID copied from its template
    // cell.
    EXPECT_EQ(from.typ, 15);
    EXPECT_EQ(from.refSida, m_page);
    EXPECT_EQ(from.refX, 1000);
    EXPECT_FALSE(from.Text[0].isEmpty());
    EXPECT_EQ(to.typ, 15);
    EXPECT_EQ(to.refSida, m_page2);
    EXPECT_EQ(to.refX, 3000);
    // The first row stays at the height of its template cell; the step of 400 does not move it.
    EXPECT_EQ(to.Y1, 500);
    EXPECT_EQ(from.refListaID, 7);
    EXPECT_EQ(to.refListaID, 9);
}

TEST_F(ListaConnectionsTest, ABlackBoxListsItsConnectionsAtTheirGraphics)
{
    // The box is given no connections of its own. They come from the connection graphic below,
    // whose logic row names the box as its owner and B1 as the connection.
    const int box = symbol(QStringLiteral("A1"), 10, 2000, {});
    const int k1 = symbol(QStringLiteral("K1"), 140, 5000, { kLeft });
    const int g = add_pageConnection(connectionRecord(m_page, 81, 2600, 1200));
    const int end = add_pageLogic(logicRecord(g, kRight, 99995, box, QStringLiteral("B1")));
    connectLogicRows(end, logicOf(k1, 1));
    std::vector<type1000> rows = generate(m_connections);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].t1010, QStringLiteral("A1"));
    EXPECT_EQ(rows[0].t1011, QStringLiteral("B1"));
    // The address is that of the graphic at 2600, not of the box at 2000, and t1010_infoRefID
    // keeps the graphic's row.
    EXPECT_EQ(rows[0].t1012_x, 2600);
    EXPECT_EQ(rows[0].t1010_infoRefID, g);
    EXPECT_EQ(rows[0].t1020, QStringLiteral("K1"));

    // Reached from the other side, a black-box end whose graphic is gone fails the generation.
    pageConnection gone = get_pageConnection(g);
    gone.aktiv = false;
    put_pageConnection(g, gone);
    pageSymbol_Memory s = get_pageSymbol_Memory(box);
    s.typ = 149;
    put_pageSymbol_Memory(box, s);
    ScopedMessageWindows messages;
    // The missing graphic makes the whole generation return 0 instead of leaving one row out, and
    // the page keeps the count of 1 from the list before.
    EXPECT_EQ(generate_lista(0, m_connections, false, false, false, false), 0);
    EXPECT_EQ(get_pageSummary(m_connections).lista_Antal, 1);
}
