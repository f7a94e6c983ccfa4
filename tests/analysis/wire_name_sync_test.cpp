// Tests of wire names agreeing over a potential: a temporary number giving way to a real one,
// question 40 for two real numbers unless one was just moved, equal names on different
// potentials of one page, and an equal name on another page renumbered.
#include "analysis/connection_ends.h"
#include "analysis/end_pairing.h"
#include "analysis/potentials.h"
#include "analysis/wire_links.h"
#include "analysis/wire_name_sync.h"
#include "analysis_page.h"
#include "support/circuit_rows.h"
#include "support/recorded_messages.h"

namespace
{

// Lays wire names on two parallel wires of the open page, runs the wire-name analysis over them
// and reads back the numbers the rows ended with. The helpers work on the shared document rather
// than on members, so a test keeps only the row numbers that name() returns. A test adds its names
// first, then calls analyse(), then compares number() for each row. Questions raised on the way
// land in a ScopedMessageWindows, which must therefore exist, with its answer set, before
// analyse() runs.
class WireNameSyncTest : public AnalysisPageTest
{
protected:
    // Two wires: y = 100000 and y = 300000, each between two corners.
    void SetUp() override
    {
        AnalysisPageTest::SetUp();
        for (int y : { 100000, 300000 }) {
            graphic(32, 100000, y);
            graphic(35, 500000, y);
        }
    }
    // A name meets a wire only if y is 100000 or 300000 and x lies between the corners at 100000
    // and 500000.
    static int name(int x, int y, const QString& number, bool moved = false)
    {
        pageWire w = wireNameRecord(kPage, x, y, number);
        w.moved = moved;
        return add_pageWire(w);
    }
    static void analyse()
    {
        // The order matters: the page logic is built from the graphics and names already added,
        // ends are paired on it, and names are linked before sync_wireNames() compares them.
        clear_open_page_arrays();
        build_page_logic(false);
        pair_connection_ends();
        clear_logic_wire_links(true, true);
        link_wireNames(false);
        sync_wireNames();
    }
    static QString number(int row) { return get_pageWire(row).wireNumber; }
};

TEST_F(WireNameSyncTest, TwoNamesOnOneWireAgree)
{
    struct Case {
        const char* name;
        QString first, second;
        bool firstMoved;
        int answer;
        QString agreed;
        QList<int> questions;
    };
    // Answer 1 keeps the first name's number and 2 the second's. In the last case 3 was just
    // moved, so 5 wins and the question list stays empty.
    const Case cases[] = {
        { "a temporary number takes the real one", QStringLiteral("?_1"), QStringLiteral("5"), false, 0,
            QStringLiteral("5"), {} },
        { "two real numbers: the user keeps the displaced one", QStringLiteral("3"), QStringLiteral("5"),
            false, 1, QStringLiteral("3"), { 40 } },
        { "two real numbers: the user keeps the labelling one", QStringLiteral("3"), QStringLiteral("5"),
            false, 2, QStringLiteral("5"), { 40 } },
        { "the name not just moved wins", QStringLiteral("3"), QStringLiteral("5"), true, 0,
            QStringLiteral("5"), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScopedMessageWindows windows;
        windows.answer = c.answer;
        const int first = name(200000, 100000, c.first, c.firstMoved);
        const int second = name(300000, 100000, c.second);
        analyse();
        EXPECT_EQ(number(first), c.agreed);
        EXPECT_EQ(number(second), c.agreed);
        EXPECT_EQ(windows.questions, c.questions);
    }
}

TEST_F(WireNameSyncTest, EqualNamesOnDifferentPotentialsOfOnePageDiffer)
{
    ScopedMessageWindows windows;
    const int a = name(300000, 100000, QStringLiteral("5"));
    const int b = name(300000, 300000, QStringLiteral("5"));
    analyse();
    EXPECT_EQ(number(a), QStringLiteral("5"));
    // The replacement number is left open: it need only differ from 5 and not be empty.
    EXPECT_NE(number(b), QStringLiteral("5"));
    EXPECT_FALSE(number(b).isEmpty());
    EXPECT_TRUE(windows.questions.isEmpty());
}

TEST_F(WireNameSyncTest, AnEqualNameOnAnotherPageAndAnotherPotentialIsRenumbered)
{
    const int here = name(300000, 100000, QStringLiteral("5"));
    pageWire w = wireNameRecord(kPage + 1, 300000, 100000, QStringLiteral("5"));
    w.logic_back = 0;
    const int there = add_pageWire(w);
    analyse();
    // Not part of analyse(), so it is run here as a step of its own. The open page's name keeps 5
    // and the other page's gives way.
    resolve_wireName_conflicts();
    EXPECT_EQ(number(here), QStringLiteral("5"));
    EXPECT_NE(number(there), QStringLiteral("5"));
}

} // namespace
