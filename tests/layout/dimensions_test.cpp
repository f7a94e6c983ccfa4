// Dimensions: the entries built from a record, the rebuild of a page, the record operations of
// editing with their undo steps, and the copy records.
#include "editor/layout_drops.h"
#include "editor/layout_object_stores.h"
#include "editor/library_element_edit.h"
#include "editor/object_serialisers.h"
#include "editor/symbol_editor_store.h"
#include "editor/tool_preview.h"
#include "editor/undo_engine.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "layout/annotation_service_impl.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_geometry.h"
#include "layout/dimension_handles.h"
#include "layout/layout_object_stores_impl.h"
#include "model/annotation_service.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/undo_list.h"
#include "render/output_modes.h"
#include "render/status_panels.h"
#include "support/copy_tables_fixture.h"
#include "support/shown_numbers.h"
#include "support/symbol_editor_fixture.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kPage = 3;

class DimensionTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        doc().pageSetting.ref_nuSida = kPage;
        doc().pageSetting.undoFile = programSettings().undoFileName;
        reset_undoList();
        renderState().layoutScale = 1;
        addRecord(pageMattsattningTyp {}, false);
        // Entry 0 of both arrays is never an object.
        OpenPageState& open = doc().openPage;
        open.objektNasta = open.objektInserted = 1;
        open.textNasta = open.textInserted = 1;
        editorState() = EditorState {};
        installLayoutObjectStores(&layoutObjectStoresImpl());
    }
    void TearDown() override
    {
        installLayoutObjectStores(nullptr);
        doc().openPage = OpenPageState {};
        CopyTablesFixture::TearDown();
    }

    static pageMattsattningTyp horizontal(qint32 from, qint32 to, int look = 1)
    {
        pageMattsattningTyp d;
        d.aktiv = true;
        d.typ = dimensionKind_horizontal;
        d.page_ref = kPage;
        d.x1 = from;
        d.y1 = 500000;
        d.langd = to;
        d.pilUtseende = look;
        d.mainTextAuto = true;
        d.mainTextHojd = 25000;
        d.startEndlinje = 20000;
        d.stoppEndlinje = 20000;
        return d;
    }

    // Builds `d` as row `row` and gives the main entry's index.
    static int build(int row, const pageMattsattningTyp& d, bool& changed)
    {
        const int n = doc().openPage.objektInserted;
        skapaMattsattning_Objekt(row, d, true, changed);
        return n;
    }
};

TEST_F(DimensionTest, ArrowheadsSitInsideOnlyWhenThreeFitOnTheLine)
{
    struct Case {
        qint32 arrowLength;
        bool inside;
    };
    for (const Case c : { Case { 34000, false }, Case { 33333, true } }) {
        SCOPED_TRACE(c.arrowLength);
        doc().projectSetting.pilStorlekX[0] = c.arrowLength;
        doc().projectSetting.pilStorlekY[0] = 10000;
        bool changed = false;
        const int n = build(1, horizontal(0, 100000), changed);
        const OpenPageState& open = doc().openPage;
        // The start arrowhead's corner lies towards the line's middle when inside.
        EXPECT_EQ(open.e_gfx[n + 1].typ, 7);
        EXPECT_EQ(open.e_gfx[n + 1].x2, c.inside ? c.arrowLength : -c.arrowLength);
        // The line leaves the arrowheads' room free only when they are inside.
        EXPECT_EQ(open.e_gfx[n + 5].x1, c.inside ? c.arrowLength : 0);
        EXPECT_EQ(open.e_txt[open.e_gfx[n].y2].Text[0], QStringLiteral("10"));
    }
}

TEST_F(DimensionTest, AChainShowsItsSegmentsBetweenSeparatorsAndHidesTheMainText)
{
    pageMattsattningTyp d = horizontal(0, 600000, dimensionLook_chain);
    d.pilar = 3;
    d.pil_Pos[0] = 100000;
    d.pil_Pos[1] = 200000;
    d.pil_Pos[2] = 300000;
    d.pil_Auto = { true, true, true };
    bool changed = false;
    const int n = build(1, d, changed);
    const OpenPageState& open = doc().openPage;
    EXPECT_EQ(open.e_gfx[n + 6].x1, dimensionLook_chain);
    EXPECT_EQ(open.e_gfx[n + 6].y1, 2);
    // Two separators (each with its end line) at 10 and 30 mm.
    ASSERT_EQ(open.objektInserted, n + kDimensionFixedEntries + 4);
    EXPECT_EQ(open.e_gfx[n + 7].typ, 9);
    EXPECT_EQ(open.e_gfx[n + 7].x1, 100000);
    EXPECT_EQ(open.e_gfx[n + 9].x1, 300000);
    const int main = open.e_gfx[n].y2;
    EXPECT_FALSE(open.e_txt[main].Aktiv);
    const QString shown[] = { QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30") };
    const qint32 middles[] = { 50000, 200000, 450000 };
    for (int k = 0; k < 3; ++k) {
        const textRecord& t = open.e_txt[main + 1 + k];
        EXPECT_TRUE(t.Aktiv);
        EXPECT_EQ(t.Text[0], shown[k]);
        EXPECT_EQ(t.X1, middles[k]);
        EXPECT_EQ(t.FilID, k + 1);
    }
}

TEST_F(DimensionTest, ASecondBuildOfTheWrittenBackRecordReportsNoChange)
{
    pageMattsattningTyp d = horizontal(0, 1234567);
    d.page_ref = -1;
    d.pilar = 1;
    d.pil_Pos[0] = 300000;
    d.pil_Auto[0] = true;
    bool changed = false;
    const pageMattsattningTyp first = skapaMattsattning_Objekt(1, d, true, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(first.page_ref, 0);
    const pageMattsattningTyp second = skapaMattsattning_Objekt(1, first, true, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(second, first);
    EXPECT_EQ(doc().openPage.e_txt[doc().openPage.e_gfx[1].y2].Text[0], shown_decimals(QStringLiteral("123.4567")));
}

TEST_F(DimensionTest, ARebuildFillsTheEntriesThatDeletedObjectsFreed)
{
    addRecord(horizontal(0, 500000), false);
    // The page's own part of the arrays has free places from objects deleted before.
    OpenPageState& open = doc().openPage;
    open.objektNasta = 40;
    open.textNasta = 10;
    build_page_dimensions(false);
    EXPECT_EQ(open.objektNasta, 40);
    EXPECT_EQ(open.textNasta, 10);
    EXPECT_EQ(open.e_gfx[1].typ, dimensionKind_horizontal);
    EXPECT_EQ(open.e_gfx[1].filID, 1);
    for (int i = 1; i < 1 + kDimensionFixedEntries; ++i)
        EXPECT_EQ(open.e_gfx[i].refID, 1);
    EXPECT_EQ(open.e_gfx[1].y2, 1);
    EXPECT_EQ(open.e_txt[1].RefID, 1);
    EXPECT_EQ(open.e_txt[1].typ, 7);
    // The places it was built at are free again.
    EXPECT_FALSE(open.e_gfx[40].aktiv);
    EXPECT_EQ(open.e_gfx[40].typ, 0);
}

TEST_F(DimensionTest, TwoClicksAsFarApartInBothDirectionsMakeAVerticalDimension)
{
    mattsattning_reset_toolDefaults();
    const int row = create_mattsattning_from_points(100000, 200000, 0, 100000);
    const pageMattsattningTyp d = get_pageMattsattningTyp(row);
    EXPECT_EQ(d.typ, dimensionKind_vertical);
    EXPECT_EQ(d.y1, 100000);
    EXPECT_EQ(d.langd, 200000);
    EXPECT_EQ(d.mattsattningUndoID, 1);
    EXPECT_EQ(get_pageMattsattningTyp(0).mattsattningUndoID, 1);
}

TEST_F(DimensionTest, AnEndBeyondTheLimitStopsOneUnitBeforeIt)
{
    const int row = addRecord(horizontal(0, 500000), false);
    OpenPageState& open = doc().openPage;
    bool changed = false;
    const int n = build(row, get_pageMattsattningTyp(row), changed);
    open.objektNasta = open.objektInserted;
    editorState().dimensionDragMax = 300000;
    mattsattning_set_from_ends(n, 500000, 500000, 400000, 500000);
    EXPECT_EQ(get_pageMattsattningTyp(row).x1, 299999);
    EXPECT_EQ(get_pageMattsattningTyp(row).langd, 500000);
    // Without a limit the dragged end may pass the other: start and end swap.
    editorState().dimensionDragMax.reset();
    mattsattning_set_from_ends(n, 500000, 500000, 900000, 500000);
    EXPECT_EQ(get_pageMattsattningTyp(row).x1, 500000);
    EXPECT_EQ(get_pageMattsattningTyp(row).langd, 900000);
    // A coordinate 0 is a place like any other, not "no limit".
    editorState().dimensionDragMin = 0;
    mattsattning_set_from_ends(n, 500000, 500000, -100000, 500000);
    EXPECT_EQ(get_pageMattsattningTyp(row).x1, 1);
}

TEST_F(DimensionTest, AnAddedArrowGoesHalfWayToItsNearestNeighbour)
{
    struct Case {
        int look;
        qint32 existing;
        qint32 added;
    };
    for (const Case c : { Case { 2, 800000, 900000 }, Case { 1, 200000, 100000 } }) {
        SCOPED_TRACE(c.look);
        pageMattsattningTyp d = horizontal(0, 1000000, c.look);
        d.pilar = 1;
        d.pil_Pos[0] = c.existing;
        const int row = addRecord(d, false);
        EXPECT_EQ(mattsattning_add_pil(row), 2);
        EXPECT_EQ(get_pageMattsattningTyp(row).pil_Pos[1], c.added);
    }
}

TEST_F(DimensionTest, TheHundredthArrowIsTheLast)
{
    pageMattsattningTyp d = horizontal(0, 1000000);
    d.pilar = kDimensionArrows;
    const int row = addRecord(d, false);
    EXPECT_EQ(mattsattning_add_pil(row), 0);
    // The popup command records no step for an arrow it did not add.
    pop5_7Click(row);
    copyRecord_Memory header;
    get_undoRecord(0, header);
    EXPECT_LT(header.y1, 1);
    EXPECT_EQ(get_pageMattsattningTyp(row).pilar, kDimensionArrows);
}

TEST_F(DimensionTest, ArrowsAddedAndRemovedOnAChainAreUndoneAndRedone)
{
    const int row = addRecord(horizontal(0, 1000000, dimensionLook_chain), false);
    pop5_7Click(row); // first segment: half the length
    pop5_7Click(row); // a second of the same length moves the end
    pageMattsattningTyp d = get_pageMattsattningTyp(row);
    ASSERT_EQ(d.pilar, 2);
    EXPECT_EQ(d.pil_Pos[0], 500000);
    EXPECT_EQ(d.langd, 1500000);
    popup_Pil_BortClick(row, 1);
    d = get_pageMattsattningTyp(row);
    EXPECT_EQ(d.pilar, 1);
    EXPECT_EQ(d.langd, 1000000);

    undo_lastStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).pilar, 2);
    EXPECT_EQ(get_pageMattsattningTyp(row).langd, 1500000);
    undo_lastStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).pilar, 1);
    EXPECT_EQ(get_pageMattsattningTyp(row).langd, 1000000);
    redo_nextStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).pilar, 2);
    redo_nextStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).pilar, 1);
}

TEST_F(DimensionTest, CopyRecordsOfAHundredAndFiftyArrowsAreReadAsAHundred)
{
    pageMattsattningTyp d = horizontal(0, 2000000);
    d.pilar = 150;
    d.pilStorlekIndex = 12;
    for (int i = 0; i < kDimensionArrows; ++i)
        d.pil_Pos[size_t(i)] = 10000 * (i + 1);
    const int row = addRecord(d, false);
    // A stored row is held inside the arrays as it is read: it has no room for another arrow.
    EXPECT_EQ(mattsattning_add_pil(row), 0);
    copyBufferA().clear();
    copy_pageMattsattning(programSettings().copyBufferAFileName, row, 0, 0, 0);
    std::vector<copyRecord_Memory> records = copyBufferA();
    ASSERT_EQ(records.size(), size_t(2 + kDimensionArrows));
    records[0].textH = 12;
    records[1].y2 = 150;
    CopyRunSource source { records, 0, 0, 0, 0 };
    pageMattsattningTyp back;
    ASSERT_TRUE(read_pageMattsattning(source, back));
    EXPECT_EQ(back.pilar, kDimensionArrows);
    EXPECT_EQ(back.pilStorlekIndex, 9);
    EXPECT_EQ(back.pil_Pos[99], 1000000);
    // The builder never runs past the arrays with them.
    bool changed = false;
    build(row, back, changed);
    EXPECT_EQ(doc().openPage.objektInserted, 1 + kDimensionFixedEntries + 2 * kDimensionArrows);
}

TEST_F(DimensionTest, ARebuildThatFindsNoRoomAppendsNothing)
{
    addRecord(horizontal(0, 500000), false);
    OpenPageState& open = doc().openPage;
    const int nearlyFull = decltype(open.e_gfx)::capacity - 3;
    open.objektNasta = nearlyFull;
    open.capacityReported = true; // no message window in the test
    build_page_dimensions(false);
    EXPECT_EQ(open.objektNasta, nearlyFull);
    EXPECT_EQ(open.e_gfx[nearlyFull].typ, 0);
}

TEST_F(DimensionTest, EndLinesOfAPageWithoutAScaleAreStoredUnscaled)
{
    const int row = addRecord(horizontal(0, 500000), false);
    bool changed = false;
    const int n = build(row, get_pageMattsattningTyp(row), changed);
    renderState().layoutScale = 0;
    mattsattning_store_endlinjer(n, 470000, 540000);
    EXPECT_EQ(get_pageMattsattningTyp(row).startEndlinje, 30000);
    EXPECT_EQ(get_pageMattsattningTyp(row).stoppEndlinje, 40000);
}

// The open page shows the test's one stored dimension, selected, at one pixel per millimetre.
int showSelected()
{
    renderState().zoomFactor = 10000;
    OpenPageState& open = doc().openPage;
    open.objektStart = open.objektNasta;
    build_page_dimensions(false);
    const int n = open.objektStart;
    open.e_gfx[n].selekt = true;
    return n;
}

TEST_F(DimensionTest, DraggingTheStartHandleStoresTheNewStartAndIsUndone)
{
    const int row = addRecord(horizontal(0, 500000), false);
    showSelected();
    // The start point lies at pixel (0, 50).
    ASSERT_GE(mattsattning_hit_handles(0, 50, false), 0);
    EXPECT_EQ(editorState().toolMode, 227);
    EXPECT_EQ(editorState().dragStart, QPoint(500000, 500000));
    click_layout_drop(QPoint(100000, 500000));
    EXPECT_EQ(get_pageMattsattningTyp(row).x1, 100000);
    EXPECT_EQ(get_pageMattsattningTyp(row).langd, 500000);
    undo_lastStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).x1, 0);
}

TEST_F(DimensionTest, AMovedSeparatorKeepsTheSumOfItsTwoSegments)
{
    pageMattsattningTyp d = horizontal(0, 600000, dimensionLook_chain);
    d.pilar = 3;
    d.pil_Pos[0] = 100000;
    d.pil_Pos[1] = 200000;
    d.pil_Pos[2] = 300000;
    const int row = addRecord(d, false);
    showSelected();
    // The first separator stands at 10 mm; it may move between the start and the second.
    ASSERT_GE(mattsattning_hit_handles(10, 50, false), 0);
    EXPECT_EQ(editorState().toolMode, 231);
    EXPECT_EQ(*editorState().dimensionDragMin, 0);
    EXPECT_EQ(*editorState().dimensionDragMax, 300000);
    click_layout_drop(QPoint(150000, 500000));
    d = get_pageMattsattningTyp(row);
    EXPECT_EQ(d.pil_Pos[0], 150000);
    EXPECT_EQ(d.pil_Pos[1], 150000);
    EXPECT_EQ(d.pil_Pos[2], 300000);
    // The drag is one undo step: undo gives the segments back, redo takes them again.
    undo_lastStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).pil_Pos[0], 100000);
    EXPECT_EQ(get_pageMattsattningTyp(row).pil_Pos[1], 200000);
    redo_nextStep();
    EXPECT_EQ(get_pageMattsattningTyp(row).pil_Pos[0], 150000);
    EXPECT_EQ(get_pageMattsattningTyp(row).pil_Pos[1], 150000);
    // It never reaches its neighbour.
    showSelected();
    ASSERT_GE(mattsattning_hit_handles(15, 50, false), 0);
    click_layout_drop(QPoint(900000, 500000));
    d = get_pageMattsattningTyp(row);
    EXPECT_EQ(d.pil_Pos[0], 299999);
    EXPECT_EQ(d.pil_Pos[1], 1);
}

TEST_F(DimensionTest, TheTextsOfADraggedSeparatorAndChainEndShowTheirValuesWhileThePointerMoves)
{
    pageMattsattningTyp d = horizontal(0, 600000, dimensionLook_chain);
    d.pilar = 3;
    d.pil_Pos[0] = 100000;
    d.pil_Pos[1] = 200000;
    d.pil_Pos[2] = 300000;
    for (bool& automatic : d.pil_Auto)
        automatic = true;
    const int row = addRecord(d, false);
    const int n = showSelected();
    const OpenPageState& open = doc().openPage;
    const int texts = open.e_gfx[n].y2; // the hidden main text; the segments follow it
    const auto segment = [&](int k) { return open.e_txt[texts + k]; };
    EditorState& s = editorState();

    // The first separator, from 10 mm to 15 mm: both of its segments measure 15 mm, each text in
    // the middle of its segment.
    ASSERT_GE(mattsattning_hit_handles(10, 50, false), 0);
    s.dragPoint.setX(150000);
    update_dimension_drag_texts();
    EXPECT_EQ(segment(1).Text[0], QStringLiteral("15"));
    EXPECT_EQ(segment(1).X1, 75000);
    EXPECT_EQ(segment(2).Text[0], QStringLiteral("15"));
    EXPECT_EQ(segment(2).X1, 225000);
    EXPECT_EQ(segment(3).Text[0], QStringLiteral("30")); // not part of the drag
    // The status bar shows both distances with their words.
    const auto word = [](int n) { return lang_get_text(n, programSettings().languageIndex); };
    const QString unit = u' ' + projectUnitText;
    EXPECT_EQ(get_tool_distance_text(),
        word(4236) + QStringLiteral(" 15") + unit + QStringLiteral("   ") + word(4237) + QStringLiteral(" 15") + unit);
    click_layout_drop(QPoint(150000, 500000));

    // The chain's end, from 60 mm to 70 mm: the last segment shows 40 mm while it moves, and the
    // drop keeps it so, with the line's end at the drop.
    const int m = showSelected();
    const int last = open.e_gfx[m].y2 + 3;
    ASSERT_GE(mattsattning_hit_handles(60, 50, false), 0);
    EXPECT_EQ(s.toolMode, 236);
    s.dragPoint.setX(700000);
    update_dimension_drag_texts();
    EXPECT_EQ(open.e_txt[last].Text[0], QStringLiteral("40"));
    EXPECT_EQ(open.e_txt[last].X1, 500000);
    EXPECT_EQ(get_tool_distance_text(), word(4239) + QStringLiteral(" 40") + unit);
    click_layout_drop(QPoint(700000, 500000));
    EXPECT_EQ(get_pageMattsattningTyp(row).langd, 700000);
    EXPECT_TRUE(open.e_txt[last].Aktiv);
    EXPECT_EQ(open.e_txt[last].Text[0], QStringLiteral("40"));
    EXPECT_EQ(open.e_gfx[m].x2, 700000);
    EXPECT_EQ(open.e_gfx[m + 5].x2, 700000);
    EXPECT_TRUE(s.dimensionDragTexts.empty());
}

TEST_F(DimensionTest, AnUnselectedDimensionOffersNoHandles)
{
    addRecord(horizontal(0, 500000), false);
    const int n = showSelected();
    doc().openPage.e_gfx[n].selekt = false;
    EXPECT_EQ(mattsattning_hit_handles(0, 50, false), -1);
    EXPECT_EQ(editorState().toolMode, 0);
}

TEST_F(DimensionTest, AMovedDimensionTakesItsArrowsAndManualTextsAlong)
{
    pageMattsattningTyp d = horizontal(100000, 500000);
    d.pilar = 1;
    d.pil_Pos[0] = 300000;
    d.pil_manTextPosX[0] = 300000;
    d.pil_manTextPosY[0] = 450000;
    const int row = addRecord(d, false);
    const int n = showSelected();
    doc().openPage.e_gfx[n].x1 += 100000;
    doc().openPage.e_gfx[n].y1 += 50000;
    store_moved_mattsattning(n);
    d = get_pageMattsattningTyp(row);
    EXPECT_EQ(d.x1, 200000);
    EXPECT_EQ(d.y1, 550000);
    EXPECT_EQ(d.langd, 600000);
    EXPECT_EQ(d.pil_Pos[0], 400000);
    // The arrow's text is placed by hand: it moves with the dimension.
    EXPECT_EQ(d.pil_manTextPosX[0], 400000);
    EXPECT_EQ(d.pil_manTextPosY[0], 500000);
}

TEST_F(DimensionTest, APastedDimensionMovesWithTheDropButItsSegmentLengthsStay)
{
    struct Case {
        int look;
        qint32 arrowAfter; // a chain's segment length does not move
    };
    for (const Case c : { Case { 1, 400000 }, Case { dimensionLook_chain, 300000 } }) {
        SCOPED_TRACE(c.look);
        pageMattsattningTyp d = horizontal(1000000, 1600000, c.look);
        d.pilar = 1;
        d.pil_Pos[0] = 300000;
        d.mainTextAuto = false;
        d.mainTextX = 1200000;
        d.mainTextY = 450000;
        d.mattsattningUndoID = 7;
        const int source = addRecord(d, false);
        copyBufferA().clear();
        copy_pageMattsattning(programSettings().copyBufferAFileName, source, 1000000, 500000, 0);
        const std::vector<copyRecord_Memory> records = copyBufferA();
        // Copied at (100 mm, 50 mm), dropped 10 mm further right.
        CopyRunSource from { records, 0, 1100000, 500000, 0 };
        pageMattsattningTyp back;
        ASSERT_TRUE(read_pageMattsattning(from, back));
        const int row = insert_pasted_mattsattning(back);
        ASSERT_GT(row, source);
        const pageMattsattningTyp pasted = get_pageMattsattningTyp(row);
        EXPECT_EQ(pasted.x1, 1100000);
        EXPECT_EQ(pasted.langd, 1700000);
        EXPECT_EQ(pasted.mainTextX, 1300000);
        EXPECT_EQ(pasted.pil_Pos[0], c.arrowAfter);
        EXPECT_EQ(pasted.page_ref, kPage);
        EXPECT_EQ(pasted.mattsattningUndoID, get_pageMattsattningTyp(0).mattsattningUndoID);
        EXPECT_NE(pasted.mattsattningUndoID, 7);
    }
}

TEST_F(DimensionTest, EachUseOfTheToolMakesOneDimension)
{
    // A library object being edited takes dimensions without a page to open again.
    doc().pageSetting.nuSidaTyp = 64;
    // Limits left by an earlier handle drag.
    editorState().dimensionTool.lowerLimit = 150000;
    editorState().dimensionTool.upperLimit = 200000;
    menu_newDimension();
    ASSERT_EQ(editorState().toolMode, 220);
    EXPECT_EQ(editorState().dimensionTool.lowerLimit, 0);
    EXPECT_EQ(editorState().dimensionTool.upperLimit, 0);
    click_layout_drop(QPoint(100000, 200000));
    click_layout_drop(QPoint(400000, 210000));
    EXPECT_EQ(editorState().toolMode, 0);
    const pageMattsattningTyp d = get_pageMattsattningTyp(1);
    EXPECT_TRUE(d.aktiv);
    EXPECT_EQ(d.typ, dimensionKind_horizontal);
    EXPECT_EQ(d.langd, 400000);
    undo_lastStep();
    EXPECT_FALSE(get_pageMattsattningTyp(1).aktiv);
}

} // namespace

namespace
{

// The symbol editor with the layout objects installed: a library object's dimensions are
// built on its drawing and edited there like those of a layout page.
class LibraryDimensionTest : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        m_savedSettings = programSettings();
        set_program_folders(QStringLiteral("/quelt/"));
        copyRecordTables() = {};
        editorState() = EditorState {};
        renderState().layoutScale = 1;
        install_annotation_service();
        installLayoutObjectStores(&layoutObjectStoresImpl());
    }
    void TearDown() override
    {
        installLayoutObjectStores(nullptr);
        installAnnotationService(nullptr);
        editorState() = EditorState {};
        copyRecordTables() = {};
        programSettings() = m_savedSettings;
        SymbolEditorLibraryTest::TearDown();
    }

    // A dimension from (0, 0) to (60000, 0) with its main text and two arrows, as the block
    // stores it; automatic or manual texts.
    static std::vector<symbolFil> dimensionElements(bool automatic)
    {
        symbolFil d = element(221, 0, 0);
        d.x2 = 60000;
        d.y2 = 1; // look
        d.textH = 20000; // end lines
        d.textJust = 20000;
        d.textRot = 2; // arrows
        symbolFil text = element(0, automatic ? 1 : 0, 7); // y1: its undo identity
        text.x2 = 30000;
        text.y2 = -5000;
        text.textH = 25000;
        text.textJust = 8;
        std::vector<symbolFil> out { d, text };
        for (qint32 at : { 20000, 40000 }) {
            symbolFil arrow = element(0, automatic ? 1 : 0, at);
            arrow.x2 = at;
            arrow.y2 = -4000;
            out.push_back(arrow);
        }
        return out;
    }

    // An object of type `typ` whose variant 1 holds `elements`.
    static qint32 addWithBlock(qint32 typ, const std::vector<symbolFil>& elements)
    {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("Object"));
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
        return addObject(1, h);
    }

    static std::vector<symbolFil> storedElements(qint32 id)
    {
        std::vector<symbolFil> stored;
        symbib_read_variant(1, id, 1, stored);
        return stored;
    }

    // The anchors of the dimensions shown on the drawing.
    static std::vector<int> anchors()
    {
        std::vector<int> found;
        const OpenPageState& p = doc().openPage;
        for (int i = 0; i < p.objektNasta; ++i) {
            const objektRecord& e = p.e_gfx[i];
            if (e.aktiv && e.refID == i && (e.typ == 221 || e.typ == 224))
                found.push_back(i);
        }
        return found;
    }

    static int dimensionTexts()
    {
        int n = 0;
        const OpenPageState& p = doc().openPage;
        for (int i = 0; i < p.textNasta; ++i)
            n += p.e_txt[i].Aktiv && p.e_txt[i].typ == kDimensionTextTyp ? 1 : 0;
        return n;
    }

private:
    ProgramSettings m_savedSettings;
};

} // namespace

TEST_F(LibraryDimensionTest, ALayoutSymbolsDimensionIsShownAndStoredBackByteForByte)
{
    for (const bool automatic : { false, true }) {
        SCOPED_TRACE(automatic ? "automatic texts" : "manual texts");
        // The layout symbol's first element gives the origin (10 mm, 20 mm).
        std::vector<symbolFil> elements { element(200, 100000, 200000, QStringLiteral("Layout")),
            element(133, 0, 0, QStringLiteral("-K")), element(1, 0, 0) };
        elements[1].textH = 20000;
        elements[2].x2 = 50000;
        elements[2].y2 = 50000;
        for (const symbolFil& e : dimensionElements(automatic))
            elements.push_back(e);
        const qint32 id = addWithBlock(200, elements);

        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        ASSERT_EQ(anchors().size(), 1u);
        const objektRecord& anchor = doc().openPage.e_gfx[anchors()[0]];
        EXPECT_EQ(QPoint(anchor.x1, anchor.y1), QPoint(100000, 200000));
        EXPECT_EQ(dimensionTexts(), 3);
        if (!automatic) {
            const textRecord& main = doc().openPage.e_txt[anchor.y2];
            EXPECT_EQ(QPoint(main.X1, main.Y1), QPoint(130000, 195000));
        }
        ASSERT_TRUE(symbib_store_symbol(1, false));
        const std::vector<symbolFil> first = storedElements(id);
        // The dimension's texts are no elements of their own.
        EXPECT_EQ(first.size(), elements.size());
        if (!automatic) {
            EXPECT_EQ(first, elements);
        }

        // Open and store again: nothing of it moves.
        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        ASSERT_TRUE(symbib_store_symbol(1, false));
        EXPECT_EQ(storedElements(id), first);
    }
}

TEST_F(LibraryDimensionTest, ADimensionMovedPastedAndCutInTheSymbolEditorIsStoredWithTheObject)
{
    const qint32 id = addWithBlock(194, dimensionElements(false));
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
    ASSERT_EQ(anchors().size(), 1u);
    OpenPageState& p = doc().openPage;

    // Moved 5 mm to the right, with undo.
    p.e_gfx[anchors()[0]].selekt = true;
    ASSERT_TRUE(start_move_selection_library(SelectionScope::All, 0, false));
    editorState().dragPoint = editorState().moveOffset + QPoint(50000, 0);
    drop_move_library();
    ASSERT_EQ(anchors().size(), 1u);
    EXPECT_EQ(p.e_gfx[anchors()[0]].x1, 50000);
    EXPECT_EQ(get_pageMattsattningTyp(1).langd, 110000);
    EXPECT_EQ(get_pageMattsattningTyp(1).mainTextX, 80000);
    EXPECT_EQ(dimensionTexts(), 3);
    undo_lastStep();
    EXPECT_EQ(get_pageMattsattningTyp(1).x1, 0);
    ASSERT_EQ(anchors().size(), 1u);
    EXPECT_EQ(p.e_gfx[anchors()[0]].x1, 0);

    // Copied and pasted 10 mm lower.
    p.e_gfx[anchors()[0]].selekt = true;
    ASSERT_TRUE(library_copy_selection(true, false, false, 0, SelectionScope::All));
    library_paste(false);
    ASSERT_TRUE(library_paste_pending());
    drop_paste_library(0, 100000);
    ASSERT_EQ(anchors().size(), 2u);
    EXPECT_EQ(dimensionTexts(), 6);
    const pageMattsattningTyp pasted = get_pageMattsattningTyp(2);
    EXPECT_TRUE(pasted.aktiv);
    EXPECT_EQ(QPoint(pasted.x1, pasted.y1), QPoint(0, 100000));
    EXPECT_EQ(pasted.pilar, 2);

    // The first one cut: only the pasted one is left, on the drawing and in the library.
    for (int a : anchors())
        p.e_gfx[a].selekt = p.e_gfx[a].filID == 1;
    ASSERT_TRUE(library_copy_selection(true, true, false, 0, SelectionScope::All));
    EXPECT_FALSE(get_pageMattsattningTyp(1).aktiv);
    ASSERT_EQ(anchors().size(), 1u);
    EXPECT_EQ(p.e_gfx[anchors()[0]].filID, 2);
    EXPECT_EQ(dimensionTexts(), 3);
    ASSERT_TRUE(symbib_store_symbol(1, false));
    const std::vector<symbolFil> stored = storedElements(id);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].y1, 100000);
}
