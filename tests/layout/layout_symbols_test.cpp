// Layout symbols on the open layout page: the texts taken from the placed symbol, the
// differences from the placed symbol and component, a deleted placed symbol, check mode, and
// the stores of placing, text drags and outline resizing.
#include "editor/object_serialisers.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "layout/dimension_geometry.h"
#include "layout/layout_page_fixture.h"
#include "layout/layout_symbols.h"
#include "model/check_log.h"
#include "model/open_page.h"
#include "model/store_rows.h"
#include "model/undo_list.h"
#include "render/output_modes.h"
#include "render/point_rotation.h"

#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace
{

// Reads through the page's own text table, so the reference is good until the arrays are emptied
// by openLayoutPage. The number k counts from 1 while the record's texter array counts from 0:
// text 4 on the page is texter[3] in the record. A layout_text_index of 0 means the group has no
// such text, and the result is then the placeholder in entry 0, which is why the tests check the
// index for being above 0 before they rely on the text.
const textRecord& textOf(int anchor, int k)
{
    return doc().openPage.e_txt[layout_text_index(anchor, k)];
}

} // namespace

TEST_F(LayoutPageTest, ALayoutSymbolOfAPlacedSymbolShowsItsDesignationAndFollowsIt)
{
    const int symbol = placedSymbol(QStringLiteral("K1"), component);
    const int row = placedLayout(symbolA, symbol, component);
    ASSERT_TRUE(draw_page_macroLayout(false));
    const int anchor = anchorOf(row);
    ASSERT_GE(anchor, 0);
    // The anchor's x2 carries the difference code of the pass; 0 means that record, placed symbol
    // and component agree.
    EXPECT_EQ(doc().openPage.e_gfx[anchor].x2, 0);
    // The library's text element of the designation (code 133) is text 4.
    ASSERT_GT(layout_text_index(anchor, 4), 0);
    EXPECT_TRUE(textOf(anchor, 4).Text[0].contains(QStringLiteral("K1")))
        << textOf(anchor, 4).Text[0].toStdString();
    // 1000000 is the default x of placedLayout and 50000 the library's offset of the text, the
    // same offset that the pass writes into texter[3] below.
    EXPECT_EQ(textOf(anchor, 4).X1, 1000000 + 50000);
    EXPECT_EQ(textOf(anchor, 4).RefID, anchor);
    // The automatic text's placement is recorded from the library.
    const macroTextRecord stored = get_pageMacroLayoutTyp(row).texter[3];
    EXPECT_EQ(stored.x, 50000);
    EXPECT_EQ(stored.textH, 20000);

    // Only the placed symbol's record is renamed; the layout symbol's record stays as it was. The
    // new designation can therefore reach the page only if the pass reads it from the placed
    // symbol. The arrays are emptied in between because anchorOf returns the first group it finds
    // for the row, which would otherwise be the old one still showing K1.
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    s.symbolID = QStringLiteral("K7");
    put_pageSymbol_Memory(symbol, s);
    openLayoutPage();
    ASSERT_TRUE(draw_page_macroLayout(false));
    const int again = anchorOf(row);
    ASSERT_GE(again, 0);
    EXPECT_TRUE(textOf(again, 4).Text[0].contains(QStringLiteral("K7")));
    EXPECT_FALSE(textOf(again, 4).Text[0].contains(QStringLiteral("K1")));
}

TEST_F(LayoutPageTest, TheTextsOfARotatedLayoutSymbolTurnWithIt)
{
    const int row = placedLayout(symbolA, 0, 0, 1000000, 1000000);
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    m.rotation = 270;
    m.texter[3].manText[0] = QStringLiteral("free");
    // With man set the record's own placement is used: the size comes out as 30000, not the 20000
    // that an automatic text takes from the library in the test above.
    m.texter[3].man = true;
    m.texter[3].x = 100000;
    m.texter[3].textRot = 90;
    m.texter[3].textH = 30000;
    put_pageMacroLayoutTyp(row, m);
    ASSERT_TRUE(draw_page_macroLayout(false));
    const int anchor = anchorOf(row);
    ASSERT_GE(anchor, 0);
    const textRecord& t = textOf(anchor, 4);
    // Without a placed symbol the manual text is shown; 270 + 90 is brought down to 0.
    EXPECT_EQ(t.Text[0], QStringLiteral("free"));
    EXPECT_EQ(t.Rot, 0);
    EXPECT_EQ(t.Size, 30000);
    // The offset (100000, 0) turned by 270 degrees falls on the y axis, so the text must have left
    // x 1100000. An unturned offset would give exactly that value.
    EXPECT_NE(t.X1, 1000000 + 100000); // turned about the origin
}

TEST_F(LayoutPageTest, ThePassMarksEachDifferenceFromThePlacedSymbolOrComponent)
{
    // C0 names no layout symbol. C2 names symbolA just as C1 does, so in the case that uses it the
    // layout symbol itself fits and the component is the sole difference.
    const qint32 withoutSymbol = addComponent(QStringLiteral("C0"), 0);
    const qint32 other = addComponent(QStringLiteral("C2"), bibID_get_record(symbolA));
    struct Case {
        const char* name;
        bool linkedToSymbol;
        qint32 layout; // the layout symbol's library object; 0 an outline
        qint32 recordComponent;
        qint32 symbolComponent;
        qint32 code;
    };
    const Case cases[] = {
        { "all agrees", true, symbolA, component, component, 0 },
        { "component gone from the symbol", true, symbolA, component, other, kLayoutComponentGone },
        { "another library symbol", true, symbolB, component, component, kLayoutOtherSymbolThanComponent },
        { "outline for a component with one", true, 0, component, component,
            kLayoutOutlineButComponentSymbol },
        { "component only, differs", false, symbolB, component, 0, kLayoutComponentSymbolDiffers },
        { "component only, names none", false, symbolA, withoutSymbol, 0, kLayoutComponentNamesNone },
        { "component only, outline", false, 0, component, 0, kLayoutComponentNamesOneForOutline },
        { "component only, agrees", false, symbolA, component, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int symbol = c.linkedToSymbol ? placedSymbol(QStringLiteral("K1"), c.symbolComponent) : 0;
        const int row = placedLayout(c.layout, symbol, c.recordComponent);
        // placedLayout leaves the size unset, so a box of 10 x 10 mm is stored here. It differs
        // from the components' 50 x 30 mm, yet the expected codes concern the choice of layout
        // symbol or component and not the size.
        pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        m.sizeX = 100000;
        m.sizeY = 100000;
        put_pageMacroLayoutTyp(row, m);
        openLayoutPage();
        // The return value is what the page open acts on: true means that there is nothing to
        // compare, false that the comparison has to follow. It must agree with the code left on
        // the anchor, so both are checked.
        EXPECT_EQ(draw_page_macroLayout(false), c.code == 0);
        const int anchor = anchorOf(row);
        ASSERT_GE(anchor, 0);
        EXPECT_EQ(doc().openPage.e_gfx[anchor].x2, c.code);
        // The record is read again because the pass may have written text placements into it. The
        // row is then made inactive, since a difference left on the page would make the pass
        // return false for the following cases too, even those that expect code 0.
        m = get_pageMacroLayoutTyp(row);
        m.aktiv = false;
        put_pageMacroLayoutTyp(row, m);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(LayoutPageTest, AComponentOnlyOutlineTakesTheComponentsNewSizeWithoutAQuestion)
{
    // The component names no layout symbol and the outline's size is still unset. The pass copies
    // 500000 x 300000 from the component into the record and still returns true, so no comparison
    // is started for this change.
    const qint32 sized = addComponent(QStringLiteral("C3"), 0);
    const int row = placedLayout(0, 0, sized);
    ASSERT_TRUE(draw_page_macroLayout(false));
    EXPECT_EQ(get_pageMacroLayoutTyp(row).sizeX, 500000);
    EXPECT_EQ(get_pageMacroLayoutTyp(row).sizeY, 300000);
    EXPECT_TRUE(messages.questions.isEmpty());
}

// Its symbol cannot come back on the layout page, so the deletion offers no undo step: undo would
// bring the layout symbol back only for the next reload to delete it again.
TEST_F(LayoutPageTest, ALayoutSymbolOfADeletedSymbolIsDeletedWithoutAnUndoStep)
{
    const int symbol = placedSymbol(QStringLiteral("K1"), component);
    const int row = placedLayout(symbolA, symbol, component);
    // The symbol's row stays in the table and is merely inactive. The layout symbol keeps its
    // filID_EDS, so the pass has to look at the state of the row that the link leads to, not just
    // at whether there is a link.
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    s.aktiv = false;
    put_pageSymbol_Memory(symbol, s);

    // The project check only logs it.
    logg_clear();
    // With true the pass runs as a check: the finding goes to the log as 1130, no window is shown
    // and the record stays active. The same finding outside check mode gives window 220 and
    // deletes the record.
    ASSERT_TRUE(draw_page_macroLayout(true));
    EXPECT_TRUE(get_pageMacroLayoutTyp(row).aktiv);
    EXPECT_TRUE(messages.errors.isEmpty());
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 1130);
    logg_clear();

    openLayoutPage();
    copyRecord_Memory header;
    // Row 0 of the undo list is its header. The step number and the number of entries are both
    // noted, so that neither a new step nor an entry added to the current step goes unnoticed.
    ASSERT_TRUE(get_undoRecord(0, header));
    const qint32 step = header.y1;
    const int entries = undoRecordCount();
    draw_page_macroLayout(false);
    EXPECT_EQ(messages.errors, QList<int> { 220 });
    EXPECT_FALSE(get_pageMacroLayoutTyp(row).aktiv);
    // The deletion still counts as a change of the page, although there is no undo step to show
    // for it.
    EXPECT_TRUE(doc().pageModified);
    ASSERT_TRUE(get_undoRecord(0, header));
    EXPECT_EQ(header.y1, step);
    EXPECT_EQ(undoRecordCount(), entries);
    // The next reload finds nothing more to delete.
    messages.errors.clear();
    draw_page_macroLayout(false);
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(LayoutPageTest, AnObjectThatIsNoLayoutSymbolIsLoggedInCheckModeAndShownOtherwise)
{
    // A drawing header has graphics but is no layout symbol.
    const int row = placedLayout(doc().projectSetting.pageHeaderFil[1], 0, 0);
    // The log is shared between tests and passes, so it is emptied before the pass to make the
    // count of one finding hold, and again afterwards so that nothing is left for the next test.
    logg_clear();
    draw_page_macroLayout(true);
    EXPECT_TRUE(messages.errors.isEmpty());
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 2629);
    logg_clear();
    EXPECT_EQ(anchorOf(row), -1);

    openLayoutPage();
    draw_page_macroLayout(false);
    EXPECT_EQ(messages.errors, QList<int> { 629 });
}

TEST_F(LayoutPageTest, PlacingStoresTheRecordInAFreeRowWithTheNextUndoIdentity)
{
    LayoutSymbolInput input;
    input.bibID = symbolA;
    input.bibID_ID = 1;
    input.rotation = 90;
    OpenPageState& p = doc().openPage;
    // Builds a preview and stores it, as one placing does. Setting objektInserted and textInserted
    // back to objektNasta and textNasta drops the preview before it, so the new group starts at
    // objektNasta, and that index is handed to the store as the anchor.
    const auto place = [&](QPoint at) {
        p.objektInserted = p.objektNasta;
        p.textInserted = p.textNasta;
        EXPECT_TRUE(draw_macroLayout(false, false, 0, 0, input.bibID, 1, 0, input.rotation, 0, 0, 0));
        return store_new_macroLayout(p.objektNasta, at, input);
    };
    const int first = place({ 100000, 200000 });
    const int second = place({ 300000, 200000 });
    ASSERT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    const pageMacroLayoutTyp a = get_pageMacroLayoutTyp(first);
    EXPECT_EQ(a.bibID, symbolA);
    EXPECT_EQ(a.bibID_ID, 1);
    EXPECT_EQ(a.rotation, 90);
    EXPECT_EQ(a.x1, 100000);
    EXPECT_EQ(a.page_Ref, kLayoutPage);
    // The identities run on from row to row, and row 0 keeps the last one given out: if the first
    // record gets n, the second gets n + 1 and row 0 then holds n + 1 as well.
    EXPECT_EQ(get_pageMacroLayoutTyp(second).makroUndoID, a.makroUndoID + 1);
    EXPECT_EQ(get_pageMacroLayoutTyp(0).makroUndoID, a.makroUndoID + 1);
    EXPECT_NE(a.guid, get_pageMacroLayoutTyp(second).guid);
    // A cleared row is used again.
    pageMacroLayoutTyp cleared;
    put_pageMacroLayoutTyp(first, cleared);
    EXPECT_EQ(place({ 0, 0 }), first);
}

TEST_F(LayoutPageTest, ADraggedTextIsStoredTurnedBackByTheRotation)
{
    const int row = placedLayout(symbolA, 0, 0, 1000000, 1000000);
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    m.rotation = 90;
    // The text has content but man is left unset, so the flag found after the drag must come from
    // the store.
    m.texter[2].manText[0] = QStringLiteral("x");
    put_pageMacroLayoutTyp(row, m);
    // A text object of the layout symbol's group with number 3.
    OpenPageState& p = doc().openPage;
    p.objektInserted = p.objektNasta;
    p.textInserted = p.textNasta;
    ASSERT_TRUE(draw_macroLayout_outline(true, false, m.x1, m.y1, 90, 10, 10));
    const int anchor = p.objektNasta;
    // The store is given a text index and a point, not a row. The group built by hand here gets
    // its filID so that the record can be found from the page's tables.
    p.e_gfx[anchor].filID = row;
    const int text = layout_text_index(anchor, 3);
    ASSERT_GT(text, 0);
    store_moved_macroLayout_text(text, { 1000000 + 100000, 1000000 });
    const pageMacroLayoutTyp stored = get_pageMacroLayoutTyp(row);
    EXPECT_TRUE(stored.texter[2].man);
    // Dragging one text must not make its neighbours manual, or they would stop following the
    // library.
    EXPECT_FALSE(stored.texter[1].man);
    // (10 mm, 0) turned by -90 degrees.
    EXPECT_EQ(stored.texter[2].x, 0);
    EXPECT_EQ(std::abs(stored.texter[2].y), 100000);
}

TEST_F(LayoutPageTest, AResizedOutlineKeepsItsOriginByItsRotation)
{
    // The expected origin is the corner of the box where the symbol's own origin lies after the
    // turn, and the sizes are along the symbol's own axes. At 90 degrees the width runs along the
    // page's y, so sizeX is 800000 - 200000 = 600000, sizeY is 500000 - 100000 = 400000, and the
    // origin is the corner (100000, 800000).
    struct Case {
        qint32 rotation;
        qint32 x1, y1, sizeX, sizeY;
    };
    // Corners (10, 20) and (50, 80) in world units x 10000.
    const Case cases[] = {
        { 0, 100000, 200000, 400000, 600000 },
        { 90, 100000, 800000, 600000, 400000 },
        { 180, 500000, 800000, 400000, 600000 },
        { 270, 500000, 200000, 600000, 400000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        const int row = placedLayout(0, 0, 0);
        OpenPageState& p = doc().openPage;
        p.objektInserted = p.objektNasta;
        p.textInserted = p.textNasta;
        draw_macroLayout_outline(true, false, 0, 0, c.rotation, 10, 10);
        const int anchor = p.objektNasta;
        p.e_gfx[anchor].filID = row;
        // Moving objektNasta and textNasta up to the inserted ends turns the preview into part of
        // the page, so that the store finds the group among the page's objects and the next case
        // builds behind it.
        p.objektNasta = p.objektInserted;
        p.textNasta = p.textInserted;
        // The corners are given crossed, the larger x with the smaller y, so the store has to sort
        // them before it picks the origin.
        store_moved_macroLayout(anchor + 3, { 500000, 200000 }, { 100000, 800000 });
        const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        EXPECT_EQ(m.x1, c.x1);
        EXPECT_EQ(m.y1, c.y1);
        EXPECT_EQ(m.sizeX, c.sizeX);
        EXPECT_EQ(m.sizeY, c.sizeY);
    }
}

TEST_F(LayoutPageTest, TheResetOfTextsIsOfferedOnlyForLibraryLayoutSymbolsWithManualTexts)
{
    // An outline has no library object to take its texts from, so there is nothing to reset it to,
    // and the reset returns false for it.
    const int outline = placedLayout(0, 0, 0);
    const int automatic = placedLayout(symbolA, 0, 0);
    const int manual = placedLayout(symbolA, 0, 0);
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(manual);
    // Hiding a text is enough to count as a manual change; man is not set here.
    m.texter[4].visas = false;
    put_pageMacroLayoutTyp(manual, m);
    EXPECT_FALSE(macroLayout_has_manual_texts(outline));
    EXPECT_FALSE(macroLayout_has_manual_texts(automatic));
    EXPECT_TRUE(macroLayout_has_manual_texts(manual));
    EXPECT_FALSE(reset_macroLayout_texts(outline));
    EXPECT_TRUE(reset_macroLayout_texts(manual));
    EXPECT_FALSE(macroLayout_has_manual_texts(manual));
}

namespace
{

// The copy records of layout symbol `row`, copied with its origin at `origin`.
std::vector<copyRecord_Memory> copied(int row, QPoint origin)
{
    // All copy tables are emptied first, so that buffer A holds the records of this one copy. The
    // result is returned by value and outlives the next copy.
    copyRecordTables() = {};
    copy_pageMacroLayout(programSettings().copyBufferAFileName, row, origin.x(), origin.y(), 0);
    return copyRecordTables().bufferA;
}

// The records as a macro file holds them: library references by record number only.
std::vector<copyRecord_Memory> asMacroFile(std::vector<copyRecord_Memory> records)
{
    // The first record carries the library references in objektNr and textRot. Without their
    // library number they are usable only with the one passed to the insert: record number and
    // library 1 together give symbolA and the component again.
    records[0].objektNr = bibID_get_record(records[0].objektNr);
    records[0].textRot = bibID_get_record(records[0].textRot);
    return records;
}

} // namespace

TEST_F(LayoutPageTest, ALayoutSymbolPastedFromCopyRecordsIsANewOneAtTheDrop)
{
    const int symbol = placedSymbol(QStringLiteral("K1"), component);
    const int original = placedLayout(symbolA, symbol, component, 1000000, 500000);
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(original);
    m.guid = QStringLiteral("original");
    m.makroUndoID = 4;
    m.texter[2].man = true;
    m.texter[2].x = 30000;
    m.texter[2].textRot = 80;
    m.texter[2].manText[0] = QStringLiteral("note");
    put_pageMacroLayoutTyp(original, m);
    // Row 0 holds the last identity given out. With 4 there, the two pastes below must get 5 and
    // 6, not the original's own 4.
    pageMacroLayoutTyp header = get_pageMacroLayoutTyp(0);
    header.makroUndoID = 4;
    put_pageMacroLayoutTyp(0, header);

    struct Case {
        const char* name;
        bool macroFile;
        qint32 linkedSymbol;
    };
    const Case cases[] = {
        { "from a copy buffer", false, symbol },
        { "from a macro file of library 1", true, 0 },
    };
    qint32 undoID = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<copyRecord_Memory> records = copied(original, QPoint(900000, 400000));
        if (c.macroFile)
            records = asMacroFile(records);
        // The distance from the copy's reference point is kept: 1000000 - 900000 and 500000 -
        // 400000 give (100000, 100000), and added to the drop this is (2100000, 1100000).
        // asMacroFile leaves the symbol's row in the records, so it is the library number in the
        // last argument that makes the insert drop the link.
        const int row
            = insert_macroLayout_from_copy(records, 0, QPoint(2000000, 1000000), c.macroFile ? 1 : 0);
        ASSERT_GT(row, original);
        const pageMacroLayoutTyp pasted = get_pageMacroLayoutTyp(row);
        EXPECT_TRUE(pasted.aktiv);
        EXPECT_EQ(pasted.page_Ref, kLayoutPage);
        EXPECT_EQ(QPoint(pasted.x1, pasted.y1), QPoint(2100000, 1100000));
        EXPECT_EQ(pasted.bibID, symbolA);
        EXPECT_EQ(pasted.komp_Ref, component);
        EXPECT_EQ(pasted.filID_EDS, c.linkedSymbol);
        EXPECT_NE(pasted.guid, QStringLiteral("original"));
        EXPECT_FALSE(pasted.guid.isEmpty());
        EXPECT_EQ(pasted.makroUndoID, ++undoID);
        EXPECT_EQ(get_pageMacroLayoutTyp(0).makroUndoID, undoID);
        EXPECT_EQ(pasted.texter[2].manText[0], QStringLiteral("note"));
        EXPECT_EQ(pasted.texter[2].x, 30000);
        // The original was stored with 80, so the paste brings the angle to the quarter turn.
        EXPECT_EQ(pasted.texter[2].textRot, 90);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(LayoutPageTest, APastedLayoutSymbolWhoseLinksDoNotHoldIsRefusedOrCleaned)
{
    const qint32 other = addComponent(QStringLiteral("C2"), 0);
    const int symbol = placedSymbol(QStringLiteral("K1"), component);
    struct Case {
        const char* name;
        qint32 bibID;
        qint32 componentID;
        int symbolRow;
        bool stored;
        QList<int> errors;
        qint32 componentAfter;
    };
    const Case cases[] = {
        { "the links hold", symbolA, component, symbol, true, {}, component },
        { "a component the symbol does not have", symbolA, other, symbol, true, { 54 }, other },
        { "a component that is no component", symbolA, symbolB, symbol, true, { 54 }, 0 },
        { "a library layout symbol that is gone", bibID_make(1, 999), component, symbol, false, { 58 }, 0 },
        { "an outline without a library symbol", 0, 0, 0, true, {}, 0 },
    };
    // Error 54 does not refuse the paste. A real component that the symbol lacks is kept with the
    // message, while symbolB, which is a layout symbol, is replaced by 0. Only the missing library
    // object, error 58, stops the insert.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        const int original = placedLayout(c.bibID, c.symbolRow, c.componentID);
        // Counted after the original is placed, so that a refused paste must leave the number
        // unchanged.
        const int rows = familyRowCount<pageMacroLayoutTyp>();
        const int row = insert_macroLayout_from_copy(copied(original, QPoint()), 0, QPoint(), 0);
        EXPECT_EQ(row > 0, c.stored);
        EXPECT_EQ(messages.errors, c.errors);
        if (row > 0)
            EXPECT_EQ(get_pageMacroLayoutTyp(row).komp_Ref, c.componentAfter);
        else
            EXPECT_EQ(familyRowCount<pageMacroLayoutTyp>(), rows) << "no row used";
    }
}

TEST_F(LayoutPageTest, APastedOutlineShowsItsBoxAndShownTextsWhileItFollowsThePointer)
{
    const int original = placedLayout(0, 0, 0, 1000000, 500000);
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(original);
    m.typ = 205;
    m.sizeX = 300000;
    m.sizeY = 200000;
    m.texter[0] = macroTextRecord {};
    m.texter[0].visas = true;
    m.texter[0].man = true;
    m.texter[0].x = 10000;
    m.texter[0].y = 20000;
    m.texter[0].textH = 25000;
    m.texter[0].manText[0] = QStringLiteral("CABINET");
    m.texter[1].visas = false;
    m.texter[1].manText[0] = QStringLiteral("hidden");
    put_pageMacroLayoutTyp(original, m);
    OpenPageState& p = doc().openPage;
    p.objektInserted = p.objektNasta;
    p.textInserted = p.textNasta;
    // The preview starts here. Reading the copy moves objektInserted past the group and leaves
    // objektNasta alone, so the entries from anchor to objektInserted are the preview.
    const int anchor = p.objektInserted;

    // Copied with its origin as the copy's reference point: the preview stands at (0, 0).
    ASSERT_TRUE(read_macroLayout_from_copy(copied(original, QPoint(1000000, 500000)), 0, 0));
    EXPECT_EQ(p.e_gfx[anchor].typ, 205);
    std::vector<QRect> boxes;
    for (int i = anchor + 1; i < p.objektInserted; ++i)
        if (p.e_gfx[i].typ == 1)
            boxes.emplace_back(QPoint(p.e_gfx[i].x1, p.e_gfx[i].y1), QPoint(p.e_gfx[i].x2, p.e_gfx[i].y2));
    EXPECT_EQ(boxes, std::vector<QRect> { QRect(QPoint(0, 0), QPoint(300000, 200000)) });
    const textRecord& shown = textOf(anchor, 1);
    EXPECT_TRUE(shown.Aktiv);
    EXPECT_EQ(shown.Text[0], QStringLiteral("CABINET"));
    EXPECT_EQ(QPoint(shown.X1, shown.Y1), QPoint(10000, 20000));
    // Text 2 is texter[1]: it has content, but visas is false and that decides.
    EXPECT_FALSE(textOf(anchor, 2).Aktiv);
    EXPECT_EQ(get_pageMacroLayoutTyp(0).makroUndoID, 0) << "a preview stores nothing";
}

TEST_F(LayoutPageTest, ALibraryLayoutSymbolsDimensionIsDrawnWithItsGroup)
{
    // A box, a dimension from x 10 mm to 110 mm at y 20 mm with one arrow (its main text and
    // arrow elements carry no kind), then a fixed text.
    symbolBib_v200 h = newHeader(symbibTyp_layoutSymbol, QStringLiteral("DIM"));
    symbolFil box = element(1, 0, 0);
    box.x2 = 200000;
    box.y2 = 100000;
    symbolFil d = element(221, 100000, 200000);
    d.x2 = 1100000;
    d.textRot = 1;
    symbolFil main = element(0, 0, 0);
    main.x2 = 500000;
    main.y2 = 150000;
    main.textH = 25000;
    // The dimension is followed by its main text and one arrow, neither with a kind of its own. A
    // reader that takes too few or too many elements would lose its place, and the fixed text
    // AFTER behind them shows whether it did.
    symbolFil arrow = element(0, 0, 600000);
    const std::vector<symbolFil> elements { box, d, main, arrow, element(6, 0, 0, QStringLiteral("AFTER")) };
    // The element block is written under the number the object is about to get, which is the
    // present entry count. The block has to come before addObject because the header must already
    // hold its position when it is stored.
    const qint32 id = symbibSlot(1).entryCount();
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
    const qint32 bibID = bibID_make(1, addObject(1, h));
    const auto scale = renderState().layoutScale;
    // The scale is shared render state. At 1, the library's offsets can be compared directly with
    // distances on the page, and the old value is put back at the end.
    renderState().layoutScale = 1;

    const QPoint at(1000000, 500000);
    // The dimension's lines of a build, turned back by `turnBack` about the origin, each with its
    // ends in order, sorted.
    using Line = std::tuple<int, int, int, int>;
    const auto linesOf = [&at](const OpenPageState& p, int anchor, qint32 turnBack) {
        std::vector<Line> lines;
        for (int i = anchor + 1; i < p.objektInserted; ++i) {
            objektRecord g = p.e_gfx[i];
            if (g.typ != 2)
                continue;
            if (turnBack != 0)
                punkt2_rotation(g.x1, g.y1, g.x2, g.y2, at.x(), at.y(), turnBack);
            // Turning can swap which end of a line comes first, and the order of building may
            // differ too. Ordered ends and a sorted list make two builds comparable with a plain
            // equality.
            if (std::pair(g.x2, g.y2) < std::pair(g.x1, g.y1)) {
                std::swap(g.x1, g.x2);
                std::swap(g.y1, g.y2);
            }
            lines.emplace_back(g.x1, g.y1, g.x2, g.y2);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    struct Case {
        bool active;
        qint32 rotation;
    };
    std::vector<Line> unturned;
    // The unturned active case must come first, because it fills the list that the 90 degree case
    // is compared with.
    for (const Case c : { Case { true, 0 }, Case { false, 0 }, Case { true, 90 } }) {
        SCOPED_TRACE(c.rotation + (c.active ? 1 : 0));
        openLayoutPage();
        OpenPageState& p = doc().openPage;
        p.objektInserted = p.objektNasta;
        p.textInserted = p.textNasta;
        const int anchor = p.objektInserted;
        ASSERT_TRUE(draw_macroLayout(false, c.active, at.x(), at.y(), bibID, 1, 0, c.rotation, 0, 0, 0));
        bool dimension = false;
        for (int i = anchor + 1; i < p.objektInserted; ++i) {
            const objektRecord& g = p.e_gfx[i];
            if (g.typ == 221) {
                dimension = true;
                EXPECT_EQ(g.refID, anchor);
                EXPECT_EQ(g.aktiv, c.active);
            }
        }
        EXPECT_TRUE(dimension);
        QStringList texts;
        for (int t = p.textNasta; t < p.textInserted; ++t)
            texts << p.e_txt[t].Text[0];
        if (!c.active) {
            EXPECT_TRUE(texts.isEmpty()) << "a preview has no texts";
            continue;
        }
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last(), QStringLiteral("AFTER"));
        EXPECT_EQ(p.e_txt[p.textNasta].RefID, anchor);
        // The way back completes the full circle: lines built at 90 are turned by 270.
        const std::vector<Line> found = linesOf(p, anchor, c.rotation == 0 ? 0 : 360 - c.rotation);
        if (c.rotation == 0) {
            // The end line at the dimension's start stands 10 mm right of the origin.
            const int x = at.x() + 100000, y = at.y() + 200000;
            // Looks for a vertical line at x 1100000 that spans y 700000. Since the ends are in
            // order, the first y is the lower one.
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Line& l) {
                return std::get<0>(l) == x && std::get<2>(l) == x && std::get<1>(l) <= y
                    && std::get<3>(l) >= y;
            }));
            unturned = found;
        } else {
            // Turned back about the origin, the turned lines are the unturned ones.
            EXPECT_EQ(found, unturned);
        }
    }
    renderState().layoutScale = scale;
}

// A hidden text of a layout symbol frees its entry, and the page's dimensions, built after the
// layout symbols, take free entries for their texts: the layout symbol then names none of them,
// so that its grips, its text drags and its moves never reach a dimension's text.
TEST_F(LayoutPageTest, ALayoutSymbolNamesOnlyItsOwnTextsWhenTheDimensionsAreBuilt)
{
    pageMacroLayoutTyp m;
    m.aktiv = true;
    m.typ = 205;
    m.page_Ref = kLayoutPage;
    m.x1 = 1000000;
    m.y1 = 500000;
    m.sizeX = 1200000;
    m.sizeY = 500000;
    // Hidden texts leave their entries free, and these are what the dimension's texts can take.
    // One shown text remains, so the list of names must end up as exactly BOX.
    for (macroTextRecord& t : m.texter)
        t.visas = false;
    macroTextRecord& shown = m.texter[0];
    shown.visas = true;
    shown.man = true;
    shown.manText[0] = QStringLiteral("BOX");
    shown.textH = 25000;
    const int row = add_pageMacroLayoutTyp(m);
    // Fills row 0 with an empty record, so that the real dimension lands in a row above 0.
    while (familyRowCount<pageMattsattningTyp>() < 1)
        add_pageMattsattningTyp(pageMattsattningTyp {}, false);
    pageMattsattningTyp d;
    d.aktiv = true;
    d.typ = dimensionKind_horizontal;
    d.page_ref = kLayoutPage;
    d.x1 = 0;
    d.y1 = 200000;
    d.langd = 3300000;
    d.pilUtseende = 1;
    d.mainTextAuto = true;
    d.mainTextHojd = 25000;
    add_pageMattsattningTyp(d, false);

    ASSERT_TRUE(draw_page_macroLayout(false));
    // The order matters: the dimensions must be built after the layout symbols to get the entries
    // these have freed.
    build_page_dimensions(false);
    const int anchor = anchorOf(row);
    ASSERT_GE(anchor, 0);
    const OpenPageState& p = doc().openPage;
    QStringList named;
    for (const int t : layoutSymbol_text_indexes(anchor)) {
        if (t <= 0)
            continue;
        EXPECT_EQ(p.e_txt[t].RefID, anchor) << t;
        named << p.e_txt[t].Text[0];
    }
    EXPECT_EQ(named, QStringList { QStringLiteral("BOX") });
    // The dimension's text is on the page.
    const bool measured = std::any_of(&p.e_txt[1], &p.e_txt[p.textNasta], [](const textRecord& t) {
        return t.Aktiv && t.Text[0] == QStringLiteral("330");
    });
    // Shows that the dimension really took a text: its length 3300000 at 10000 units per mm reads
    // 330. Without this the check of the names would also pass with no dimension built.
    EXPECT_TRUE(measured);
}
