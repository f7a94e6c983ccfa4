// Tests of the variant switches: the kinds and connection directions that follow the variant,
// the answers for an unchanged variant, and the undo step each switch records or leaves out.
#include "editor/object_variants.h"
#include "editor_page.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/copy_record.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"

#include <array>
#include <tuple>

namespace
{

// Switches the variant of black-box connections, cross references, cable parts and placed symbols,
// then reads the stored rows back to see what changed. An object and its logic row name each
// other: the object's logicStart holds the logic row's number, and the logic row's symbol_Ref
// holds the object's. Test data is therefore stored in steps: add the object, add its logic row,
// put the object back. The undo list and the symbol library state outlive a test, so the fixture
// clears the first and the tests that build a library reset the second at both ends.
class ObjectVariantsTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        reset_undoList();
        doc().pageSetting.undoFile = QStringLiteral("undo");
        // An empty row goes into each table first, so that the rows a test adds get numbers above
        // 0, the value that stands for no row.
        add_pageLogic(pageLogic {});
        add_pageConnection(pageConnection {});
        add_crossRefSymbol(crossRefSymbol {});
        add_pageKabelPart(pageKabelPart {});
    }
    void TearDown() override
    {
        // The undo list is reached through a global accessor, so steps left in it would still be
        // there for the next test.
        undoList().clear();
        EditorPageTest::TearDown();
    }
    // A black-box connection of variant 1 whose logic row belongs to row `logicOwner` (0: to
    // itself).
    static int blackBoxConnection(int logicOwner = 0)
    {
        pageConnection bb;
        bb.aktiv = true;
        bb.typ = 80;
        bb.value2 = 1;
        // The row is added before its logic row because logicRow needs the row number as owner;
        // the later put stores the logicStart that was still missing here.
        const int row = add_pageConnection(bb);
        // Direction 120 belongs to variant 1, so kind 80, value2 1 and this typ agree before any
        // switch.
        bb.logicStart = logicRow(logicOwner ? logicOwner : row, 99995, 120);
        put_pageConnection(row, bb);
        return row;
    }
    // Returns the new row's number, which the caller stores as the object's logicStart.
    static int logicRow(int owner, int group, int typ)
    {
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = owner;
        l.group = group;
        l.typ = typ;
        return add_pageLogic(l);
    }
};

TEST_F(ObjectVariantsTest, ConnectionDirectionsFollowTheVariant)
{
    const int bbRow = blackBoxConnection();

    crossRefSymbol cr;
    cr.aktiv = true;
    cr.typ = 150;
    cr.symbol_bibID_ID = 1;
    const int crRow = add_crossRefSymbol(cr);
    cr.logicStart = logicRow(crRow, 99998, 120);
    put_crossRefSymbol(crRow, cr);

    // The cases run in order on the same two rows, so each starts from what the one before left:
    // the refused variant 5 still finds kind 83 and direction 123 from variant 4. Reordering them
    // changes the expected values.
    struct Case {
        const char* name;
        bool (*set)(int, int);
        int row;
        int variant;
        bool result;
        // First kind plus variant minus 1: variant 4 of a black-box connection gives 80 + 3 = 83,
        // variant 6 of a cross reference 150 + 5 = 155.
        int kind; // the object's kind afterwards
        // Directions repeat after four variants, 120 + (variant - 1) % 4: variant 6 gives 120 + 5
        // % 4 = 121, the same as variant 2.
        int direction; // its logic row's typ afterwards
    };
    auto bbKind = [](int row) { return get_pageConnection(row).typ; };
    auto crKind = [](int row) { return get_crossRefSymbol(row).typ; };
    const Case cases[] = {
        { "black-box connection turned right", set_blackBoxConnection_variant, bbRow, 2, true, 81, 121 },
        { "black-box connection, same variant", set_blackBoxConnection_variant, bbRow, 2, false, 81, 121 },
        { "black-box connection turned left", set_blackBoxConnection_variant, bbRow, 4, true, 83, 123 },
        { "black-box connection has no C5", set_blackBoxConnection_variant, bbRow, 5, false, 83, 123 },
        { "black-box connection has no variant 0", set_blackBoxConnection_variant, bbRow, 0, false, 83, 123 },
        { "cross reference down", set_crossRef_variant, crRow, 3, true, 152, 122 },
        { "cross reference C6 points right", set_crossRef_variant, crRow, 6, true, 155, 121 },
        { "cross reference, same variant", set_crossRef_variant, crRow, 6, false, 155, 121 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables have their own row numbers, so the setter in the case decides which table
        // the row is read from.
        const bool isBb = c.set == set_blackBoxConnection_variant;
        const int undoRowsBefore = undoRecordCount();
        EXPECT_EQ(c.set(c.row, c.variant), c.result);
        EXPECT_EQ(isBb ? bbKind(c.row) : crKind(c.row), c.kind);
        const int logic = isBb ? get_pageConnection(c.row).logicStart : get_crossRefSymbol(c.row).logicStart;
        EXPECT_EQ(get_pageLogic(logic).typ, c.direction);
        // A switch records the object before and after; no switch records nothing.
        EXPECT_EQ(undoRecordCount() > undoRowsBefore, c.result);
    }
}

TEST_F(ObjectVariantsTest, ALogicRowThatIsNotTheObjectsOwnChangesNothing)
{
    const int bbRow = blackBoxConnection(99); // its logic row is another connection's
    const pageConnection bb = get_pageConnection(bbRow);
    // The count may still grow although the switch is refused, so the loop below checks that added
    // records are inactive, not that the count stands still.
    const int undoRowsBefore = undoRecordCount();
    // The logic row names 99 as its owner instead of bbRow, and that makes the switch fail. With
    // its own row, variant 3 would have given kind 82 and direction 122.
    EXPECT_FALSE(set_blackBoxConnection_variant(bbRow, 3));
    EXPECT_EQ(get_pageConnection(bbRow).typ, 80);
    EXPECT_EQ(get_pageLogic(bb.logicStart).typ, 120);
    // The discarded step leaves no active undo entry behind.
    for (int row = undoRowsBefore; row < undoRecordCount(); ++row) {
        copyRecord_Memory r;
        ASSERT_TRUE(get_undoRecord(row, r));
        EXPECT_FALSE(r.aktiv);
    }
    // Rows past the end of the tables are not switched.
    EXPECT_FALSE(set_blackBoxConnection_variant(999, 2));
    EXPECT_FALSE(set_crossRef_variant(999, 2));
    EXPECT_FALSE(set_pageKabelPart_variant(999, 2));
    EXPECT_FALSE(set_pageSymbol_variant(999, 2));
}

// Unlike the setters for connections and cross references, these two answer true for an unchanged
// variant, so true here does not mean that something was stored.
TEST_F(ObjectVariantsTest, CablePartsAndSymbolsAlreadyInTheVariantAnswerTrue)
{
    pageKabelPart k;
    k.aktiv = true;
    k.symbol_bibID_ID = 1;
    const int row = add_pageKabelPart(k);
    EXPECT_TRUE(set_pageKabelPart_variant(row, 1));
    // The part names no library symbol and still takes variant 3, whereas the placed symbol below
    // is refused the same variant.
    EXPECT_TRUE(set_pageKabelPart_variant(row, 3));
    EXPECT_FALSE(set_pageKabelPart_variant(row, 5));
    EXPECT_EQ(get_pageKabelPart(row).symbol_bibID_ID, 3);

    add_pageSymbol_Memory(pageSymbol_Memory {});
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 140;
    s.symbol_bibID_ID = 2;
    const int sym = add_pageSymbol_Memory(s);
    EXPECT_TRUE(set_pageSymbol_variant(sym, 2));
    EXPECT_FALSE(set_pageSymbol_variant(sym, 5));
    // A variant that is not in any library changes nothing.
    EXPECT_FALSE(set_pageSymbol_variant(sym, 3));
    EXPECT_EQ(get_pageSymbol_Memory(sym).symbol_bibID_ID, 2);
}

} // namespace

TEST_F(ObjectVariantsTest, TheOrientationItemsShowTheVariantAndWhatTheLibraryHas)
{
    // Entries left by an earlier test would shift the entry numbers and could add variants, so the
    // library starts empty.
    symbib_reset_state();
    makeLibrary(1);
    // A library symbol with graphics for variants 1 and 2.
    const qint32 symbol = addSymbol(1, newHeader(140, QStringLiteral("TWO")), 2);
    ASSERT_GT(symbol, 0);
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 140;
    s.symbol_bibID = symbol;
    add_pageSymbol_Memory(pageSymbol_Memory {});
    crossRefSymbol c;
    c.aktiv = true;
    c.typ = 150;
    c.symbol_bibID = symbol;
    struct Case {
        const char* name;
        int kind;
        int variant;
        // Index i stands for variant i + 1, so variant 2 ticks index 1. In enabled, the first two
        // follow the library's two graphics, and the last four are on in all three cases.
        std::array<bool, 8> checked;
        std::array<bool, 8> enabled;
    };
    const Case cases[] = {
        { "a symbol in variant 2", 140, 2, { 0, 1, 0, 0, 0, 0, 0, 0 }, { 1, 1, 0, 0, 1, 1, 1, 1 } },
        { "a symbol never ticks C5 to C8", 140, 6, {}, { 1, 1, 0, 0, 1, 1, 1, 1 } },
        { "a cross reference in variant 6", 150, 6, { 0, 0, 0, 0, 0, 1, 0, 0 }, { 1, 1, 0, 0, 1, 1, 1, 1 } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int row = 0;
        if (k.kind == 140) {
            s.symbol_bibID_ID = k.variant;
            row = add_pageSymbol_Memory(s);
        } else {
            c.symbol_bibID_ID = k.variant;
            row = add_crossRefSymbol(c);
        }
        // The menu state is asked for by index in the page's object list; typ then tells which
        // table filID points into.
        objektRecord anchor;
        anchor.aktiv = true;
        anchor.typ = k.kind;
        anchor.filID = row;
        const int index = append_objektRecord(anchor);
        const VariantMenuState state = variant_menu_state(index);
        EXPECT_EQ(state.checked, k.checked);
        EXPECT_EQ(state.enabled, k.enabled);
    }
    // Nothing is read for a row of 0: no item is checked or enabled.
    objektRecord none;
    // filID keeps its default of 0, so the kind is a valid one but there is no row behind it.
    none.aktiv = true;
    none.typ = 144;
    const VariantMenuState empty = variant_menu_state(append_objektRecord(none));
    const std::array<bool, 8> nothing {};
    EXPECT_EQ(empty.checked, nothing);
    EXPECT_EQ(empty.enabled, nothing);
    symbib_reset_state();
}

TEST_F(ObjectVariantsTest, ATurnedTerminalsOpenSidesTurnWithItsConnections)
{
    symbib_reset_state();
    makeLibrary(1);
    // Each variant turns the two connection points a quarter further.
    symbolBib_v200 h = newHeader(142, QStringLiteral("TERMINAL"));
    // The variant blocks are written before the object itself and need its entry number, which is
    // the entry count at this point. Adding another entry before addObject would make the two
    // disagree.
    const qint32 id = symbibSlot(1).entryCount();
    // Row v - 1 holds variant v's two points, which lie opposite each other: variant 2 has 121 and
    // 123, variant 3 has 122 and 120.
    const int points[][2] = { { 120, 122 }, { 121, 123 }, { 122, 120 }, { 123, 121 } };
    for (int v = 1; v <= 4; ++v)
        h.start_E1[size_t(v)] = qint32(symbib_append_variant_block(
            1, id, v, h, { element(points[v - 1][0], 0, -5000), element(points[v - 1][1], 0, 5000) }));
    // The header is stored last because start_E1 must already hold the start of each variant's
    // block.
    const qint32 terminal = addObject(1, h);
    ASSERT_GT(terminal, 0);
    add_pageSymbol_Memory(pageSymbol_Memory {});
    struct Case {
        const char* name;
        std::array<bool, 4> sides; // plint120 .. plint123 in variant 2 (points 121 and 123)
        // A closed side follows its point: with 123 closed in variant 2, the second point turns to
        // 120 in variant 3, so plint120 is off and only plint122 is on.
        std::array<bool, 4> turned; // in variant 3 (points 122 and 120)
        // 124 marks a closed connection and does not turn: the second point would become 120 but
        // stays 124.
        std::array<int, 2> logic; // the connections' kinds in variant 3
    };
    const Case cases[] = {
        { "both sides open", { 0, 1, 0, 1 }, { 1, 0, 1, 0 }, { 122, 120 } },
        { "the second side closed", { 0, 1, 0, 0 }, { 0, 0, 1, 0 }, { 122, 124 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 142;
        s.symbol_bibID = terminal;
        s.symbol_bibID_ID = 2;
        s.connections = 2;
        std::tie(s.plint120, s.plint121, s.plint122, s.plint123)
            = std::tuple(c.sides[0], c.sides[1], c.sides[2], c.sides[3]);
        const int row = add_pageSymbol_Memory(s);
        // The two logic rows must be added back to back, since the second is later found at
        // logicStart + 1.
        s.logicStart = logicRow(row, 1, 121);
        logicRow(row, 2, c.sides[3] ? 123 : 124);
        put_pageSymbol_Memory(row, s);

        ASSERT_TRUE(set_pageSymbol_variant(row, 3));
        const pageSymbol_Memory t = get_pageSymbol_Memory(row);
        EXPECT_EQ((std::array<bool, 4> { t.plint120, t.plint121, t.plint122, t.plint123 }), c.turned);
        EXPECT_EQ(get_pageLogic(t.logicStart).typ, c.logic[0]);
        EXPECT_EQ(get_pageLogic(t.logicStart + 1).typ, c.logic[1]);
    }
    symbib_reset_state();
}
