// Tests of the per-kind store operations: the logic rows each connection graphic and line
// gets, undo ids counted in row 0, deletions that leave no row pointing at a removed one, a
// symbol's editable texts wherever they lie, and moved objects written back.
#include "editor/object_operations.h"
#include "editor_page.h"
#include "model/column_store.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"

#include <vector>

namespace
{

// The store starts with its header rows (row 0) and a page of 1000 x 1000 world units.
class ObjectOperationsTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().pageSetting.ref_nuSida = 3;
        doc().pageSetting.ritningsHuvudX = 1000;
        doc().pageSetting.ritningsHuvudY = 1000;
        add_pageConnection(pageConnection {});
        add_pageLogic(pageLogic {});
        add_pageText(pageText {});
    }
    static int rows(StoreFamily f) { return doc().store.table(f).rowCount(); }
    // (typ, partner as an offset from the first row or -1) of each logic row of a connection.
    static std::vector<std::pair<int, int>> ends(int row)
    {
        const pageConnection c = get_pageConnection(row);
        std::vector<std::pair<int, int>> out;
        for (int i = 1; i < rows(StoreFamily::pageLogic); ++i) {
            const pageLogic l = get_pageLogic(i);
            if (l.aktiv && l.symbol_Ref == row)
                out.emplace_back(l.typ, l.info_RefID == 0 ? -1 : l.info_RefID - c.logicStart);
        }
        return out;
    }
};

TEST_F(ObjectOperationsTest, EachConnectionKindGetsTheEndsOfItsShape)
{
    struct Case {
        int kind;
        std::vector<std::pair<int, int>> ends;
    };
    const Case cases[] = {
        { 32, { { 122, 1 }, { 121, 0 } } },
        { 35, { { 120, 1 }, { 123, 0 } } },
        { 37, { { 120, 2 }, { 121, -1 }, { 122, 0 } } },
        { 40, { { 120, -1 }, { 121, 2 }, { 123, 1 } } },
        { 51, { { 121, 1 }, { 122, 0 }, { 123, -1 } } },
        { 52, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const int row = create_connectionGraphic(0, c.kind, 500, 0, 500);
        ASSERT_GT(row, 0);
        EXPECT_EQ(ends(row), c.ends);
        EXPECT_EQ(get_pageConnection(row).page_Ref, 3);
    }
}

TEST_F(ObjectOperationsTest, LinesAreStraightenedThroughTheirFirstEnd)
{
    const int h = create_connectionLine(0, { 100, 200 }, { 400, 230 }, 0);
    const int v = create_connectionLine(0, { 100, 200 }, { 120, 600 }, 0);
    EXPECT_EQ(get_pageConnection(h).typ, 53);
    EXPECT_EQ(QPoint(get_pageConnection(h).value1, get_pageConnection(h).value2), QPoint(400, 200));
    EXPECT_EQ(ends(h), (std::vector<std::pair<int, int>> { { 120, 1 }, { 122, 0 } }));
    EXPECT_EQ(get_pageConnection(v).typ, 54);
    EXPECT_EQ(QPoint(get_pageConnection(v).value1, get_pageConnection(v).value2), QPoint(100, 600));
    EXPECT_EQ(ends(v), (std::vector<std::pair<int, int>> { { 121, 1 }, { 123, 0 } }));
}

TEST_F(ObjectOperationsTest, UndoIdsAreCountedFromRowZeroUnlessGiven)
{
    pageConnection header = get_pageConnection(0);
    header.undoID = 10;
    put_pageConnection(0, header);
    const int a = create_connectionGraphic(0, 32, 10, 0, 10);
    const int b = create_connectionGraphic(0, 32, 20, 77, 20);
    const int c = create_connectionLine(0, { 0, 0 }, { 50, 0 }, 0);
    EXPECT_EQ(get_pageConnection(a).undoID, 11);
    EXPECT_EQ(get_pageConnection(b).undoID, 77);
    EXPECT_EQ(get_pageConnection(c).undoID, 12);
    EXPECT_EQ(get_pageConnection(0).undoID, 12);
    EXPECT_EQ(create_connectionGraphic(0, 32, 1001, 0, 10), 0); // off the page
    // Stored again in their rows (moved), both keep their undo ids and take none from row 0.
    EXPECT_EQ(create_connectionGraphic(a, 32, 30, 0, 30), a);
    EXPECT_EQ(create_connectionLine(c, { 0, 10 }, { 50, 10 }, 0), c);
    EXPECT_EQ(get_pageConnection(a).undoID, 11);
    EXPECT_EQ(get_pageConnection(c).undoID, 12);
    EXPECT_EQ(get_pageConnection(0).undoID, 12);
}

TEST_F(ObjectOperationsTest, DeletingLeavesNoRowPointingAtARemovedOne)
{
    const int keep = create_connectionGraphic(0, 37, 100, 0, 100);
    const int gone = create_connectionGraphic(0, 40, 200, 0, 200);
    // An end of the kept junction connected through to an end of the removed one.
    const int goneFirst = get_pageConnection(gone).logicStart;
    pageLogic linked = get_pageLogic(get_pageConnection(keep).logicStart + 1);
    linked.info_RefID = goneFirst + 1;
    put_pageLogic(get_pageConnection(keep).logicStart + 1, linked);

    delete_connectionGraphic(gone);

    EXPECT_FALSE(get_pageConnection(gone).aktiv);
    for (int i = 1; i < rows(StoreFamily::pageLogic); ++i) {
        SCOPED_TRACE(i);
        const pageLogic l = get_pageLogic(i);
        if (!l.aktiv)
            continue;
        EXPECT_NE(l.symbol_Ref, gone);
        EXPECT_TRUE(l.info_RefID == 0 || get_pageLogic(l.info_RefID).aktiv);
    }
    EXPECT_EQ(ends(keep).size(), 3u);
    // The free rows are taken again by the next creation.
    EXPECT_EQ(create_connectionGraphic(0, 32, 300, 0, 300), gone);
    EXPECT_EQ(get_pageConnection(gone).logicStart, goneFirst);
}

TEST_F(ObjectOperationsTest, EverySymbolTextIsRemovedWhereverItLies)
{
    auto text = [](int typ, int symbol) {
        pageText t;
        t.aktiv = true;
        t.typ = typ;
        t.symbol_Ref = symbol;
        return add_pageText(t);
    };
    const std::vector<int> mine { text(146, 5), text(147, 5) };
    const int other = text(146, 6);
    const int free = text(1, 0);
    const int later = text(147, 5); // added after other texts: not next to the first two

    delete_pageSymbol_texts(5);

    for (int row : mine)
        EXPECT_FALSE(get_pageText(row).aktiv);
    EXPECT_FALSE(get_pageText(later).aktiv);
    EXPECT_TRUE(get_pageText(other).aktiv);
    EXPECT_TRUE(get_pageText(free).aktiv);
}

TEST_F(ObjectOperationsTest, AMovedBlackBoxStoresBothCorners)
{
    add_pageSymbol_Memory(pageSymbol_Memory {});
    pageSymbol_Memory s;
    s.aktiv = true;
    const int row = add_pageSymbol_Memory(s);
    objektRecord anchor = graphicEntry(10, 100, 200, 300, 400);
    anchor.filID = row;
    const int i = add(anchor);
    store_moved_symbol(i);
    const pageSymbol_Memory stored = get_pageSymbol_Memory(row);
    EXPECT_EQ(QPoint(stored.x1, stored.y1), QPoint(100, 200));
    EXPECT_EQ(QPoint(stored.groupAntal[0], stored.groupAntal[1]), QPoint(300, 400));
}

// Placed symbols and cross references with their logic rows, texts, engravings and IO rows.
class ObjectDeleteTest : public ObjectOperationsTest
{
protected:
    void SetUp() override
    {
        ObjectOperationsTest::SetUp();
        add_crossRefSymbol(crossRefSymbol {});
        add_pageSymbol_Memory(pageSymbol_Memory {});
        add_IOlistTyp(IOlistTyp {});
        add_symbolGravyrTyp_v2(symbolGravyrTyp_v2 {});
    }
    // Two logic rows of `owner` in `group`, connected through to each other; the first row.
    static int logicPair(int owner, int group)
    {
        const int first = rows(StoreFamily::pageLogic);
        for (int k = 0; k < 2; ++k) {
            pageLogic l;
            l.aktiv = true;
            l.symbol_Ref = owner;
            l.group = group;
            l.typ = 120 + k;
            l.info_RefID = first + 1 - k;
            add_pageLogic(l);
        }
        return first;
    }
    static int symbol(int typ)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.editableText = 1;
        const int row = add_pageSymbol_Memory(s);
        s.logicStart = logicPair(row, 1);
        put_pageSymbol_Memory(row, s);
        return row;
    }
    static int crossRef()
    {
        crossRefSymbol c;
        c.aktiv = true;
        c.typ = 151;
        const int row = add_crossRefSymbol(c);
        c.logicStart = logicPair(row, 99998);
        put_crossRefSymbol(row, c);
        return row;
    }
    // Links logic row `from` to `to` through connectionRef (another object's end wired to it).
    static void link(int from, int to)
    {
        pageLogic l = get_pageLogic(from);
        l.connectionRef = to;
        put_pageLogic(from, l);
    }
    // Every active row of the store that names a logic row names an active one, and nothing
    // names the deleted symbol or cross reference through its owner fields. (info_RefID names a
    // logic row on connection graphics only; on symbols it names a symbol.)
    static void expectNoRowPointsAt(int symbolRow, int crossRefRow)
    {
        for (int i = 1; i < rows(StoreFamily::pageLogic); ++i) {
            SCOPED_TRACE(i);
            const pageLogic l = get_pageLogic(i);
            if (!l.aktiv)
                continue;
            if (l.group == 99999) {
                EXPECT_TRUE(l.info_RefID == 0 || get_pageLogic(l.info_RefID).aktiv);
            }
            EXPECT_TRUE(l.connectionRef == 0 || get_pageLogic(l.connectionRef).aktiv);
            EXPECT_FALSE(l.group < 99990 && l.symbol_Ref == symbolRow);
            EXPECT_FALSE(l.group == 99998 && l.symbol_Ref == crossRefRow);
        }
        for (int i = 1; i < rows(StoreFamily::IOlistTyp); ++i) {
            const IOlistTyp io = get_IOlistTyp(i);
            EXPECT_FALSE(io.aktiv && (io.ref_EDS == symbolRow || io.refIO_EDS == symbolRow));
        }
        for (int i = 1; i < rows(StoreFamily::pageText); ++i) {
            const pageText t = get_pageText(i);
            EXPECT_FALSE(t.aktiv && (t.typ == 146 || t.typ == 147) && t.symbol_Ref == symbolRow);
        }
        for (int i = 1; i < rows(StoreFamily::symbolGravyrTyp_v2); ++i) {
            const symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(i);
            EXPECT_FALSE(g.aktiv && g.symbol_Ref == symbolRow);
        }
    }
};

TEST_F(ObjectDeleteTest, DeletedSymbolsAndCrossReferencesLeaveNoRowPointingAtThem)
{
    struct Case {
        const char* name;
        int symbolKind; // 0: delete the cross reference
    };
    const Case cases[] = {
        { "cross reference", 0 },
        { "symbol", 140 },
        { "terminal", 142 },
        { "IO symbol", 148 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int sym = symbol(c.symbolKind ? c.symbolKind : 141);
        const int cross = crossRef();
        // A neighbour symbol whose end is wired to an end of each.
        const int neighbour = symbol(141);
        const int nFirst = get_pageSymbol_Memory(neighbour).logicStart;
        link(nFirst, get_pageSymbol_Memory(sym).logicStart);
        link(nFirst + 1, get_crossRefSymbol(cross).logicStart);
        // A contact linked to its main symbol, whose row number is that of a deleted logic row.
        const int contact = symbol(141);
        const int contactFirst = get_pageSymbol_Memory(contact).logicStart;
        const int mainRow
            = c.symbolKind ? get_pageSymbol_Memory(sym).logicStart : get_crossRefSymbol(cross).logicStart;
        pageLogic linked = get_pageLogic(contactFirst);
        linked.info_RefID = mainRow;
        put_pageLogic(contactFirst, linked);
        pageText t;
        t.aktiv = true;
        t.typ = 146;
        t.symbol_Ref = sym;
        add_pageText(t);
        symbolGravyrTyp_v2 g;
        g.aktiv = true;
        g.symbol_Ref = sym;
        add_symbolGravyrTyp_v2(g);
        // An IO symbol's own IO row, and a row of the neighbour linked to it.
        const bool ioSymbol = c.symbolKind == 148;
        int otherRow = 0;
        if (ioSymbol) {
            IOlistTyp own;
            own.aktiv = true;
            own.ref_EDS = sym;
            add_IOlistTyp(own);
            IOlistTyp other;
            other.aktiv = true;
            other.ref_EDS = neighbour;
            other.refIO_EDS = sym;
            otherRow = add_IOlistTyp(other);
        }

        if (c.symbolKind == 0) {
            delete_crossRef(cross);
            EXPECT_FALSE(get_crossRefSymbol(cross).aktiv);
            expectNoRowPointsAt(-1, cross);
            // The symbol sharing the cross reference's row number keeps its logic rows.
            EXPECT_TRUE(get_pageLogic(get_pageSymbol_Memory(sym).logicStart).aktiv);
        } else {
            delete_pageSymbol(sym, false);
            EXPECT_FALSE(get_pageSymbol_Memory(sym).aktiv);
            expectNoRowPointsAt(sym, -1);
            if (ioSymbol) {
                EXPECT_TRUE(get_IOlistTyp(otherRow).aktiv);
            }
            // The cross reference that shares the symbol's row number keeps its logic rows.
            EXPECT_TRUE(get_pageLogic(get_crossRefSymbol(cross).logicStart).aktiv);
        }
        EXPECT_TRUE(get_pageLogic(nFirst).aktiv);
        EXPECT_EQ(get_pageLogic(contactFirst).info_RefID, mainRow)
            << "the link names a symbol, not a logic row";
    }
}

TEST_F(ObjectDeleteTest, ASymbolDeletedToBeRecreatedKeepsItsLogicRows)
{
    const int sym = symbol(140);
    const int first = get_pageSymbol_Memory(sym).logicStart;
    delete_pageSymbol(sym, true);
    EXPECT_FALSE(get_pageSymbol_Memory(sym).aktiv);
    EXPECT_TRUE(get_pageLogic(first).aktiv);
    EXPECT_EQ(get_pageLogic(first).info_RefID, first + 1);
    // Rows of 0 or less are not deleted at all.
    delete_pageSymbol(0, false);
    delete_crossRef(0);
    EXPECT_TRUE(get_pageLogic(first).aktiv);
}

} // namespace
