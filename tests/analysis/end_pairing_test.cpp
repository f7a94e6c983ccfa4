// Tests of connection-end pairing and of the wire under a point: the cases of facing, blocked,
// stacked and look-alike ends, random pages against an all-pairs comparison, and the wire
// found between two ends.
#include "analysis/end_pairing.h"
#include "analysis_page.h"
#include "model/open_page.h"
#include "support/circuit_rows.h"

#include <random>
#include <vector>

namespace
{

// Places connection ends on a fresh page and checks which end each one is paired with, and which
// wire lies under a point. The tests append ends to e_conn, run the pairing over the whole page,
// then read each end's partnerRow, which holds a pageLogic row and not an e_conn index. Hand-made
// cases fix the expected partners. Random pages are checked against a brute-force scan that reads
// only directions, coordinates and logic rows, so it must run on the same page before the next
// reset.
class EndPairingTest : public AnalysisPageTest
{
protected:
    // Appends an end with its own pageLogic row (blockers have none); its e_conn index.
    static int end(char16_t direction, int x, int y)
    {
        connEndRecord e;
        e.direction = direction;
        e.x = x;
        e.y = y;
        // The four directions that can pair are consecutive character codes, so one range test
        // separates them from the blockers u'|' and u'}'.
        if (direction >= u'x' && direction <= u'{')
            e.logicRef = add_pageLogic(logicRecord(0, int(direction), 99999));
        return append_connEndRecord(e);
    }
    static int partner(int i) { return page().e_conn[i].partnerRow; }
    static int rowOf(int i) { return page().e_conn[i].logicRef; }
};

// Every end compared with every other one: the nearest end in its direction is taken, an
// equally near one replaces it when it faces the end; the partner is the nearest when it faces.
std::vector<int> allPairsPartners()
{
    const OpenPageState& p = doc().openPage;
    // Indexed like e_conn, with entry 0 unused; the values are pageLogic rows, and 0 means no
    // partner, which is also what blockers keep.
    std::vector<int> out(size_t(p.connEndNasta), 0);
    for (int i = 1; i < p.connEndNasta; ++i) {
        const connEndRecord& a = p.e_conn[i];
        char16_t facing = 0;
        switch (a.direction) {
        case u'x':
            facing = u'z';
            break;
        case u'z':
            facing = u'x';
            break;
        case u'y':
            facing = u'{';
            break;
        case u'{':
            facing = u'y';
            break;
        default:
            continue;
        }
        int best = 0;
        qint64 bestDistance = 0;
        for (int j = 1; j < p.connEndNasta; ++j) {
            const connEndRecord& b = p.e_conn[j];
            // Stays -1 unless b lies strictly ahead of a, so ends on the same point never see each
            // other.
            qint64 d = -1;
            if (a.direction == u'x' && b.x == a.x && b.y < a.y)
                d = a.y - b.y;
            else if (a.direction == u'z' && b.x == a.x && b.y > a.y)
                d = b.y - a.y;
            else if (a.direction == u'y' && b.y == a.y && b.x > a.x)
                d = b.x - a.x;
            else if (a.direction == u'{' && b.y == a.y && b.x < a.x)
                d = a.x - b.x;
            if (d < 0)
                continue;
            // On a tie the facing end wins in either order: for an up end at y 400 with a down end
            // and an up end both at y 100, each distance is 300 and the down end is kept. Among
            // several facing ends on one point, the last index wins.
            if (best == 0 || d < bestDistance || (d == bestDistance && b.direction == facing)) {
                best = j;
                bestDistance = d;
            }
        }
        // A nearest end that does not face hides everything behind it: a blocker at distance 200
        // beats a facing end at 400, and the result is 0.
        out[size_t(i)] = best > 0 && p.e_conn[best].direction == facing ? p.e_conn[best].logicRef : 0;
    }
    return out;
}

TEST_F(EndPairingTest, EndsPairWithTheNearestFacingEndUnlessSomethingNearerIsInTheWay)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<char16_t, int, int>> ends;
        std::vector<int> partners; // e_conn index of each end's partner, 0 none
    };
    const Case cases[] = {
        { "facing vertically", { { u'z', 0, 100 }, { u'x', 0, 500 } }, { 2, 1 } },
        { "facing horizontally", { { u'y', 100, 0 }, { u'{', 900, 0 } }, { 2, 1 } },
        { "a blocker between", { { u'z', 0, 100 }, { u'x', 0, 500 }, { u'|', 0, 300 }, { u'}', 0, 300 } },
            { 0, 0, 0, 0 } },
        { "an up end above an up end hides the down end further up",
            { { u'z', 0, 0 }, { u'x', 0, 200 }, { u'x', 0, 500 } }, { 2, 1, 0 } },
        { "a line's two ends at one point do not pair", { { u'x', 50, 50 }, { u'z', 50, 50 } }, { 0, 0 } },
        { "stacked ends: the lower end takes the down end",
            { { u'z', 0, 100 }, { u'x', 0, 100 }, { u'x', 0, 400 } }, { 3, 0, 1 } },
        { "ends on different lines", { { u'z', 0, 100 }, { u'x', 1, 500 } }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty page, because the expected partners count e_conn from 1.
        SetUp();
        for (const auto& [d, x, y] : c.ends)
            end(d, x, y);
        EXPECT_TRUE(pair_connection_ends());
        for (size_t k = 0; k < c.partners.size(); ++k) {
            const int i = int(k) + 1;
            const int expected = c.partners[k] == 0 ? 0 : rowOf(c.partners[k]);
            EXPECT_EQ(partner(i), expected) << "end " << i;
            // Blockers have no logic row; for the others the pairing must also reach connectionRef
            // in the stored row.
            if (rowOf(i) > 0) {
                EXPECT_EQ(get_pageLogic(rowOf(i)).connectionRef, expected) << "end " << i;
            }
        }
    }
}

TEST_F(EndPairingTest, RandomPagesPairAsTheAllPairsComparisonDoes)
{
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(20261212);
    const char16_t directions[] = { u'x', u'y', u'z', u'{', u'|', u'}' };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        SetUp();
        // Few distinct coordinates, so that many ends share lines and points.
        const int grid = 3 + round % 8;
        // Between 20 and 419 ends; the smallest grid has only 9 points, so stacking is certain
        // there.
        const int count = 20 + int(random() % 400);
        for (int k = 0; k < count; ++k)
            end(directions[random() % 6], int(random() % grid) * 1000, int(random() % grid) * 1000);
        pair_connection_ends();
        const std::vector<int> expected = allPairsPartners();
        for (int i = 1; i < page().connEndNasta; ++i)
            ASSERT_EQ(partner(i), expected[size_t(i)]) << "end " << i;
    }
}

TEST_F(EndPairingTest, TheWireUnderAPointLiesBetweenTwoFacingEnds)
{
    const int down = end(u'z', 0, 100);
    const int up = end(u'x', 0, 500);
    const int right = end(u'y', 100, 1000);
    const int left = end(u'{', 900, 1000);
    struct Case {
        const char* name;
        int x, y;
        // Orientation is 0 for no wire, 1 for vertical and 2 for horizontal; a horizontal wire
        // reports its left-hand end, the one pointing right, as upper.
        int orientation, upper, lower;
    };
    const Case cases[] = {
        { "midpoint of the vertical wire", 0, 300, 1, down, up },
        { "on the upper end itself", 0, 100, 0, 0, 0 },
        { "on a horizontal wire", 500, 1000, 2, right, left },
        { "beside every wire", 50, 300, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from -1 shows that a miss sets both indexes to 0 and does not leave them
        // untouched.
        int upper = -1;
        int lower = -1;
        EXPECT_EQ(find_wire_at_point(c.x, c.y, upper, lower), c.orientation);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
    }
}

} // namespace
