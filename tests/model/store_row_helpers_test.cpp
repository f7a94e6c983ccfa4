// Tests of the free-row searches and the removal of logic rows.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"

#include <gtest/gtest.h>

namespace
{

class StoreRowHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        // The header takes row 0 in each list, so the records a test adds start at row 1 and a
        // result of 0 can mean that no row was found.
        add_project_header_rows(20123456);
    }
    void TearDown() override { clear_project_lists(); }

    // The returned row number is what other rows store in connectionRef to point to this one. A
    // connectionRef of 0 is no link.
    static int addLogic(qint32 symbol, qint32 group, qint32 connectionRef = 0)
    {
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = symbol;
        l.group = group;
        l.connectionRef = connectionRef;
        return add_pageLogic(l);
    }
};

} // namespace

TEST_F(StoreRowHelpersTest, FreeRowsAndRuns)
{
    // The table holds nothing but its header here, and the header is not offered as a free row.
    EXPECT_EQ(next_free_pageWire(), 0);
    // Rows 1 and 4 are in use, which leaves a free run of two at rows 2 and 3 and one of three at
    // rows 5 to 7.
    for (bool aktiv : { true, false, false, true, false, false, false }) {
        pageText t;
        t.aktiv = aktiv;
        add_pageText(t);
        pageWire w;
        w.aktiv = aktiv;
        add_pageWire(w);
    }
    // A run of three does not fit in rows 2 and 3, so the search moves on to row 5. Two rows fit
    // at row 2, and four fit nowhere, which gives 0. A length of 0 gives 0 as well.
    EXPECT_EQ(next_free_pageText_run(3), 5);
    EXPECT_EQ(next_free_pageText_run(2), 2);
    EXPECT_EQ(next_free_pageText_run(4), 0);
    EXPECT_EQ(next_free_pageText_run(0), 0);
    EXPECT_EQ(next_free_pageWire(), 2);
}

// Undo and redo ask for the rows an object had: they get them while every one of them is free
// (rows past the table's end count as free), else the first free run as any other store.
TEST_F(StoreRowHelpersTest, AFreeRunFromTheWantedRowIsTakenFirst)
{
    for (bool aktiv : { true, false, false, true, false, false, false }) {
        pageText t;
        t.aktiv = aktiv;
        add_pageText(t); // rows 1 to 7
    }
    struct Case {
        const char* name;
        qint32 n;
        qint32 wanted;
        qint32 row;
    };
    // The free rows are 2, 3 and 5 to 7, and the table ends at row 7. Three rows from 6 reach row
    // 8, which counts as free, so 6 is granted. Two rows from 3 would need the active row 4, so
    // the first free run at row 2 is given instead. A run may start at row 8 at the latest: row 30
    // would leave a gap and falls back to row 2.
    const Case cases[] = {
        { "the wanted run after the first free one", 2, 5, 5 },
        { "the wanted run in the middle of a free run", 2, 6, 6 },
        { "a wanted run that reaches past the end", 3, 6, 6 },
        { "a wanted run on the row after the end", 2, 8, 8 },
        { "a wanted run that an active row cuts", 2, 3, 2 },
        { "a wanted row in use", 1, 4, 2 },
        { "a wanted row far past the end", 1, 30, 2 },
        { "no wanted row", 2, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(next_free_pageText_run(c.n, c.wanted), c.row);
    }
}

TEST_F(StoreRowHelpersTest, RemovingAPairRelinksItsPartners)
{
    const int partnerA = addLogic(7, 99997); // 1
    const int partnerB = addLogic(8, 99997); // 2
    // The pair to be removed is two rows of the same symbol and group, one right after the other,
    // each pointing to its own partner.
    const int first = addLogic(5, 99997, partnerA); // 3
    const int second = addLogic(5, 99997, partnerB); // 4
    // The partners can be linked back only now, because the row numbers of the pair are known
    // first after they have been added.
    pageLogic a = get_pageLogic(partnerA);
    a.connectionRef = first;
    put_pageLogic(partnerA, a);
    pageLogic b = get_pageLogic(partnerB);
    b.connectionRef = second;
    put_pageLogic(partnerB, b);

    EXPECT_TRUE(delete_pageLogic_entry(0, 5, 99997));
    // Removing rows 3 and 4 joins what they connected: row 1 now points to row 2 and row 2 to row
    // 1, so neither refers to a removed row.
    EXPECT_EQ(get_pageLogic(partnerA).connectionRef, partnerB);
    EXPECT_EQ(get_pageLogic(partnerB).connectionRef, partnerA);
    EXPECT_FALSE(get_pageLogic(first).aktiv);
    EXPECT_FALSE(get_pageLogic(second).aktiv);
}

TEST_F(StoreRowHelpersTest, RemovalNeverWritesTheHeaderRowOrPastTheEnd)
{
    // Both places a removal would normally touch besides its own row are missing here: partner 500
    // and the second row of the pair.
    const int last = addLogic(5, 99996, 500); // partner beyond the table; the next row is past the end
    const pageLogic header = get_pageLogic(0);
    EXPECT_TRUE(delete_pageLogic_entry(0, 5, 99996));
    EXPECT_FALSE(get_pageLogic(last).aktiv);
    // Row 0 also stands for no link, so following an empty reference without a check would
    // overwrite the header.
    EXPECT_EQ(get_pageLogic(0), header);
    EXPECT_EQ(doc().store.table(StoreFamily::pageLogic).rowCount(), last + 1);
}

TEST_F(StoreRowHelpersTest, APairOnTheLastRowKeepsTheTableItsLength)
{
    struct Case {
        const char* name;
        qint32 group;
        bool secondRow; // the pair's second row exists after its first
    };
    const Case cases[] = {
        { "pair A, cut off by the end", pageLogic_group_wireSpec, false },
        { "pair B, cut off by the end", pageLogic_group_wireName, false },
        { "pair A, both rows", pageLogic_group_wireSpec, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store, since rows left by the case before would also
        // match symbol 5 and change which row is last.
        clear_project_lists();
        add_project_header_rows(20123456);
        const int partnerA = addLogic(7, c.group);
        const int partnerB = addLogic(8, c.group, 0);
        const int first = addLogic(5, c.group, partnerA);
        // Without a second row the first one is the last in the table, and 0 marks the missing
        // row.
        const int second = c.secondRow ? addLogic(5, c.group, partnerB) : 0;
        const int rows = doc().store.table(StoreFamily::pageLogic).rowCount();

        EXPECT_TRUE(delete_pageLogic_entry(0, 5, c.group));
        // Removal clears aktiv and keeps the row, so the row numbers stored in other records stay
        // valid.
        EXPECT_EQ(doc().store.table(StoreFamily::pageLogic).rowCount(), rows);
        EXPECT_FALSE(get_pageLogic(first).aktiv);
        // With both rows present, partner A is linked on to partner B. With the pair cut off there
        // is nothing to link it to, and its reference ends as 0.
        EXPECT_EQ(get_pageLogic(partnerA).connectionRef, c.secondRow ? partnerB : 0);
        EXPECT_TRUE(get_pageLogic(partnerB).aktiv);
        if (c.secondRow) {
            EXPECT_FALSE(get_pageLogic(second).aktiv);
        }
    }
}

TEST_F(StoreRowHelpersTest, RemovingGroupsAndWrappingToRowZero)
{
    const int chainA = addLogic(5, 99999);
    const int other = addLogic(6, 99999);
    const int chainB = addLogic(5, 99999);
    const int crossRef = addLogic(5, 99998);
    const int connection = addLogic(5, 12);
    // Nothing of the symbol from row 4 on in group 99999: the search starts again at row 0.
    delete_pageLogic_entry(4, 5, 99999);
    // One call clears each row of the symbol in this group, rows 1 and 3, even though the search
    // was asked to start at row 4. The row of symbol 6 between them stays.
    EXPECT_FALSE(get_pageLogic(chainA).aktiv);
    EXPECT_FALSE(get_pageLogic(chainB).aktiv);
    EXPECT_TRUE(get_pageLogic(other).aktiv);
    EXPECT_TRUE(get_pageLogic(crossRef).aktiv);
    // No row has group 99990, yet the row of group 12 goes. This number therefore works as an
    // upper bound for the groups removed, not as an exact match.
    delete_pageLogic_entry(0, 5, 99990);
    EXPECT_FALSE(get_pageLogic(connection).aktiv);
    EXPECT_TRUE(get_pageLogic(crossRef).aktiv); // 99998 is above 99990
}

TEST_F(StoreRowHelpersTest, ClearCrossReferenceAnalysis)
{
    crossRefSymbol c;
    c.aktiv = true;
    // The flag is set before the row is stored, so the check at the end reads a value that the
    // call itself has cleared in the table.
    c.analys = true;
    const int row = add_crossRefSymbol(c);
    EXPECT_TRUE(clear_crossRefSymbol_analys());
    EXPECT_FALSE(get_crossRefSymbol(row).analys);
}
