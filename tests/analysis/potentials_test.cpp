// Tests of the wire walk and the potential walk: a wire name carried over corners, junctions
// and a cross reference onto another page and through a terminal, where each walk stops, a
// ring, a second name on one potential, the probes, and the junction rules of the lists.
#include "analysis/potentials.h"
#include "analysis_page.h"
#include "model/column_store.h"
#include "support/circuit_rows.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{

constexpr int kOtherPage = 4;

class PotentialsTest : public AnalysisPageTest
{
protected:
    static void connect(int a, int b) { connectLogicRows(a, b); }
    // A placed symbol of `kind` on `page` with one connection per direction given; the
    // connections' logic rows.
    static std::vector<int> symbol(int kind, int page, std::vector<int> directions)
    {
        const int row = add_pageSymbol_Memory(pageSymbol_Memory {});
        std::vector<int> rows;
        for (size_t k = 0; k < directions.size(); ++k)
            rows.push_back(add_pageLogic(logicRecord(row, directions[k], int(k) + 1)));
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        s.aktiv = true;
        s.typ = kind;
        s.page_Ref = page;
        s.logicStart = rows.front();
        s.connections = int(rows.size());
        put_pageSymbol_Memory(row, s);
        return rows;
    }
    // A cross reference on the open page and its partner on the other page; their logic rows.
    static std::pair<int, int> crossReference()
    {
        const int here = add_crossRefSymbol(crossRefRecord(kPage));
        const int there = add_crossRefSymbol(crossRefRecord(kOtherPage));
        const int a = add_pageLogic(logicRecord(here, 122, 99998, there));
        const int b = add_pageLogic(logicRecord(there, 120, 99998, here));
        for (auto [row, logic] : { std::pair { here, a }, std::pair { there, b } }) {
            crossRefSymbol c = get_crossRefSymbol(row);
            c.logicStart = logic;
            put_crossRefSymbol(row, c);
        }
        return { a, b };
    }
    static int wireName() { return add_pageWire(wireNameRecord(kPage, 0, 0, QStringLiteral("1"))); }
    static int wirePotGroup(int name)
    {
        return doc().store.table(StoreFamily::pageWire).ints(kPageWireAnalysisColumn)[size_t(name)];
    }
    static int wireRef(int row) { return get_pageLogic(row).wireRef; }
    static int wireRefSubPage(int row) { return get_pageLogic(row).wireRef_subPage; }
};

// S1 -- corner -- junction -- cross reference ==> (other page) terminal -- S2, with the
// junction's branch going to S3 on the open page.
struct Circuit {
    int a, k1x, k1y, jx, jy, jLeft, c, x, y, t1, t2, b, b2;
};

TEST_F(PotentialsTest, AWireNameFollowsItsWireOrItsPotentialAcrossPagesAndStopsAtSymbols)
{
    struct Case {
        const char* name;
        bool potential; // trace_wirePot, else the wire walk
        bool throughTerminals;
        std::vector<int Circuit::*> named; // wireRef on the open page
        std::vector<int Circuit::*> namedThere; // wireRef_subPage on the other page
    };
    const Case cases[] = {
        { "potential through terminals", true, true,
            { &Circuit::a, &Circuit::k1x, &Circuit::k1y, &Circuit::jLeft, &Circuit::jy, &Circuit::jx,
                &Circuit::c, &Circuit::x },
            { &Circuit::y, &Circuit::t1, &Circuit::t2, &Circuit::b } },
        { "potential ending at the terminal", true, false,
            { &Circuit::a, &Circuit::k1x, &Circuit::k1y, &Circuit::jLeft, &Circuit::jy, &Circuit::jx,
                &Circuit::c, &Circuit::x },
            { &Circuit::y, &Circuit::t1 } },
        { "wire straight through the junction", false, true,
            { &Circuit::a, &Circuit::k1x, &Circuit::k1y, &Circuit::jLeft, &Circuit::jy, &Circuit::x },
            { &Circuit::y, &Circuit::t1 } },
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetUp();
        doc().projectSetting.wire_potential_markning = true;
        doc().projectSetting.plint_Potentialsamma = tc.throughTerminals;
        Circuit k {};
        k.a = symbol(140, kPage, { 122 })[0];
        const int corner = graphic(34, 1000, 1000);
        k.k1x = endRow(corner, 120);
        k.k1y = endRow(corner, 121);
        const int junction = graphic(40, 5000, 1000);
        k.jx = endRow(junction, 120);
        k.jy = endRow(junction, 121);
        k.jLeft = endRow(junction, 123);
        k.c = symbol(140, kPage, { 122 })[0];
        std::tie(k.x, k.y) = crossReference();
        const std::vector<int> terminal = symbol(142, kOtherPage, { 122, 120 });
        k.t1 = terminal[0];
        k.t2 = terminal[1];
        const std::vector<int> s2 = symbol(140, kOtherPage, { 122, 120 });
        k.b = s2[0];
        k.b2 = s2[1];
        connect(k.a, k.k1x);
        connect(k.k1y, k.jLeft);
        connect(k.jx, k.c);
        connect(k.jy, k.x);
        connect(k.y, k.t1);
        connect(k.t2, k.b);
        connect(k.b2, symbol(140, kOtherPage, { 120 })[0]);
        const int w = wireName();
        // The name lies on the wire between S1 and the corner: it spreads from both ends.
        for (int start : { k.a, k.k1x }) {
            if (tc.potential)
                trace_wirePot(start, w);
            else
                spread_wireRef_on_potential(start, w, true);
        }
        std::vector<int> named;
        std::vector<int> namedThere;
        for (int Circuit::*m : { &Circuit::a, &Circuit::k1x, &Circuit::k1y, &Circuit::jx, &Circuit::jy,
                 &Circuit::jLeft, &Circuit::c, &Circuit::x, &Circuit::y, &Circuit::t1, &Circuit::t2,
                 &Circuit::b, &Circuit::b2 }) {
            if (wireRef(k.*m) == w)
                named.push_back(k.*m);
            if (wireRefSubPage(k.*m) == w)
                namedThere.push_back(k.*m);
        }
        std::vector<int> expected;
        for (int Circuit::*m : tc.named)
            expected.push_back(k.*m);
        std::sort(expected.begin(), expected.end());
        std::sort(named.begin(), named.end());
        EXPECT_EQ(named, expected);
        expected.clear();
        for (int Circuit::*m : tc.namedThere)
            expected.push_back(k.*m);
        std::sort(expected.begin(), expected.end());
        std::sort(namedThere.begin(), namedThere.end());
        EXPECT_EQ(namedThere, expected);
        EXPECT_EQ(get_pageWire(w).typ, 160);
        EXPECT_EQ(wirePotGroup(w), w);
        // A probe from anywhere on the wire finds the name.
        EXPECT_EQ(trace_wirePot(k.k1y, 0), w);
    }
}

TEST_F(PotentialsTest, ARingIsWalkedOnceAndASecondNameDisplacesTheFirst)
{
    // Four corners in a ring: top left, top right, bottom right, bottom left.
    const int tl = graphic(32, 1000, 1000);
    const int tr = graphic(33, 9000, 1000);
    const int br = graphic(35, 9000, 9000);
    const int bl = graphic(34, 1000, 9000);
    connect(endRow(tl, 121), endRow(tr, 123));
    connect(endRow(tr, 122), endRow(br, 120));
    connect(endRow(br, 123), endRow(bl, 121));
    connect(endRow(bl, 120), endRow(tl, 122));
    std::vector<int> ring;
    for (int g : { tl, tr, br, bl })
        for (int d : { 120, 121, 122, 123 })
            if (endRow(g, d) > 0)
                ring.push_back(endRow(g, d));
    ASSERT_EQ(ring.size(), 8u);

    EXPECT_EQ(trace_wirePot(ring[0], 0), 0); // no name yet
    const int first = wireName();
    trace_wirePot(ring[0], first);
    for (int r : ring)
        EXPECT_EQ(wireRef(r), first);
    EXPECT_EQ(get_pageWire(first).typ, 160);

    const int second = wireName();
    spread_wireRef_on_potential(ring[3], second, true);
    for (int r : ring)
        EXPECT_EQ(wireRef(r), second);
    EXPECT_EQ(get_pageWire(first).typ, 161);
    EXPECT_EQ(get_pageWire(second).typ, 160);
    EXPECT_EQ(wirePotGroup(first), second);
}

TEST_F(PotentialsTest, JunctionRulesGiveTheThroughAndBranchRows)
{
    // Kind 36: rows up (10), right (11), down (12); up and down through, right the branch fed
    // from down.
    struct Case {
        int direction;
        qint32 row;
        ThreeWayEnds ends;
        qint32 first, second;
        bool through;
    };
    const Case cases[] = {
        { 120, 10, { 12, 11 }, 12, 0, true },
        { 122, 12, { 10, 11 }, 10, 11, true },
        { 121, 11, { 12, 10 }, 12, 0, false },
        { 123, 11, { 0, 0 }, 0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const ThreeWayEnds e = get_threeWay_ends(36, c.direction, c.row);
        EXPECT_EQ(e.next, c.ends.next);
        EXPECT_EQ(e.other, c.ends.other);
        qint32 first = -1, second = -1, third = -1;
        bool through = !c.through;
        get_connKind_branches(36, c.direction, c.row, first, second, third, through);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(third, 0);
        EXPECT_EQ(through, c.through);
    }
}

// Clearing removes the open page's links wherever its potentials reached, and the group of every
// name on every page: a walk regroups a name of another page that it meets, which no later
// analysis of the open page would clear otherwise.
TEST_F(PotentialsTest, ClearingRemovesTheOpenPagesLinksOnEveryPage)
{
    const auto [x, y] = crossReference();
    const int w = wireName();
    connect(x, symbol(140, kPage, { 120 })[0]);
    connect(y, symbol(140, kOtherPage, { 120 })[0]);
    // The other page's own name, which that page's analysis linked to its row and grouped.
    const int there = add_pageWire(wireNameRecord(kOtherPage, 0, 0, QStringLiteral("2")));
    pageLogic labelled = get_pageLogic(y);
    labelled.wireRef = there;
    put_pageLogic(y, labelled);
    doc().store.table(StoreFamily::pageWire).ints(kPageWireAnalysisColumn)[size_t(there)] = there;
    spread_wireRef_on_potential(x, w, true);
    ASSERT_EQ(wireRefSubPage(y), w);
    ASSERT_EQ(wirePotGroup(there), w);
    // The end of the open page as the logic build lists it.
    append_connEndRecord(connEndRecord { .logicRef = x });
    clear_logic_wire_links(true, true);
    EXPECT_EQ(wireRef(x), 0);
    EXPECT_EQ(wireRefSubPage(y), 0);
    EXPECT_EQ(wirePotGroup(w), 0);
    EXPECT_EQ(wirePotGroup(there), 0);
}

// A row of the open page that is no end of it any more (its connection end moved away) loses its
// link to the page's own name and specification as well; the walks that link the page again reach
// only its ends, so the link would name the row by a label on no wire there. Another page's
// links stay.
TEST_F(PotentialsTest, ClearingRemovesThePagesLinksFromARowThatIsNoEndAnyMore)
{
    const int name = wireName();
    const int spec = add_pageWireSpec(wireSpecRecord(kPage, 0, 0));
    const int otherName = add_pageWire(wireNameRecord(kOtherPage, 0, 0, QStringLiteral("2")));
    const int otherSpec = add_pageWireSpec(wireSpecRecord(kOtherPage, 0, 0));
    const int left = symbol(140, kPage, { 120 })[0];
    const int there = symbol(140, kOtherPage, { 120 })[0];
    for (const auto& [row, n, s] : { std::tuple { left, name, spec }, std::tuple { there, otherName, otherSpec } }) {
        pageLogic l = get_pageLogic(row);
        l.wireRef = n;
        l.wireSpecRef = s;
        put_pageLogic(row, l);
    }
    clear_logic_wire_links(true, true);
    EXPECT_EQ(wireRef(left), 0);
    EXPECT_EQ(get_pageLogic(left).wireSpecRef, 0);
    EXPECT_EQ(wireRef(there), otherName);
    EXPECT_EQ(get_pageLogic(there).wireSpecRef, otherSpec);
}

} // namespace
