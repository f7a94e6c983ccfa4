// Tests of the drawing area's click state machine: objects drawn with two and three clicks,
// texts placed, selection windows closed, zoom windows, occupied placing points and the
// dropped text block of a black box, each stored change being one undo step.
#include "editor/click_state_machine.h"
#include "editor/object_operations.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
#include "model/copy_buffer_a.h"
#include "model/copy_record.h"
#include "model/open_page_writers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "render/page_view.h"
#include "render/transforms.h"
#include "support/recorded_messages.h"

#include <vector>

namespace
{

class ClickStateMachineTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        reset_undoList();
        add_pageGrafik(pageGrafik {});
        add_pageText(pageText {});
        add_pageConnection(pageConnection {});
        add_pageLogic(pageLogic {});
        doc().pageSetting.undoFile = QStringLiteral("undo");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ritningsHuvudX = 1000000;
        doc().pageSetting.ritningsHuvudY = 1000000;
        renderState().viewSetUp = true;
        renderState().zoomReady = true;
        page().objektNasta = 1;
        page().textNasta = 1;
        page().objektStart = 1;
        page().textStart = 1;
        object_at_point_test() = [](int, int, int) { return 0; };
    }
    void TearDown() override
    {
        // The program's own test comes back: a later test (of any suite) finds the objects at
        // a point as the program does.
        object_at_point_test() = m_objectAtPoint;
        undoList().clear();
        EditorPageTest::TearDown();
    }
    // The program's test, as it was before the fixture put in its own.
    const ObjectAtPointTest m_objectAtPoint = object_at_point_test();
    // A click of a tool at world point (x, y).
    static void clickAtPoint(int x, int y)
    {
        editorState().toolCursorPoint = QPoint(x, y);
        Tavla_Click_Enter(false);
    }
    // A click of the select tool at surface pixel (px, py).
    static void clickAtPixel(int px, int py)
    {
        editorState().cursorPixel = QPoint(px, py);
        Tavla_Click_Enter(false);
    }
    // The undo kinds of the active entries in order, runs of one kind (an object's records)
    // counted once.
    static std::vector<qint32> undoKinds()
    {
        std::vector<qint32> kinds;
        for (int i = 1; i < undoRecordCount(); ++i) {
            copyRecord_Memory r;
            if (get_undoRecord(i, r) && r.aktiv && r.undoTyp > 0
                && (kinds.empty() || kinds.back() != r.undoTyp))
                kinds.push_back(r.undoTyp);
        }
        return kinds;
    }
};

TEST_F(ClickStateMachineTest, DrawsObjectsOverTheirClicksAsOneUndoStepEach)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<QPoint> clicks;
        objektRecord stored; // kind and points
    };
    const Case cases[] = {
        { "line", 2, { { 1000, 2000 }, { 5000, 6000 } }, graphicEntry(2, 1000, 2000, 5000, 6000) },
        // The rectangle's corners are ordered, whichever way it was drawn.
        { "rectangle", 1, { { 9000, 8000 }, { 1000, 2000 } }, graphicEntry(1, 1000, 2000, 9000, 8000) },
        { "circle", 5, { { 4000, 4000 }, { 7000, 4000 } }, graphicEntry(5, 4000, 4000, 7000, 4000) },
        // Centre, start, direction: the end lies on the circle through the start.
        { "arc", 18, { { 10000, 10000 }, { 20000, 10000 }, { 10000, 40000 } },
            graphicEntry(18, 20000, 10000, 10000, 20000, 10000, 10000) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        editorState().toolMode = c.mode;
        for (size_t k = 0; k + 1 < c.clicks.size(); ++k) {
            clickAtPoint(c.clicks[k].x(), c.clicks[k].y());
            EXPECT_EQ(page().objektNasta, 1) << "nothing is stored before the last click";
        }
        clickAtPoint(c.clicks.back().x(), c.clicks.back().y());
        ASSERT_EQ(page().objektNasta, 2);
        const objektRecord& e = page().e_gfx[1];
        ASSERT_GT(e.filID, 0);
        const pageGrafik g = get_pageGrafik(e.filID);
        EXPECT_TRUE(g.aktiv);
        EXPECT_EQ(g.typ, c.stored.typ);
        EXPECT_EQ(QPoint(g.x1, g.y1), QPoint(c.stored.x1, c.stored.y1));
        EXPECT_EQ(QPoint(g.x2, g.y2), QPoint(c.stored.x2, c.stored.y2));
        EXPECT_EQ(QPoint(g.x3, g.y3), QPoint(c.stored.x3, c.stored.y3));
        EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_created });
        EXPECT_TRUE(doc().pageModified);
        // The tool stays armed for the next object.
        EXPECT_EQ(editorState().toolMode, c.mode);
        EXPECT_EQ(editorState().dragStart.x(), -1);
        TearDown();
    }
}

TEST_F(ClickStateMachineTest, AStretchRewritesTheObjectsRowAndEndsTheTool)
{
    const int line = add(graphicEntry(2, 1000, 1000, 5000, 1000, 0, 0, 3));
    ASSERT_TRUE(store_objektRecord(line, 0));
    const int row = page().e_gfx[line].filID;
    // The grip test hid the line and kept its other end.
    page().e_gfx[line].aktiv = false;
    editorState().toolMode = 2;
    editorState().grabbedObject = line;
    editorState().dragStart = QPoint(1000, 1000);
    clickAtPoint(9000, 4000);
    const pageGrafik g = get_pageGrafik(row);
    EXPECT_EQ(QPoint(g.x2, g.y2), QPoint(9000, 4000));
    EXPECT_EQ(g.rot, 3) << "the line type stays";
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { undoTyp_changed, undoTyp_changed + kUndoAfterChange }));
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_TRUE(page().e_gfx[page().objektNasta - 1].selekt);
}

TEST_F(ClickStateMachineTest, ASecondClickOnTheFirstPointIsIgnored)
{
    editorState().toolMode = 2;
    clickAtPoint(3000, 3000);
    clickAtPoint(3000, 3000);
    EXPECT_EQ(page().objektNasta, 1);
    EXPECT_TRUE(undoKinds().empty());
    clickAtPoint(6000, 3000);
    EXPECT_EQ(page().objektNasta, 2);
}

TEST_F(ClickStateMachineTest, PlacesThePreparedTextAtTheClick)
{
    textRecord& t = page().e_txt[page().textNasta];
    t.Aktiv = true;
    t.typ = 1;
    t.Size = 25000;
    t.Just = 7;
    t.Text[0] = QStringLiteral("Pump");
    t.Selekt = true;
    editorState().toolMode = 6;
    clickAtPoint(12000, 34000);
    ASSERT_EQ(page().textNasta, 2);
    const textRecord& placed = page().e_txt[1];
    ASSERT_GT(placed.FilID, 0);
    const pageText row = get_pageText(placed.FilID);
    EXPECT_TRUE(row.aktiv);
    EXPECT_EQ(QPoint(row.x1, row.y1), QPoint(12000, 34000));
    EXPECT_FALSE(placed.Selekt);
    EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_created });
    EXPECT_EQ(editorState().toolMode, 0);
}

TEST_F(ClickStateMachineTest, ASelectionWindowSelectsInsideToTheRightAndTouchingToTheLeft)
{
    // A line from pixel (10, 10) to (20, 10).
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
        bool selected;
    };
    const Case cases[] = {
        { "right, around the line", { 5, 5 }, { 25, 15 }, true },
        { "right, over half of it", { 5, 5 }, { 15, 15 }, false },
        { "left, over half of it", { 15, 5 }, { 5, 15 }, true },
        { "left, beside it", { 30, 5 }, { 25, 15 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = add(graphicEntry(2, 10000, 10000, 20000, 10000));
        clickAtPixel(c.from.x(), c.from.y());
        ASSERT_EQ(editorState().toolMode, -102);
        clickAtPixel(c.to.x(), c.to.y());
        EXPECT_EQ(editorState().toolMode, 0);
        EXPECT_EQ(page().e_gfx[line].selekt, c.selected);
        EXPECT_EQ(editorState().dragStart.x(), -1);
        TearDown();
    }
}

TEST_F(ClickStateMachineTest, AZoomWindowShowsItsRectangleAndStaysArmed)
{
    renderState().surfaceWidth = 100;
    renderState().surfaceHeight = 100;
    editorState().toolMode = 100;
    clickAtPoint(300000, 50000);
    // A window of no height waits for another second click.
    clickAtPoint(500000, 50000);
    EXPECT_EQ(editorState().dragStart, QPoint(300000, 50000));
    clickAtPoint(100000, 250000);
    EXPECT_EQ(renderState().viewLeftX, 100000);
    EXPECT_EQ(renderState().viewTopY, 50000);
    EXPECT_EQ(renderState().viewRightX, 300000);
    EXPECT_EQ(renderState().viewBottomY, 250000);
    EXPECT_EQ(editorState().toolMode, 100);
    EXPECT_EQ(editorState().dragStart.x(), -1);
    EXPECT_NE(pageView().rememberedView.leftX, -1);
}

TEST_F(ClickStateMachineTest, PlacingOnAnOccupiedPointOfACircuitPageShowsError701)
{
    struct Case {
        const char* name;
        int pageType;
        int found;
        bool error;
    };
    const Case cases[] = {
        { "circuit page, taken", 1, -5, true },
        { "circuit page, free", 1, 0, false },
        { "layout page, taken", 2, 7, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScopedMessageWindows messages;
        doc().pageSetting.nuSidaTyp = c.pageType;
        QPoint asked(-1, -1);
        object_at_point_test() = [&](int x, int y, int kind) {
            asked = QPoint(x, y);
            EXPECT_EQ(kind, 140);
            return c.found;
        };
        editorState().toolMode = 20;
        clickAtPoint(40000, 50000);
        EXPECT_EQ(messages.errors, c.error ? QList<int> { kOccupiedPointError } : QList<int> {});
        // An occupied point keeps the tool armed for another try.
        EXPECT_EQ(editorState().toolMode, c.error ? 20 : 0);
        EXPECT_EQ(editorState().dragPoint, QPoint(40000, 50000));
        TearDown();
    }
}

TEST_F(ClickStateMachineTest, ConnectionGraphicsReplaceTheirLikeAndKeepOffOtherObjects)
{
    struct Case {
        const char* name;
        int there; // what the point test finds: 0 free, above 0 a connection row, below 0 other
        std::vector<qint32> undo;
        QList<int> errors;
    };
    const Case cases[] = {
        { "free point", 0, { undoTyp_created }, {} },
        { "another connection graphic", 1, { undoTyp_deleted, undoTyp_created }, {} },
        { "another kind of object", -4, {}, { kOccupiedPointError } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScopedMessageWindows messages;
        const int old = create_connectionGraphic(0, 40, 70000, 0, 70000);
        object_at_point_test() = [&](int, int, int kind) {
            EXPECT_EQ(kind, 32);
            return c.there > 0 ? old : c.there;
        };
        editorState().toolMode = 33;
        clickAtPoint(70000, 70000);
        EXPECT_EQ(undoKinds(), c.undo);
        EXPECT_EQ(messages.errors, c.errors);
        // A replaced graphic's row is free and the new one takes it.
        EXPECT_EQ(get_pageConnection(old).typ, c.there > 0 ? 33 : 40);
        EXPECT_EQ(editorState().toolMode, 0);
        TearDown();
    }
}

TEST_F(ClickStateMachineTest, TwoClicksDrawAConnectionLineOnACircuitPage)
{
    editorState().toolMode = 53;
    clickAtPoint(10000, 20000);
    clickAtPoint(50000, 21000);
    EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_created });
    const pageConnection line = get_pageConnection(1);
    EXPECT_TRUE(line.aktiv);
    EXPECT_EQ(line.typ, 53);
    EXPECT_EQ(QPoint(line.value1, line.value2), QPoint(50000, 20000));
    EXPECT_EQ(editorState().toolMode, 0);
}

TEST_F(ClickStateMachineTest, ASelectedTextTakenAtItsInsertionPointMovesWithTheSelection)
{
    for (const int pageType : { 1, 64 }) {
        SCOPED_TRACE(pageType);
        SetUp();
        doc().pageSetting.nuSidaTyp = pageType;
        const int text = addText(1, 50000, 50000, QStringLiteral("Pump"));
        const int other = addText(1, 90000, 90000, QStringLiteral("Fan"));
        page().e_txt[text].Selekt = true;
        clickAtPixel(52, 49);
        EXPECT_EQ(editorState().toolMode, 23);
        EXPECT_TRUE(page().e_txt[text].Move);
        EXPECT_FALSE(page().e_txt[text].Aktiv) << "lifted out of the page while it moves";
        EXPECT_FALSE(page().e_txt[other].Move);
        TearDown();
    }
}

TEST_F(ClickStateMachineTest, ATextMovedInTheSymbolEditorIsOneMoveStep)
{
    doc().pageSetting.nuSidaTyp = 64;
    const int text = addText(1, 50000, 50000, QStringLiteral("Pump"));
    page().e_txt[text].Selekt = true;
    clickAtPixel(50, 50);
    ASSERT_EQ(editorState().toolMode, 23);
    const QPoint lifted(page().e_txt[text].X1, page().e_txt[text].Y1);
    clickAtPoint(70000, 20000);
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_TRUE(page().e_txt[text].Aktiv);
    EXPECT_EQ(QPoint(page().e_txt[text].X1, page().e_txt[text].Y1), lifted + QPoint(70000, 20000));
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { 1101, 2101 }));
}

// A selected text taken and dropped where it was lifted (within a pixel) has not moved: it stands where it
// stood, and no step is recorded (which would end what there is to redo).
TEST_F(ClickStateMachineTest, ADropWhereTheSelectionWasLiftedRecordsNoStep)
{
    for (const int pageType : { 1, 64 }) {
        SCOPED_TRACE(pageType);
        SetUp();
        doc().pageSetting.nuSidaTyp = pageType;
        const int text = addText(1, 50000, 50000, QStringLiteral("Pump"));
        page().e_txt[text].Selekt = true;
        clickAtPixel(50, 50);
        ASSERT_EQ(editorState().toolMode, 23);
        // The click off the grid: its pixel's point, less than a pixel from the lift point.
        const int halfPixel = int(device_to_world_length(1) / 2);
        ASSERT_GT(halfPixel, 0);
        clickAtPoint(editorState().dragStart.x() + halfPixel, editorState().dragStart.y() - halfPixel);
        EXPECT_EQ(editorState().toolMode, 0);
        EXPECT_TRUE(undoKinds().empty());
        // A drawing page is read again from its store, as Escape reads it; the symbol editor
        // puts its entries back.
        if (pageType == 64) {
            EXPECT_TRUE(page().e_txt[text].Aktiv);
            EXPECT_FALSE(page().e_txt[text].Move);
            EXPECT_EQ(QPoint(page().e_txt[text].X1, page().e_txt[text].Y1), QPoint(50000, 50000));
        }
        TearDown();
    }
}

TEST_F(ClickStateMachineTest, ABlackBoxTextDropThatIsNotStoredLeavesNoUndoStep)
{
    objektRecord box = graphicEntry(10, 10000, 10000, 50000, 40000);
    const int owner = add(box);
    const int texts = add(objektRecord {});
    const int t = addText(2, 12000, 12000, QStringLiteral("=A1"), owner);
    page().e_gfx[texts].x1 = t;
    page().e_txt[t].Aktiv = false;
    editorState().toolMode = 168;
    editorState().grabbedObject = t;
    clickAtPoint(30000, 30000);
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_TRUE(page().e_txt[t].Aktiv);
    EXPECT_TRUE(undoKinds().empty());
}

// A black box resized by a corner grip stores its new corners as one change step; a box whose
// row cannot be written (it names no stored row) leaves no step to undo and the page unchanged.
TEST_F(ClickStateMachineTest, AResizedBlackBoxIsOneStepOnlyWhenItsRowIsStored)
{
    // The box's row follows the header row of its family in each case's fresh store.
    constexpr int boxRow = 1;
    struct Case {
        const char* name;
        int filID;
        std::vector<qint32> undoKinds;
    };
    const Case cases[] = {
        { "a stored box", boxRow, { undoTyp_changed, undoTyp_changed + kUndoAfterChange } },
        { "a box without a stored row", boxRow + 1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        add_pageSymbol_Memory(pageSymbol_Memory {});
        pageSymbol_Memory stored;
        stored.aktiv = true;
        stored.typ = 10;
        stored.x1 = 10000;
        stored.y1 = 10000;
        stored.groupAntal[0] = 50000;
        stored.groupAntal[1] = 40000;
        ASSERT_EQ(add_pageSymbol_Memory(stored), boxRow);
        doc().pageModified = false;
        objektRecord box = graphicEntry(10, 10000, 10000, 50000, 40000);
        box.filID = c.filID;
        const int index = add(box);
        // The corner grip took the box's lower right corner; the upper left one stays.
        editorState().toolMode = 10;
        editorState().grabbedObject = index;
        editorState().dragStart = QPoint(10000, 10000);
        clickAtPoint(70000, 60000);
        EXPECT_EQ(undoKinds(), c.undoKinds);
        EXPECT_EQ(doc().pageModified, !c.undoKinds.empty());
        EXPECT_EQ(editorState().toolMode, 0);
        const pageSymbol_Memory after = get_pageSymbol_Memory(boxRow);
        const bool resized = c.filID == boxRow;
        EXPECT_EQ(QPoint(after.groupAntal[0], after.groupAntal[1]),
            resized ? QPoint(70000, 60000) : QPoint(50000, 40000));
        TearDown();
    }
}

} // namespace

TEST_F(ClickStateMachineTest, ALibraryElementDrawnOrStretchedIsRecordedAsAnElementEntry)
{
    doc().pageSetting.nuSidaTyp = 64;
    editorState().toolMode = 2;
    clickAtPoint(1000, 2000);
    clickAtPoint(5000, 6000);
    ASSERT_EQ(page().objektNasta, 2);
    EXPECT_EQ(undoKinds(), std::vector<qint32> { 1100 });
    copyRecord_Memory created;
    ASSERT_TRUE(get_undoRecord(1, created));
    EXPECT_EQ(QPoint(created.x2, created.y2), QPoint(5000, 6000));

    // The grip test hid the line and kept its first end.
    page().e_gfx[1].aktiv = false;
    editorState().toolMode = 2;
    editorState().grabbedObject = 1;
    editorState().dragStart = QPoint(1000, 2000);
    clickAtPoint(9000, 4000);
    EXPECT_EQ(undoKinds(), (std::vector<qint32> { 1100, 1102, 2102 }));
    copyRecord_Memory before;
    ASSERT_TRUE(get_undoRecord(2, before));
    EXPECT_EQ(QPoint(before.x2, before.y2), QPoint(5000, 6000));
    EXPECT_EQ(QPoint(page().e_gfx[1].x2, page().e_gfx[1].y2), QPoint(9000, 4000));
}
