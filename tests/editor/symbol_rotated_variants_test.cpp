// The rotated variants of a library symbol: a quarter turn of every kind of element the symbol
// editor holds, and the variants the generation stores for each kind of symbol.
#include "editor/symbol_editor_open.h"
#include "editor/symbol_new.h"
#include "editor/symbol_rotated_variants.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/open_page.h"
#include "model/symbib_state.h"
#include "support/symbol_editor_fixture.h"

namespace
{

// Two tests put elements straight into the arrays of the open page, turn them with
// symbib_rotate_open_symbol and read the same places again, so a turn must keep each element at
// its index. They set openSymbibObjectType and clear the page first. The last test goes through
// the library instead: it stores a new symbol with variant 1 and checks which further variants the
// generation adds.
class RotatedVariantsTest : public SymbolEditorLibraryTest
{
protected:
    static OpenPageState& page() { return doc().openPage; }
    // Returns the element's index in e_gfx. Elements with a single point leave the second at (0,
    // 0).
    static int graphic(qint32 typ, QPoint a, QPoint b = {})
    {
        objektRecord e;
        e.aktiv = true;
        e.typ = typ;
        e.x1 = a.x();
        e.y1 = a.y();
        e.x2 = b.x();
        e.y2 = b.y();
        return append_objektRecord(e);
    }
    static int text(qint32 kind, QPoint at, qint32 rot, qint32 typ = 1)
    {
        textRecord t;
        t.Aktiv = true;
        t.typ = typ;
        t.RefID = kind;
        t.X1 = at.x();
        t.Y1 = at.y();
        t.Rot = rot;
        return append_textRecord(t);
    }
    static void clearPage()
    {
        clear_open_page_arrays();
        // An empty record takes the first place, so no element of a test gets it.
        objektRecord reserved;
        append_objektRecord(reserved);
    }
};

TEST_F(RotatedVariantsTest, AQuarterTurnClockwiseOfEveryKindOfElement)
{
    openSymbibObjectType = 149;
    clearPage();
    // A quarter turn clockwise as seen on the page (y down) about (10, 10): what lies to the
    // right of the pivot comes below it, what lies below comes to its left.
    const QPoint pivot(10, 10);
    // About this pivot a point (x, y) goes to (20 - y, x): the line's (20, 10) becomes (10, 20)
    // and its (10, 30) becomes (-10, 10).
    const int line = graphic(2, { 20, 10 }, { 10, 30 });
    const int arc = graphic(18, { 20, 10 }, { 10, 20 });
    page().e_gfx[arc].x3 = 30;
    page().e_gfx[arc].y3 = 10;
    const int point = graphic(93, { 20, 10 });
    const int label = text(93, { 30, 10 }, 0, 93);
    // The point refers to its text by index; through this link the text's typ and RefID follow the
    // point from 93 to 90.
    page().e_gfx[point].filID = label;
    const int terminal = graphic(127, { 10, 20 });
    // For type 128, x2 is a direction and not a coordinate, so it must step from 0 to 3 instead of
    // being turned about the pivot.
    const int component = graphic(128, { 20, 10 }, { 0, 50000 });
    const int designation = text(133, { 20, 10 }, 270);
    const int field = text(401, { 10, 20 }, 90);
    const int plain = text(1, { 20, 10 }, 0);
    bmpRecord picture;
    picture.aktiv = true;
    picture.typ = 12;
    picture.x1 = 20;
    picture.y1 = 10;
    picture.rot = 0;
    const int bmp = append_bmpRecord(picture);

    symbib_rotate_open_symbol(pivot);

    const OpenPageState& p = page();
    EXPECT_EQ(QPoint(p.e_gfx[line].x1, p.e_gfx[line].y1), QPoint(10, 20));
    EXPECT_EQ(QPoint(p.e_gfx[line].x2, p.e_gfx[line].y2), QPoint(-10, 10));
    EXPECT_EQ(QPoint(p.e_gfx[arc].x3, p.e_gfx[arc].y3), QPoint(10, 30));
    EXPECT_EQ(p.e_gfx[point].typ, 90) << "93 turns to 90";
    EXPECT_EQ(p.e_txt[label].RefID, 90);
    EXPECT_EQ(p.e_txt[label].typ, 90);
    EXPECT_EQ(p.e_gfx[terminal].typ, 124) << "127 turns to 124";
    EXPECT_EQ(QPoint(p.e_gfx[terminal].x1, p.e_gfx[terminal].y1), QPoint(0, 10));
    EXPECT_EQ(p.e_gfx[component].x2, 3) << "direction 0 turns to 3";
    // A clockwise turn takes 90 off a rotation: 270 becomes 180, 90 becomes 0, and the picture's 0
    // wraps to 270.
    EXPECT_EQ(p.e_txt[designation].Rot, 180);
    EXPECT_EQ(p.e_txt[field].Rot, 0);
    EXPECT_EQ(QPoint(p.e_txt[plain].X1, p.e_txt[plain].Y1), QPoint(20, 10)) << "a plain text stays";
    EXPECT_EQ(p.e_bmp[bmp].rot, 270);
    EXPECT_EQ(QPoint(p.e_bmp[bmp].x1, p.e_bmp[bmp].y1), QPoint(10, 20));
}

TEST_F(RotatedVariantsTest, ACrossReferenceTurnsItsPointsThroughEightDirections)
{
    openSymbibObjectType = 158;
    clearPage();
    const int own = text(150, { 0, 0 }, 0);
    const int point = graphic(123, { 0, 0 });
    // The turns add up on the same page, each row being the state after one more. The point goes
    // from 123 to 124 and on to 127, then wraps to 124, while the text jumps from 150 to 154,
    // climbs to 157 and stays there on the fifth turn.
    const qint32 expected[][2] = { { 124, 154 }, { 125, 155 }, { 126, 156 }, { 127, 157 }, { 124, 157 } };
    for (const auto& [kind, refID] : expected) {
        symbib_rotate_open_symbol({});
        EXPECT_EQ(page().e_gfx[point].typ, kind);
        EXPECT_EQ(page().e_txt[own].RefID, refID);
    }
}

TEST_F(RotatedVariantsTest, TheGenerationStoresTheVariantsOfTheKind)
{
    struct Case {
        // The variants expected besides variant 1, which the test writes itself; their number is
        // also what the generation must return.
        qint32 typ;
        std::vector<int> stored;
    };
    const Case cases[] = {
        { 141, { 2, 3, 4 } },
        { 160, { 2 } },
        { 158, { 2, 3, 4, 5, 6, 7, 8 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        symbolBib_v200 h = newHeader(c.typ, QStringLiteral("R"));
        h.info_symID = symbib_rotated_variant_count(c.typ);
        // The block has to be written under the symbol's id before the symbol exists, so the id is
        // taken as the next free entry; the assertion on addObject confirms it.
        const qint32 id = symbibSlot(1).entryCount();
        // The default drawing of a new symbol of the kind, which passes the store's checks.
        const std::vector<std::vector<symbolFil>> defaults = symbib_new_symbol_variants(c.typ);
        ASSERT_FALSE(defaults.empty());
        // Only variant 1 is written here, and its start is put in the header before the object is
        // added, so that the generation has a drawing to turn.
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, defaults.front()));
        ASSERT_EQ(addObject(1, h), id);
        EXPECT_EQ(symbib_store_rotated_variants(id, 1), int(c.stored.size()));
        std::vector<symbolFil> elements;
        for (int v : c.stored)
            EXPECT_TRUE(symbib_read_variant(1, id, v, elements)) << v;
    }
}

} // namespace
