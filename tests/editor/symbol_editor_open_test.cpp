// Opening a library object's variant in the symbol editor and storing it back: every element
// kind comes back byte for byte, a damaged block fails cleanly, a missing variant asks first.
#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_elements.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_points.h"
#include "editor/symbol_editor_store.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/symbol_editor_fixture.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace
{

// Builds library objects in slot 1 from element lists, opens a variant in the symbol editor, looks
// at the page objects and settings it became, and stores it back to compare elements and raw
// bytes. Data runs from the variant block to the open page and back to a block. A block is
// appended first, because its position goes into the header that addObject then takes, and an
// object has to be open before it can be stored. The slot, open page, editor state and message
// recorder are shared, so loops reset what they check. The last test needs no library and checks a
// rule table directly.
constexpr qint32 kBaseLanguage = SymbolEditorLibraryTest::kBaseLanguage;
constexpr qint32 kSecondLanguage = SymbolEditorLibraryTest::kSecondLanguage;
constexpr qint32 kFifthLanguage = SymbolEditorLibraryTest::kFifthLanguage;

// Fields without a parameter keep the value symbolFil starts with; callers set them afterwards
// where a kind uses them.
symbolFil el(qint32 typ, qint32 x1, qint32 y1, qint32 x2 = 0, qint32 y2 = 0, const QString& text = {})
{
    symbolFil e;
    e.typ = typ;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.text = text;
    return e;
}

symbolFil textEl(
    qint32 typ, qint32 x1, qint32 y1, const QString& text, qint32 refId = 0, const QString& description = {})
{
    symbolFil e = el(typ, x1, y1, 0, 0, text);
    // Height, justification and rotation get fixed non-zero values, so one that is lost between
    // opening and storing shows up as a difference.
    e.textH = 20000;
    e.textJust = 4;
    e.textRot = 90;
    e.ref_ID = refId;
    e.beskrivning = description;
    return e;
}

// A text that sits at its element's second point (own texts of symbols, wire names).
symbolFil secondPointEl(qint32 typ, qint32 x2, qint32 y2, const QString& text)
{
    // The first point stays at 0, 0 here; a caller whose kind uses both points sets x1 and y1
    // itself.
    symbolFil e = textEl(typ, 0, 0, text);
    e.x2 = x2;
    e.y2 = y2;
    return e;
}

class SymbolEditorOpen : public SymbolEditorLibraryTest
{
protected:
    // An object of type `typ` whose variant 1 holds `elements`.
    static qint32 addWithBlock(
        qint32 typ, const std::vector<symbolFil>& elements, qint32 ox = 0, qint32 oy = 0)
    {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("Object"));
        h.origoX = ox;
        h.origoY = oy;
        // The block's head names its object, and opening refuses a block whose head names another
        // one. The id is therefore the entry count before the object is added, which is the place
        // addObject gives it.
        const qint32 id = symbibSlot(1).entryCount();
        // start_E1 is indexed by variant, and the position has to be in the header before
        // addObject receives it.
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
        return addObject(1, h);
    }
};

// Checks each case twice: element by element, which tells the kind that went wrong, and then as
// raw bytes. Since the bytes depend on the order, an element list that is valid but ordered
// differently from the store's output would fail.
TEST_F(SymbolEditorOpen, EveryElementKindComesBackByteForByte)
{
    // Each case's elements are in the order the store writes them.
    symbolFil group = textEl(110, 1000, 2000, QStringLiteral("G"), 1, QStringLiteral("Group"));
    group.x2 = 1;
    symbolFil member = textEl(112, 1000, 3000, QStringLiteral("M"), 1);
    member.x2 = 1;
    symbolFil ownedLine = el(2, 0, 0, 5000, 0);
    ownedLine.textH = 1; // owned by function text 1
    ownedLine.textJust = 1;
    symbolFil patterned = el(1, -5000, -5000, 5000, 5000);
    patterned.textRot = 3; // line type 3
    symbolFil arc = el(18, 0, 0, 1000, 1000);
    arc.x3 = 2000;
    arc.y3 = 500;
    symbolFil connection = textEl(120, 0, 50000, QStringLiteral("A1"), 0, QStringLiteral("Coil end"));
    connection.x2 = 2000;
    connection.y2 = 50000;
    symbolFil translated = textEl(6, 4000, 4000, QStringLiteral("Spole"));
    // x3 is the number of translations, the -6 elements that must follow directly, and y3 is a
    // language in all three. With 2 here, the German and French elements belong to this text.
    translated.x3 = 2;
    translated.y3 = kBaseLanguage;
    symbolFil german = el(-6, 0, 0, 0, 0, QStringLiteral("Spule"));
    german.y3 = kSecondLanguage;
    symbolFil french = el(-6, 0, 0, 0, 0, QStringLiteral("Bobine"));
    french.y3 = kFifthLanguage;
    symbolFil engravingLine = textEl(146, 0, 9000, QStringLiteral("Line"), 0, QStringLiteral("Line text"));
    engravingLine.x2 = 1;
    // Both points are used and differ: the text sits at 0, -3000 and the first point at 0, 5000,
    // so swapping them would be seen.
    symbolFil terminalPoint = secondPointEl(120, 0, -3000, QStringLiteral("NR"));
    terminalPoint.x1 = 0;
    terminalPoint.y1 = 5000;
    symbolFil ioPoint = textEl(114, 0, 8000, QStringLiteral("I1"), 1, QStringLiteral("Input"));
    symbolFil ioDependent = textEl(115, 0, 9000, QStringLiteral("24V"), 1);
    symbolFil ioLabel = textEl(120, 0, 10000, QStringLiteral("X1"), 2, QStringLiteral("Output"));
    ioLabel.x2 = 1000;
    ioLabel.y2 = 11000;
    // In a 400 element x2, y2 and textH hold direction, test rows and spacing, here 1, 2 and
    // 30000. The line and the 401 text with ref_ID 1 refer to this area.
    symbolFil area = el(400, 0, 20000, 1, 2);
    area.textH = 30000;
    area.ref_ID = 1;
    symbolFil areaLine = el(1, 0, 0, 4000, 4000);
    areaLine.ref_ID = 1;
    symbolFil blackBox = secondPointEl(81, 3000, 3000, QStringLiteral("BB"));
    blackBox.x1 = 1000;
    symbolFil dimension = el(221, 0, 0, 60000, 1);
    dimension.ref_ID = 2;
    dimension.textH = 1;
    dimension.textJust = 1;
    dimension.textRot = 2; // two arrows follow the main text
    // Elements of kind 0 get their meaning from their place after the dimension: first the main
    // text, then as many arrows as textRot says. An arrow's y1 is its position, so these two stand
    // at 0 and 60000.
    symbolFil dimensionText = el(0, 1, 7, 30000, -5000);
    dimensionText.ref_ID = 1;
    dimensionText.textH = 25000;
    dimensionText.textJust = 8;
    symbolFil arrowA = el(0, 1, 0, 0, -4000);
    symbolFil arrowB = el(0, 0, 60000, 60000, -4000);
    // Its point equals the origin that the layout case gives its header, 10000, 20000.
    symbolFil layoutOwn = el(200, 10000, 20000, 0, 0, QStringLiteral("Layout"));

    // ox and oy become the header's origin. Several cases use a non-zero one, so a shift made on
    // opening has to be undone exactly on storing.
    struct Case {
        const char* name;
        qint32 typ;
        qint32 ox, oy;
        std::vector<symbolFil> elements;
    };
    const std::vector<Case> cases = {
        { "symbol with every text family", 140, 100000, 100000,
            { el(140, 0, 0), textEl(133, -100000, 0, QStringLiteral("-K")), group, member,
                textEl(108, 3000, 3000, QStringLiteral("F"), 1, QStringLiteral("Function")), connection,
                patterned, el(7, 0, 0, 0, 9000), arc, ownedLine, el(201, -1000, -1000, 1000, 1000),
                translated, german, french, engravingLine,
                textEl(143, 0, 0, QStringLiteral("not a contact text here")) } },
        { "terminal", 142, 50000, 50000,
            { el(142, 0, 0), textEl(133, -100000, 0, QStringLiteral("-X")), terminalPoint, el(121, 0, -5000),
                el(3, -1000, -1000, 1000, 1000) } },
        { "IO symbol", 148, 0, 0,
            { el(148, 0, 0), textEl(134, -100000, 0, QStringLiteral("-A")), ioPoint, ioDependent, ioLabel } },
        { "component symbol", 145, 10000, 10000,
            { secondPointEl(145, -100000, 100000, QStringLiteral("KS")),
                textEl(133, -100000, 0, QStringLiteral("-Q")), area, areaLine,
                textEl(401, 500, 500, QStringLiteral("pin"), 1) } },
        { "cable", 144, 0, 0,
            { textEl(133, -100000, 0, QStringLiteral("-W")), textEl(113, 50000, -50000, QStringLiteral("")),
                textEl(450, 1000, 1000, QStringLiteral("core")) } },
        { "black box", 81, 0, 0, { blackBox, el(1, 0, 0, 9000, 9000) } },
        { "wire name", 160, 20000, 20000, { secondPointEl(160, 1000, -1000, QStringLiteral("L1")) } },
        { "wire specification", 162, 0, 0,
            { secondPointEl(162, 0, 0, QStringLiteral("spec")), textEl(10, 100, 100, QStringLiteral("1.5")),
                textEl(25, 200, 200, QStringLiteral("BK")) } },
        { "revision mark", 164, 0, 0, { el(164, 0, 0), textEl(470, 100, 100, QStringLiteral("A")) } },
        { "layout symbol with a dimension", 200, 10000, 20000,
            { layoutOwn, textEl(133, 0, 0, QStringLiteral("-K")), textEl(142, 500, 500, QStringLiteral("1")),
                el(1, 0, 0, 5000, 5000), textEl(204, 100, 100, QStringLiteral("x")), dimension, dimensionText,
                arrowA, arrowB } },
        { "engraving", 194, 0, 0, { engravingLine } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 id = addWithBlock(c.typ, c.elements, c.ox, c.oy);
        ASSERT_GE(id, 2);
        // Taken before opening, because storing can replace the block that the header points to.
        const QByteArray before = variantBlockBody(id, 1);
        ASSERT_FALSE(before.isEmpty());

        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
        ASSERT_TRUE(symbib_store_symbol(1, false));

        // The streamed part is evaluated on failure alone, so first() is not called on an empty
        // list.
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
        std::vector<symbolFil> stored;
        ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
        EXPECT_EQ(stored.size(), c.elements.size());
        // The size check above does not stop the test, so the loop has to stay within the shorter
        // list.
        for (size_t i = 0; i < std::min(stored.size(), c.elements.size()); ++i)
            EXPECT_EQ(stored[i], c.elements[i]) << "element " << i << " kind " << c.elements[i].typ;
        // Finds a changed encoding that would still read back as equal elements.
        EXPECT_EQ(variantBlockBody(id, 1), before);
        // Without this, an error from one case would also fail the cases after it.
        messages.errors.clear();
    }
}

// The component list's values chosen in its form while the symbol is open are the ones stored.
TEST_F(SymbolEditorOpen, AComponentListEditedInItsFormIsStoredWithItsNewValues)
{
    symbolFil area = el(400, 0, 20000, 1, 2);
    area.textH = 30000;
    area.ref_ID = 1;
    const qint32 id = addWithBlock(145,
        { secondPointEl(145, -100000, 100000, QStringLiteral("KS")), textEl(133, -100000, 0, QStringLiteral("-K")),
            area });
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
    const OpenPageState& open = doc().openPage;
    // On the page the 400 element is a graphic of kind 128. Its index is needed to select it, and
    // -1 remains if there is none.
    int shown = -1;
    for (int i = 0; i < open.objektNasta; ++i)
        if (open.e_gfx[i].aktiv && open.e_gfx[i].typ == 128)
            shown = i;
    ASSERT_GE(shown, 0);
    // Answers the property form in place of a user. It notes the offered values before it
    // overwrites them and returns 1, which accepts the form; the other dialogs return 2.
    struct Answer : PropertyDialogView {
        int showKompSymbol(KompSymbolValues& v) override
        {
            offered = { v.res_kompRiktning, v.res_antalTestRader, v.res_kompAvstand };
            v.res_kompRiktning = 3;
            v.res_antalTestRader = 5;
            v.res_kompAvstand = 70000;
            return 1;
        }
        int showTextProp(TtextPropModel&) override { return 2; }
        int showGfxEgenskaper(TgfxEgenskaperModel&) override { return 2; }
        int showEditBitmap(TeditBitmapModel&) override { return 2; }
        std::array<qint32, 3> offered {};
    } answer;
    // The installed view is a local object, so the former one is put back before any check that
    // could leave the test.
    PropertyDialogView* before = installPropertyDialogView(&answer);
    // The edit command works on the grabbed object, so the selection has to be set before the
    // call.
    editorState().grabbedObject = shown;
    kompSymbol_edit_selected();
    installPropertyDialogView(before);
    EXPECT_EQ(answer.offered, (std::array<qint32, 3> { 1, 2, 30000 })); // the stored values

    ASSERT_TRUE(symbib_store_symbol(1, false));
    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
    // Searched by kind, so the check does not depend on where the store places the area among the
    // texts.
    const auto it = std::find_if(stored.begin(), stored.end(), [](const symbolFil& e) { return e.typ == 400; });
    ASSERT_NE(it, stored.end());
    EXPECT_EQ(it->x2, 3) << "direction";
    EXPECT_EQ(it->y2, 5) << "test rows";
    EXPECT_EQ(it->textH, 70000) << "spacing";
}

// Opening another object empties the undo list: the undo and redo commands are shown again, with
// nothing to undo or redo.
TEST_F(SymbolEditorOpen, OpeningAnObjectRefreshesTheUndoCommands)
{
    // Keeps every state it is shown; the last one is what the commands look like once the opening
    // is done.
    struct Recording : UndoCommandsView {
        void showUndoCommands(const UndoCommandsState& state) override { shown.push_back(state); }
        std::vector<UndoCommandsState> shown;
    } view;
    UndoCommandsView* before = installUndoCommandsView(&view);
    const qint32 first = addWithBlock(140, { el(2, 0, 0, 10000, 0) });
    const qint32 second = addWithBlock(140, { el(2, 0, 0, 0, 10000) });
    // The second pass opens an object while the first is still open, so switching is covered as
    // well as the first opening.
    for (const qint32 id : { first, second }) {
        view.shown.clear();
        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        // Has to stop the test when nothing was shown, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(view.shown.empty()) << "object " << id;
        EXPECT_FALSE(view.shown.back().canUndo);
        EXPECT_FALSE(view.shown.back().canRedo);
    }
    installUndoCommandsView(before);
}

TEST_F(SymbolEditorOpen, ElementsBecomeTheirPageObjects)
{
    // A terminal with two connection elements: graphics 124 and 125 and one number text.
    const qint32 terminal
        = addWithBlock(142, { el(142, 0, 0), el(120, 0, 0, 0, 0, QStringLiteral("1")), el(121, 0, 5000) });
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, terminal, 1));
    std::vector<qint32> kinds;
    // Graphic 0 is left out. The connection graphics follow the 16 at index 1, which is also why
    // the cross reference below is looked for at index 2.
    for (int i = 1; i < doc().openPage.objektNasta; ++i)
        kinds.push_back(doc().openPage.e_gfx[i].typ);
    EXPECT_EQ(kinds, (std::vector<qint32> { 16, 124, 125 }));
    int numberTexts = 0;
    // Of the two connection elements just the 120 has a text, so one text with RefID 142 is
    // expected, not two.
    for (int i = 0; i < doc().openPage.textNasta; ++i)
        numberTexts += doc().openPage.e_txt[i].RefID == 142 ? 1 : 0;
    EXPECT_EQ(numberTexts, 1);

    // A cross reference element: a text, and an unlabelled connection graphic of kind 121.
    const qint32 crossRef = addWithBlock(155, { el(155, 0, 0, 100, 100, QStringLiteral("ref")) });
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, crossRef, 1));
    EXPECT_EQ(doc().openPage.e_gfx[2].typ, 121);
    EXPECT_EQ(doc().openPage.e_gfx[2].filID, -1);
    EXPECT_EQ(doc().openPage.e_txt[0].RefID, 155);

    // An object of status 1 opens on page type 65; a picture never opens.
    symbolBib_v200 withdrawn = newHeader(140, QStringLiteral("Old"));
    withdrawn.status = 1;
    // addWithBlock has no way to set the status, so its steps are repeated here. The check after
    // addObject confirms that the id written into the block is the one the object got.
    const qint32 old = symbibSlot(1).entryCount();
    withdrawn.start_E1[1] = qint32(
        symbib_append_variant_block(1, old, 1, withdrawn, { el(133, 0, 0, 0, 0, QStringLiteral("-K")) }));
    ASSERT_EQ(addObject(1, withdrawn), old);
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, old, 1));
    EXPECT_EQ(symbolEditor().pageType, 65);
}

TEST_F(SymbolEditorOpen, CountsReadFromTheBlockAreBounded)
{
    // A text that claims 200 translations but is the last element.
    symbolFil text = textEl(6, 0, 0, QStringLiteral("t"));
    // No -6 element follows, so a reader that trusted the 200 would run past the end of the block.
    // The text must still arrive; it has index 1 because the 133 text comes first.
    text.x3 = 200;
    text.y3 = kBaseLanguage;
    const qint32 symbol = addWithBlock(140, { textEl(133, 0, 0, QStringLiteral("-K")), text });
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, symbol, 1));
    EXPECT_EQ(doc().openPage.e_txt[1].Text[0], QStringLiteral("t"));

    // The block holds the 100 arrows a dimension can have and then its end.
    symbolFil dimension = el(224, 0, 0, 1000, 1);
    // Claims 5000 arrows where 100 follow. The count has to end at 100, and the last arrow, a =
    // 99, stands at 10 * 99 = 990.
    dimension.textRot = 5000;
    std::vector<symbolFil> block { dimension, el(0, 0, 0) };
    for (int a = 0; a < 100; ++a)
        block.push_back(el(0, 1, 10 * a));
    const qint32 engraving = addWithBlock(194, block);
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, engraving, 1));
    // Row 0 plus one dimension: the main text and the arrows must not become dimensions of their
    // own.
    ASSERT_EQ(doc().store.table(StoreFamily::pageMattsattningTyp).rowCount(), 2);
    EXPECT_EQ(get_pageMattsattningTyp(1).pilar, 100);
    EXPECT_EQ(get_pageMattsattningTyp(1).pil_Pos[99], 990);
}

TEST_F(SymbolEditorOpen, ADamagedBlockFailsCleanly)
{
    // Each damage function changes the index or the stream of slot 1 in place, after the object
    // has been added and before it is opened.
    struct Case {
        const char* name;
        std::function<void(qint32 id)> damage;
    };
    const Case cases[] = {
        { "head names another object",
            [](qint32 id) {
                // The position now leads to the intact block of the object before, whose head
                // holds id - 1. The block can be read, so the id in its head is what gives it
                // away.
                symbibSlot(1).index[size_t(id)].start_E1[1] = symbibSlot(1).index[size_t(id - 1)].start_E1[1];
            } },
        { "block position beyond the stream",
            [](qint32 id) { symbibSlot(1).index[size_t(id)].start_E1[1] = 0x7fffff00; } },
        { "stream cut inside the block",
            [](qint32 id) {
                const qint32 p = symbibSlot(1).index[size_t(id)].start_E1[1];
                // Ten bytes of the block remain, so the position is valid but the reading runs out
                // of data on the way.
                symbibSlot(1).stream.truncate(p + 10);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The former case left a broken index or a short stream, so the library is built anew each
        // time.
        symbib_reset_slot(1);
        makeLibrary(1);
        // Takes the id just before the tested object; the first case borrows its block.
        addWithBlock(140, { textEl(133, 0, 0, QStringLiteral("-A")) });
        const qint32 id = addWithBlock(140, { textEl(133, 0, 0, QStringLiteral("-K")), el(1, 0, 0, 10, 10) });
        c.damage(id);
        messages.errors.clear();

        EXPECT_FALSE(symbib_oppnaSymbol(false, false, id, 1));

        // Exactly one message, 943, whichever way the block is damaged.
        EXPECT_EQ(messages.errors, QList<int> { 943 });
        // A failed opening must leave no object marked as open, or a later store could write to
        // it.
        EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
        EXPECT_EQ(openSymbibObjectType, 0);
    }
}

TEST_F(SymbolEditorOpen, AMissingVariantOfASymbolAsksToCreateIt)
{
    // The object has variant 1 alone, with both texts at 0, 0; the loop below asks for variant 3.
    const qint32 id = addWithBlock(
        141, { secondPointEl(141, 0, 0, QStringLiteral("K")), textEl(133, 0, 0, QStringLiteral("-K")) });
    struct Case {
        const char* name;
        int answer;
        bool opened;
    };
    // The accepted variant is opened but not stored, so variant 3 is still missing in the second
    // pass and the question comes again.
    for (const Case& c :
        { Case { "yes creates it", 1, true }, Case { "no ends without a message", 2, false } }) {
        SCOPED_TRACE(c.name);
        messages.answer = c.answer;
        messages.questions.clear();
        messages.errors.clear();
        // A global flag. It is cleared here so that a true value afterwards comes from creating
        // the variant.
        symbolEditChanged = false;

        EXPECT_EQ(symbib_oppnaSymbol(false, false, id, 3), c.opened);

        EXPECT_EQ(messages.questions, QList<int> { 54 });
        // Answering no makes the opening return false, but that is the user's choice and must not
        // be reported as an error.
        EXPECT_TRUE(messages.errors.isEmpty());
        if (!c.opened)
            continue;
        EXPECT_TRUE(symbolEditChanged);
        EXPECT_TRUE(symbolEditor().createMode);
        const textRecord& own = doc().openPage.e_txt[0];
        EXPECT_EQ(own.RefID, 141);
        // Variant 1 has this text at 0, 0, so -100000, 100000 shows that the new variant gets
        // starting positions of its own instead of a copy.
        EXPECT_EQ(own.X1, -100000);
        EXPECT_EQ(own.Y1, 100000);
        EXPECT_EQ(doc().openPage.e_txt[1].RefID, 133);
        EXPECT_EQ(doc().openPage.e_txt[1].X1, -100000);
    }
}

// Follows a chain of three objects: the header names the template, the template names the format,
// and the format holds the page size. They are added in the opposite order because each one needs
// the id of the next.
TEST_F(SymbolEditorLibraryTest, AHeaderWithATemplateShowsTheTemplateAndStoresOnlyItsOwnDrawing)
{
    symbolBib_v200 format = newHeader(189, QStringLiteral("A3"));
    format.edit_XSize = 4200000;
    format.edit_ySize = 2970000;
    const qint32 formatId = addObject(1, format);
    // The template: page type 9 on the A3 format, with one line of its own.
    symbolBib_v200 t = newHeader(198, QStringLiteral("FRAME"));
    t.info_symID = 9;
    t.info_ioPunkter2 = formatId;
    const qint32 templateId = symbibSlot(1).entryCount();
    t.start_E1[1] = qint32(symbib_append_variant_block(1, templateId, 1, t, { element(1, 10, 20) }));
    addObject(1, t);
    // The header of circuit pages takes its page from the template and draws a rectangle.
    symbolBib_v200 h = newHeader(198, QStringLiteral("CIRCUIT"));
    h.info_symID = 1;
    // A value of 100000000 or more stands for a template and the rest is its id, so template 5
    // would be 100000005. The template above holds a plain format id in the same field.
    h.info_ioPunkter2 = 100000000 + templateId;
    const qint32 id = symbibSlot(1).entryCount();
    symbolFil rectangle = element(2, 30, 40);
    rectangle.x2 = 50;
    rectangle.y2 = 60;
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, { rectangle }));
    addObject(1, h);

    ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
    const OpenPageState& open = doc().openPage;
    // The size comes from the format through the template, since the header itself names no
    // format.
    EXPECT_EQ(doc().pageSetting.ritningsHuvudX, 4200000);
    EXPECT_EQ(doc().pageSetting.ritningsHuvudY, 2970000);
    // The template's line lies below the start, locked; the header's rectangle after it.
    ASSERT_GT(open.objektStart, 1);
    EXPECT_TRUE(open.e_gfx[open.objektStart - 1].lock);
    EXPECT_EQ(open.e_gfx[open.objektStart - 1].typ, 1);
    // One object of its own above objektStart: the rectangle, without the template's line.
    ASSERT_EQ(open.objektNasta, open.objektStart + 1);
    EXPECT_EQ(open.e_gfx[open.objektStart].typ, 2);

    ASSERT_TRUE(symbib_store_symbol(1, false));
    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
    // What lies below objektStart is left out when storing. If the template's line were written
    // too, it would become part of the header and be drawn twice at the next opening.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].typ, 2);

    // A template reference that names no template header opens nothing.
    symbolBib_v200 broken = newHeader(198, QStringLiteral("BROKEN"));
    broken.info_symID = 1;
    // The id exists but belongs to a format of kind 189, so it is not enough that the reference
    // leads to some object.
    broken.info_ioPunkter2 = 100000000 + formatId;
    const qint32 brokenId = symbibSlot(1).entryCount();
    broken.start_E1[1] = qint32(symbib_append_variant_block(1, brokenId, 1, broken, { rectangle }));
    addObject(1, broken);
    EXPECT_FALSE(symbib_oppnaSymbol(false, true, brokenId, 1));
}

TEST_F(SymbolEditorOpen, ADrawingHeaderComesBackByteForByteWithItsFrameAndListValues)
{
    symbolBib_v200 format = newHeader(189, QStringLiteral("A4"));
    format.edit_XSize = 2970000;
    format.edit_ySize = 2100000;
    const qint32 formatId = addObject(1, format);
    symbolBib_v200 h = newHeader(198, QStringLiteral("PARTS"));
    h.info_symID = 10;
    h.info_ioPunkter2 = formatId;
    // A drawing header uses origoX for the number of columns, so the 6 is expected back as
    // antalKolumnerX and not as a shift of the elements.
    h.origoX = 6;
    h.origoY = 4;
    // A reference into h, so the values must be set before the header is added to the library.
    auto& g = h.info_groupAntal;
    g[1] = 5; // rows per group
    g[2] = 30; // rows per sheet
    g[3] = 20000;
    g[4] = 50000;
    g[21] = 54321231; // margins follow
    g[22] = 100000;
    g[23] = 110000;
    g[24] = 120000;
    g[25] = 130000;
    g[26] = 1;
    const std::vector<symbolFil> elements { el(2, 0, 0, 100000, 0), el(1, 0, 0, 200000, 50000),
        textEl(1001, 5000, 60000, QStringLiteral("Name")), textEl(7005, 9000, 60000, QStringLiteral("Part")),
        textEl(850, 1000, 1000, QStringLiteral("Title")) };
    const qint32 id = symbibSlot(1).entryCount();
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
    ASSERT_EQ(addObject(1, h), id);
    const QByteArray before = variantBlockBody(id, 1);

    ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
    const pageSetting_Memory& p = doc().pageSetting;
    // The page settings are filled from the header: 30 from g[2], the top margin from g[22] and
    // the left one from g[25]. The list type is info_symID, and headerValues keeps the index of
    // info_groupAntal, so entry 4 is g[4].
    EXPECT_EQ(p.antalKolumnerX, 6);
    EXPECT_EQ(p.listRaderMax, 30);
    EXPECT_TRUE(p.marginUse);
    EXPECT_EQ(p.marginTop, 100000);
    EXPECT_EQ(p.marginLef, 130000);
    EXPECT_EQ(editorState().headerListTyp, 10);
    EXPECT_EQ(editorState().headerValues[4], 50000);

    ASSERT_TRUE(symbib_store_symbol(1, false));
    EXPECT_TRUE(messages.errors.isEmpty());
    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
    // Compares order and content in one step; the sizes must agree as well.
    EXPECT_EQ(stored, elements);
    EXPECT_EQ(variantBlockBody(id, 1), before);
}

// The cell texts of the engraving list and of the table of pages stand at a corner or edge
// middle of the first label cell (the anchor their element keeps in x2): the editor shows them
// there, and storing the header gives back the bytes it had, anchors included. A text moved in
// the editor keeps its anchor and moves from there.
TEST_F(SymbolEditorOpen, ACellTextStandsAtItsAnchorAndKeepsIt)
{
    symbolBib_v200 format = newHeader(189, QStringLiteral("A3"));
    format.edit_XSize = 4200000;
    format.edit_ySize = 2970000;
    const qint32 formatId = addObject(1, format);
    // The first cell at (10,000, 20,000), 30,001 wide (its half rounds to the even 15,000) and
    // 20,003 high (half 10,002).
    const QPoint corner(10000, 20000);
    const qint32 w = 30001, h = 20003;
    // Indexed by the anchor number in x2: 0 to 3 are the corners clockwise from the top left, 4 to
    // 7 the edge middles clockwise from the top.
    const QPoint anchors[8] = { corner, corner + QPoint(w, 0), corner + QPoint(w, h), corner + QPoint(0, h),
        corner + QPoint(15000, 0), corner + QPoint(w, 10002), corner + QPoint(15000, h),
        corner + QPoint(0, 10002) };
    for (const qint32 listType : { 15, 73 }) {
        SCOPED_TRACE(listType);
        symbolBib_v200 header = newHeader(198, QStringLiteral("CELLS"));
        header.info_symID = listType;
        header.info_ioPunkter2 = formatId;
        auto& g = header.info_groupAntal;
        g[10] = 4000000; // the area's right and bottom limits
        g[11] = 2500000;
        g[12] = corner.x();
        g[13] = corner.y();
        g[14] = w;
        g[15] = h;
        // Each list type has its own range of cell text kinds, and the eight texts use the first
        // eight numbers of it.
        const qint32 firstKind = listType == 15 ? 1500 : 7300;
        std::vector<symbolFil> elements;
        for (qint32 anchor = 0; anchor < 8; ++anchor) {
            // The element's point is an offset from its anchor. The x offset grows with the anchor
            // number, so a text placed at the wrong anchor cannot pass by chance.
            symbolFil cell = textEl(firstKind + anchor, 1000 * anchor, 1500, QStringLiteral("cell"));
            cell.x2 = anchor;
            elements.push_back(cell);
        }
        const qint32 id = symbibSlot(1).entryCount();
        header.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, header, elements));
        ASSERT_EQ(addObject(1, header), id);
        const QByteArray before = variantBlockBody(id, 1);

        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        const OpenPageState& open = doc().openPage;
        // Page indexes of the cell texts in element order. They are used again after the second
        // opening below, which relies on the same block giving the same indexes.
        std::vector<int> cells;
        for (int i = open.textStart; i < open.textNasta; ++i) {
            if (open.e_txt[i].Aktiv)
                cells.push_back(i);
        }
        ASSERT_EQ(cells.size(), 8u);
        for (qint32 anchor = 0; anchor < 8; ++anchor) {
            const textRecord& t = open.e_txt[cells[size_t(anchor)]];
            // For anchor 2 the corner lies at 10000 + 30001, 20000 + 20003, so the text is
            // expected at 42001, 41503.
            EXPECT_EQ(QPoint(t.X1, t.Y1), anchors[anchor] + QPoint(1000 * anchor, 1500))
                << "anchor " << anchor;
        }
        ASSERT_TRUE(symbib_store_symbol(1, false));
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
        EXPECT_EQ(variantBlockBody(id, 1), before);

        // The bottom right cell text moved 2 mm right in the editor, as the move tool leaves it.
        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        // Changes the page position alone, from 42001 to 62001; the anchor is not touched.
        doc().openPage.e_txt[cells[2]].X1 += 20000;
        ASSERT_TRUE(symbib_store_symbol(1, false));
        std::vector<symbolFil> stored;
        ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
        ASSERT_EQ(stored.size(), elements.size());
        EXPECT_EQ(stored[2].x2, 2);
        // The store subtracts the anchor again: 62001 - 40001 = 22000. The text is not tied to a
        // nearer anchor, although it now lies outside the cell.
        EXPECT_EQ(stored[2].x1, 2000 + 20000);
        EXPECT_EQ(stored[2].y1, 1500);
    }
}

TEST(SymbolEditorKindRules, TextKindsBySymbolType)
{
    // headerPageType matters for drawing headers, kind 198, and is 0 in the other rows. Kind 1250
    // passes on page type 12 and fails on 13, and kind 66 passes on 2 and fails on 1.
    struct Case {
        qint32 kind;
        qint32 symbolTyp;
        qint32 headerPageType;
        int allowed;
    };
    const Case cases[] = {
        { 6, 140, 0, 1 },
        { 6, 189, 0, 0 },
        { 110, 140, 0, 1 },
        { 110, 141, 0, 0 },
        { 114, 148, 0, 1 },
        { 114, 149, 0, 0 },
        { 142, 200, 0, 1 },
        { 1250, 198, 12, 1 },
        { 1250, 198, 13, 0 },
        { 7150, 198, 71, 1 },
        { 66, 198, 2, 1 },
        { 66, 198, 1, 0 },
        { 999, 140, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " in " << c.symbolTyp);
        EXPECT_EQ(symbib_check_kind_allowed(4, c.kind, 0, c.symbolTyp, c.headerPageType), c.allowed);
    }
    // Other values of the first argument have rules of their own: with 3, kind 90 is accepted in a
    // 148 symbol and refused in a 140. The page type is left to its default here.
    EXPECT_EQ(symbib_check_kind_allowed(3, 90, 0, 148), 1);
    EXPECT_EQ(symbib_check_kind_allowed(3, 90, 0, 140), 0);
    EXPECT_EQ(symbib_check_kind_allowed(3, 300, 0, 140), 1);
    EXPECT_EQ(symbib_check_kind_allowed(9, 300, 0, 140), 1);
}

} // namespace
