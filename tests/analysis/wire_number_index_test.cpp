// Tests of the wire names by number: the index follows every change of the number column (rows
// added, numbers written, another project), and the wire-name passes find with it what a walk
// over the column finds.
#include "analysis/wire_name_sync.h"
#include "analysis/wire_number_index.h"
#include "analysis_page.h"
#include "model/record_access.h"
#include "model/store_rows.h"
#include "support/circuit_rows.h"

#include <functional>

namespace
{

using WireNumberIndexTest = AnalysisPageTest;

int addName(int page, const QString& number)
{
    return add_pageWire(wireNameRecord(page, 300000, 100000, number));
}

void setNumber(int row, const QString& number)
{
    pageWire w = get_pageWire(row);
    w.wireNumber = number;
    putRecord(row, w, false);
}

// The rows numbered `number` as a walk over the column finds them.
std::vector<int> walkedRows(const QString& number)
{
    std::vector<int> rows;
    for (int row = 1; row < familyRowCount<pageWire>(); ++row)
        if (get_pageWire(row).wireNumber == number)
            rows.push_back(row);
    return rows;
}

TEST_F(WireNumberIndexTest, FollowsEveryChangeOfTheNumbers)
{
    WireNumberIndex index;
    const int a = addName(kPage, QStringLiteral("5"));
    const int b = addName(kPage + 1, QStringLiteral("7"));
    index.update();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        { "a row added", [] { addName(kPage + 2, QStringLiteral("5")); } },
        { "a number written", [b] { setNumber(b, QStringLiteral("5")); } },
        { "a number written back", [b] { setNumber(b, QStringLiteral("7")); } },
        // The same text in a buffer of its own: the row stays where it is.
        { "the same number written anew", [a] { setNumber(a, QString::fromLatin1("5", 1)); } },
        { "the row's number emptied", [a] { setNumber(a, QString()); } },
        { "another, smaller project",
            [] {
                doc().replaceWithFresh();
                addCircuitHeaderRows();
                addName(kPage, QStringLiteral("7"));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        index.update();
        for (const QString& number : { QStringLiteral("5"), QStringLiteral("7"), QString() })
            EXPECT_EQ(index.rowsOf(number), walkedRows(number)) << number.toStdString();
    }
}

// Another page's name given this page's number after the index was last brought up to date is
// still renumbered.
TEST_F(WireNumberIndexTest, TheHeldIndexSeesANumberWrittenAfterItsLastUse)
{
    const int here = addName(kPage, QStringLiteral("5"));
    pageWire w = wireNameRecord(kPage + 1, 300000, 100000, QStringLiteral("6"));
    w.logic_back = 0;
    const int there = add_pageWire(w);
    const WireNumberIndexHeld held;
    resolve_wireName_conflicts();
    ASSERT_EQ(get_pageWire(there).wireNumber, QStringLiteral("6"));
    setNumber(there, QStringLiteral("5"));
    resolve_wireName_conflicts();
    EXPECT_EQ(get_pageWire(here).wireNumber, QStringLiteral("5"));
    EXPECT_NE(get_pageWire(there).wireNumber, QStringLiteral("5"));
}

} // namespace
