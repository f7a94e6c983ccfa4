// Tests of the occupied test of a page point (the tables' order, the asked family and the
// excepted row), the wire-number helpers and the stores of wire names and specifications.
#include "editor/object_at_point.h"
#include "editor_page.h"
#include "model/project_settings.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <type_traits>

namespace
{

// Any row but 0 would do, since 0 means that no page is open.
constexpr int kPage = 3;

// The open page is row 3; every placed-object table starts with its header row.
class ObjectAtPointTest : public EditorPageTest
{
protected:
    // The empty records become row 0 of each table. Objects then start at row 1, which the search
    // needs: its answer is a row number with a sign, and 0 means a free point.
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().pageSetting.ref_nuSida = kPage;
        add_pageWireSpec(pageWireSpec {});
        add_pageWire(pageWire {});
        add_crossRefSymbol(crossRefSymbol {});
        add_pageConnection(pageConnection {});
        add_pageSymbol_Memory(pageSymbol_Memory {});
        add_pageKabelPart(pageKabelPart {});
    }
    // Places an active object of the given kind and returns its row. The page can be overridden to
    // put an object out of the search's reach.
    template <class R> static int place(int typ, int x, int y, int page = kPage)
    {
        R r {};
        r.aktiv = true;
        r.typ = typ;
        r.x1 = x;
        r.y1 = y;
        r.page_Ref = page;
        // Chosen at compile time for each record type: wire names go in through add_pageWire(),
        // the other types through the general addRecord().
        if constexpr (std::is_same_v<R, pageWire>)
            return add_pageWire(r);
        else
            return addRecord(r);
    }
    // Cable parts have a helper of their own because no kind is set on them; the search is asked
    // for them with 144.
    static int placeCable(int x, int y)
    {
        pageKabelPart k;
        k.aktiv = true;
        k.x1 = x;
        k.y1 = y;
        k.page_Ref = kPage;
        return add_pageKabelPart(k);
    }
    // Makes a wire name for the tests that look names up by number, installation and location. Its
    // position is left at the default because those lookups do not use it.
    static int wire(const QString& number, qint32 inst, qint32 loc, bool offline = false)
    {
        pageWire w;
        w.aktiv = true;
        w.typ = 160;
        w.page_Ref = kPage;
        w.wireNumber = number;
        w.inst_Ref = inst;
        w.loc_Ref = loc;
        w.offline = offline;
        return add_pageWire(w);
    }
};

// Minus one is for a missing page, as opposed to 0 for an open page with nothing at the point.
TEST_F(ObjectAtPointTest, NoOpenPageGivesMinusOne)
{
    doc().pageSetting.ref_nuSida = 0;
    EXPECT_EQ(find_object_at_point(0, 0, 140), -1);
}

// The answer is the row when the object found belongs to the family asked for, the negated row
// when it belongs to another, and 0 at a free point.
TEST_F(ObjectAtPointTest, TheFirstTableInOrderDecidesWithItsFamilySign)
{
    // One object of each table at its own point, and every table at the shared point (0, 0).
    const int spec = place<pageWireSpec>(162, 10, 10);
    const int name = place<pageWire>(160, 20, 20);
    const int cross = place<crossRefSymbol>(151, 30, 30);
    const int corner = place<pageConnection>(33, 40, 40);
    // Corner, line and black-box connection share one table but belong to three families. Kind 33
    // answers to 32, 54 to 53 and 82 to 80, so a hit in the right table can still come back
    // negative.
    const int line = place<pageConnection>(54, 41, 41);
    const int bbConn = place<pageConnection>(82, 42, 42);
    const int symbol = place<pageSymbol_Memory>(141, 50, 50);
    const int cable = placeCable(60, 60);
    place<pageSymbol_Memory>(140, 70, 70, kPage + 1); // on another page: the point is free

    struct Case {
        const char* name;
        int x, y, kind, expected;
    };
    // The same point is asked with different kinds to show that the kind changes the sign and not
    // the row. The corner at (40, 40) gives its row for 32 and the negated row for 53.
    const Case cases[] = {
        { "free point", 5, 5, 140, 0 },
        { "wire specification asked as such", 10, 10, 162, spec },
        { "wire specification asked as a symbol", 10, 10, 140, -spec },
        { "wire name asked as such", 20, 20, 160, name },
        { "wire name asked as a specification", 20, 20, 162, -name },
        { "cross reference of any direction", 30, 30, 150, cross },
        { "connection graphic family", 40, 40, 32, corner },
        { "connection graphic asked as a line", 40, 40, 53, -corner },
        { "vertical line asked as horizontal", 41, 41, 53, line },
        { "black-box connection family", 42, 42, 80, bbConn },
        { "black-box connection asked as graphic", 42, 42, 32, -bbConn },
        { "any placed symbol", 50, 50, 140, symbol },
        { "symbol asked as a cable", 50, 50, 144, -symbol },
        { "cable part", 60, 60, 144, cable },
        { "another page's symbol", 70, 70, 140, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find_object_at_point(c.x, c.y, c.kind), c.expected);
    }

    // At a point that every table holds, the tables answer in their order.
    const int all[]
        = { placeCable(0, 0), place<pageSymbol_Memory>(140, 0, 0), place<pageConnection>(32, 0, 0),
              place<crossRefSymbol>(150, 0, 0), place<pageWire>(160, 0, 0), place<pageWireSpec>(162, 0, 0) };
    // The objects were placed in the reverse of the search order, so the specification, placed
    // last, answers because its table comes first and not because of its age.
    EXPECT_EQ(find_object_at_point(0, 0, 162), all[5]);
    EXPECT_EQ(find_object_at_point(0, 0, 160), -all[5]);
    // Passing over its own row, a wire specification lets the next table answer.
    EXPECT_EQ(find_object_at_point(0, 0, 162, all[5]), -all[4]);
    // The excepted row is a wire name, but the specifications are searched before the names, so
    // the answer is the same as without an exception.
    EXPECT_EQ(find_object_at_point(0, 0, 160, all[4]), -all[5]);
}

// Row numbers run separately in each table, so an excepted number means something only together
// with the kind asked. Without that, excepting a wire name could also hide a symbol with the same
// number.
TEST_F(ObjectAtPointTest, TheExceptedRowIsPassedOverOnlyInItsFamily)
{
    const int name = place<pageWire>(160, 20, 20);
    const int symbol = place<pageSymbol_Memory>(140, 20, 20);
    const int graphic = place<pageConnection>(35, 40, 40);
    // The wire name is passed over and the symbol below it answers, negative because a wire name
    // was asked for.
    EXPECT_EQ(find_object_at_point(20, 20, 160, name), -symbol);
    EXPECT_EQ(find_object_at_point(20, 20, 140, name), -name);
    EXPECT_EQ(find_object_at_point(40, 40, 32, graphic), 0);
    // Asked as a symbol, the number no longer refers to the connection table, so the graphic is
    // found although its own row was given.
    EXPECT_EQ(find_object_at_point(40, 40, 140, graphic), -graphic);
}

// A name matches when number, installation and location all agree: the first two wires do, while
// the last differs in its location.
TEST_F(ObjectAtPointTest, CollectedWireNamesAreRenamedAndNoLongerCountAsUsed)
{
    const int a = wire("12", 1, 2);
    const int b = wire("12", 1, 2);
    wire("12", 1, 2, true); // offline: never collected or counted
    const int other = wire("12", 1, 3);
    editorState().collectedWireNames.clear();
    collect_pageWires_by_number(1, 2, "12");
    EXPECT_EQ(editorState().collectedWireNames, (std::vector<qint32> { a, b }));
    EXPECT_TRUE(is_collected_pageWire(b));
    EXPECT_FALSE(is_collected_pageWire(other));

    QString address;
    // Minus one leaves out all collected names. Both online matches are collected and the third is
    // offline, so the number counts as free and the address stays empty.
    EXPECT_FALSE(find_wireNumber_used(-1, 1, 2, "12", address));
    EXPECT_TRUE(address.isEmpty());
    EXPECT_TRUE(find_wireNumber_used(0, 1, 2, "12", address));
    // A row number leaves out just that row, so the second wire still uses the number. At location
    // 3 the excepted wire is the sole match, and the number is free.
    EXPECT_TRUE(find_wireNumber_used(a, 1, 2, "12", address));
    EXPECT_FALSE(find_wireNumber_used(other, 1, 3, "12", address));

    // Renaming gives the collected rows the new number, installation and location together; the
    // wire at location 3 was not collected and keeps its number.
    rename_collected_pageWires(4, 5, "20");
    for (int row : { a, b }) {
        const pageWire w = get_pageWire(row);
        EXPECT_EQ(w.wireNumber, "20");
        EXPECT_EQ(w.inst_Ref, 4);
        EXPECT_EQ(w.loc_Ref, 5);
    }
    EXPECT_EQ(get_pageWire(other).wireNumber, "12");
}

TEST_F(ObjectAtPointTest, NewWireNamesAndSpecificationsTakeConsecutiveUndoIds)
{
    // With this setting off, the installation 3 and location 4 given below are dropped and both
    // references are stored as 0.
    doc().projectSetting.useInstLocWirename = false;
    // A row of 0 asks for a new record, and the store writes the row it chose back into the
    // variable.
    qint32 first = 0;
    qint32 second = 0;
    PageWireFields f;
    f.x = 100;
    f.y = 200;
    f.number = "7";
    f.installation = 3;
    f.location = 4;
    f.variant = 2;
    store_pageWire(first, f);
    store_pageWire(second, f);
    ASSERT_GT(first, 0);
    EXPECT_EQ(get_pageWire(second).symbolUndoID, get_pageWire(first).symbolUndoID + 1);
    // Row 0 keeps the last undo id given out, and the next new record takes that number plus one.
    EXPECT_EQ(get_pageWire(0).symbolUndoID, get_pageWire(second).symbolUndoID);
    const pageWire w = get_pageWire(first);
    EXPECT_EQ(w.page_Ref, kPage);
    EXPECT_EQ(w.x1, 100);
    EXPECT_EQ(w.symbol_bibID_ID, 2);
    // Without installations and locations in wire names they are not stored.
    EXPECT_EQ(w.inst_Ref, 0);
    EXPECT_EQ(w.loc_Ref, 0);

    // A freed row is taken again; a given undo id is kept and row 0's counter stays.
    pageWire freed = get_pageWire(first);
    // Clearing aktiv is what frees a row; the next store with row 0 fills it before the table
    // grows.
    freed.aktiv = false;
    put_pageWire(first, freed);
    qint32 again = 0;
    // An undo id other than 0 is stored as given and takes nothing from the counter.
    f.undoID = 99;
    store_pageWire(again, f);
    EXPECT_EQ(again, first);
    EXPECT_EQ(get_pageWire(again).symbolUndoID, 99);
    EXPECT_EQ(get_pageWire(0).symbolUndoID, get_pageWire(second).symbolUndoID);

    qint32 s1 = 0;
    qint32 s2 = 0;
    store_pageWireSpec(s1, 0, 10, 20, 162, 1, 7, 0);
    pageWireSpec kept = get_pageWireSpec(s1);
    // The wire length is not an argument of the store, so it is set directly in order to see
    // whether the later update leaves it alone.
    kept.wireLength = 55;
    put_pageWireSpec(s1, kept);
    store_pageWireSpec(s2, 0, 30, 40, 162, 2, 7, 0);
    EXPECT_EQ(get_pageWireSpec(s2).symbolUndoID, get_pageWireSpec(s1).symbolUndoID + 1);
    EXPECT_NE(get_pageWireSpec(s1).guid, get_pageWireSpec(s2).guid);
    // Updating an existing specification moves it and keeps its wire data.
    store_pageWireSpec(s1, 0, 90, 80, 162, 2, 7, get_pageWireSpec(s1).symbolUndoID);
    EXPECT_EQ(get_pageWireSpec(s1).x1, 90);
    EXPECT_EQ(get_pageWireSpec(s1).wireLength, 55);
}

} // namespace
