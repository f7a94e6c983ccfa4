// Tests of attaching wire names and specifications to the wire under them: the wire's two
// ends and orientation, the spread over the wire, a name beside every wire, an offline name
// coming back onto a named potential and the moved marks cleared.
#include "analysis/connection_ends.h"
#include "analysis/end_pairing.h"
#include "analysis/potentials.h"
#include "analysis/wire_links.h"
#include "analysis_page.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "model/undo_list.h"
#include "support/circuit_rows.h"

namespace
{

class WireLinksTest : public AnalysisPageTest
{
protected:
    // Two corners with a horizontal wire between them, y = 100000 from x = 100000 to 500000.
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        m_left = graphic(32, 100000, 100000);
        m_right = graphic(35, 500000, 100000);
    }
    static void analyse()
    {
        clear_open_page_arrays();
        build_page_logic(false);
        pair_connection_ends();
        clear_logic_wire_links(true, true);
    }
    static int name(int x, int y, bool offline = false)
    {
        pageWire w = wireNameRecord(kPage, x, y, QStringLiteral("7"));
        w.moved = true;
        w.offline = offline;
        return add_pageWire(w);
    }
    int m_left = 0;
    int m_right = 0;
};

TEST_F(WireLinksTest, ANameOnAWireTakesItsEndsAndSpreadsOverIt)
{
    const int w = name(300000, 100000);
    const int beside = name(300000, 200000);
    doc().modified = false;
    analyse();
    link_wireNames(false);
    const pageWire on = get_pageWire(w);
    EXPECT_EQ(on.logic_back, endRow(m_left, 121));
    EXPECT_EQ(on.logic_forw, endRow(m_right, 123));
    EXPECT_EQ(on.symbol_bibID_ID, 2); // horizontal
    for (int row : { endRow(m_left, 121), endRow(m_left, 122), endRow(m_right, 123), endRow(m_right, 120) })
        EXPECT_EQ(get_pageLogic(row).wireRef, w);
    const pageWire off = get_pageWire(beside);
    EXPECT_EQ(off.logic_back, 0);
    EXPECT_EQ(off.logic_forw, 0);
    // The links are derived data: the project is not marked modified by them.
    EXPECT_FALSE(doc().modified);

    clear_wire_moved_flags();
    EXPECT_FALSE(get_pageWire(w).moved);
    EXPECT_FALSE(get_pageWire(beside).moved);
}

TEST_F(WireLinksTest, ASpecificationSpreadsAsANegativeReference)
{
    const int s = add_pageWireSpec(wireSpecRecord(kPage, 300000, 100000));
    analyse();
    link_wireSpecs(false);
    EXPECT_EQ(get_pageWireSpec(s).symbol_bibID_ID, 2);
    EXPECT_EQ(get_pageLogic(endRow(m_right, 123)).wireSpecRef, s);
    EXPECT_EQ(spread_wireRef_on_potential(endRow(m_left, 121), 0, false), s);
}

TEST_F(WireLinksTest, TheSpecificationPlacedLastLeadsItsWire)
{
    const int first = add_pageWireSpec(wireSpecRecord(kPage, 200000, 100000));
    const int second = add_pageWireSpec(wireSpecRecord(kPage, 400000, 100000));
    analyse();
    EXPECT_EQ(find_wireSpec_on_potential(endRow(m_left, 121), endRow(m_right, 123)), 0);
    link_wireSpecs(false);
    // The second displaced the first, which now follows it.
    EXPECT_EQ(get_pageWireSpec(first).typ, 163);
    for (int s : { first, second }) {
        SCOPED_TRACE(s);
        const pageWireSpec spec = get_pageWireSpec(s);
        EXPECT_EQ(find_wireSpec_on_potential(spec.logic_back, spec.logic_forw), second);
        EXPECT_EQ(find_wireSpec_on_potential(0, spec.logic_forw), second);
    }
}

TEST_F(WireLinksTest, AnOfflineNameOnANamedWireComesBackOnlineWithATemporaryNumber)
{
    const int w = name(300000, 100000);
    const int offline = name(200000, 100000, true);
    analyse();
    link_wireNames(false);
    EXPECT_TRUE(reconnect_offline_wireNames());
    const pageWire back = get_pageWire(offline);
    EXPECT_FALSE(back.offline);
    EXPECT_EQ(back.typ, 160);
    EXPECT_TRUE(back.wireNumber.startsWith(QStringLiteral("?_")));
    EXPECT_EQ(find_wireName_on_potential(back.logic_back, endRow(m_left, 121)), w);
    EXPECT_FALSE(reconnect_offline_wireNames());
}

// The analysis of an edit's step reconnects an offline name: the step takes the reconnection,
// so undo stands the name offline again with its number, kind and numbering, and redo brings
// the reconnected name back.
TEST_F(WireLinksTest, AReconnectionIsTakenBackAndRedoneWithTheEditsStep)
{
    name(300000, 100000);
    const int offline = name(200000, 100000, true);
    pageWire stood = get_pageWire(offline);
    stood.typ = 161;
    stood.wireNameDef = 3;
    stood.symbolUndoID = 5;
    put_pageWire(offline, stood);
    analyse();
    link_wireNames(false);
    reset_undoList();
    doc().pageSetting.loggNr = begin_undoStep();
    ASSERT_TRUE(reconnect_offline_wireNames());
    commit_undoStep();
    const pageWire reconnected = get_pageWire(offline);
    ASSERT_FALSE(reconnected.offline);

    const auto expectStands = [&](const pageWire& want) {
        const pageWire got = get_pageWire(offline);
        EXPECT_EQ(got.offline, want.offline);
        EXPECT_EQ(got.typ, want.typ);
        EXPECT_EQ(got.wireNameDef, want.wireNameDef);
        EXPECT_EQ(got.wireNumber, want.wireNumber);
    };
    undo_lastStep();
    expectStands(stood);
    redo_nextStep();
    expectStands(reconnected);
}

} // namespace
