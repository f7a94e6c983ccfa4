// Tests of the drawing area widget: it shows the drawing surface's back buffer after each
// repaint request and white where the buffer does not reach, the wheel scrolls or zooms the page
// view, and the mouse draws with the current tool, opens popups, defers the double click, pans
// and previews.
#include "editor/click_dispatch.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/undo_list.h"
#include "render/check_display.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_entries.h"
#include "render/page_redraw.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
#include "support/print_project.h"
#include "ui/pages/drawing_area.h"
#include "ui/shell/main_form_timers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace
{

// A page of 1000 by 800 units seen through a small area. The order in SetUp matters: the area gets
// its size, its scroll bars and its repaint request first, then the surface follows the size, and
// only then is a view shown.
class DrawingAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        doc().pageSetting.ritningsHuvudX = 1000;
        doc().pageSetting.ritningsHuvudY = 800;
        // Pixels run from 0 to 100 and from 0 to 80, so a view of 500 by 400 units gives exactly 5
        // units per pixel in both directions.
        m_area.resize(101, 81);
        m_area.attachScrollBars(&m_horizontal, &m_vertical);
        m_area.installRepaintRequest();
        // Brings the drawing surface to the area's size; a resize alone leaves it as it was.
        m_area.skaleraNu();
        setup_page_view(1);
        renderState().gridStep = 10;
        showView(0, 0, 500, 400);
    }
    void TearDown() override { reset(); }

    // The states are shared by the whole program. They are reset before and after a test so that
    // no view, tool or drag is carried into the next one.
    static void reset()
    {
        renderState() = {};
        pageView() = {};
        doc().pageSetting = {};
        editorState() = {};
    }
    // Shows a view as a redraw would: rescale, then the repaint request.
    void showView(int left, int top, int right, int bottom)
    {
        RenderState& s = renderState();
        s.viewLeftX = left;
        s.viewTopY = top;
        s.viewRightX = right;
        s.viewBottomY = bottom;
        // Has to follow the four edges, since the scale is worked out from them, and precede the
        // repaint.
        rescale_view();
        drawingSurface().requestRepaint();
    }
    // Sends one wheel event and returns whether the area accepted it. Qt gives the angle in
    // eighths of a degree, so 120 is one notch of a common wheel.
    bool turnWheel(int angle, Qt::KeyboardModifiers modifiers, QPointF at = QPointF(50, 40))
    {
        QWheelEvent event(at, m_area.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_area, &event);
        return event.isAccepted();
    }

    // The bars are declared before the area and so are destroyed after it; the pointers handed
    // over in SetUp stay valid for the area's whole life.
    QScrollBar m_horizontal { Qt::Horizontal };
    QScrollBar m_vertical { Qt::Vertical };
    DrawingArea m_area;
};

TEST_F(DrawingAreaTest, ShowsTheBackBufferAfterARepaintRequest)
{
    ASSERT_EQ(drawingSurface().width(), 101);
    ASSERT_EQ(drawingSurface().height(), 81);
    // The second colour shows that a repaint request replaces what was displayed before.
    for (const QColor colour : { QColor(Qt::red), QColor(Qt::blue) }) {
        SCOPED_TRACE(colour.name().toStdString());
        drawingSurface().image().fill(colour);
        // A green pixel in the last corner is found there again only if the buffer is shown one to
        // one up to its far edge.
        drawingSurface().image().setPixel(100, 80, qRgb(0, 255, 0));
        drawingSurface().requestRepaint();
        const QImage shown = m_area.grab().toImage();
        EXPECT_EQ(shown.pixelColor(0, 0), colour);
        EXPECT_EQ(shown.pixelColor(50, 40), colour);
        EXPECT_EQ(shown.pixelColor(100, 80), QColor(0, 255, 0));
    }
}

// With nothing open, a grown window shows one clean white area: before the back buffer takes
// the new size as well as after.
TEST_F(DrawingAreaTest, WithNothingOpenAGrownAreaIsWhiteAllOver)
{
    close_page_view();
    m_area.resize(301, 201);
    // In the first pass the surface is still 101 by 81, so points such as (200, 40) and (50, 150)
    // lie beyond it and the area has to paint them itself. In the second pass the surface covers
    // them.
    for (const bool followed : { false, true }) {
        SCOPED_TRACE(followed ? "surface resized" : "surface as before");
        if (followed)
            m_area.skaleraNu();
        const QImage shown = m_area.grab().toImage();
        for (const QPoint at :
            { QPoint(0, 0), QPoint(100, 80), QPoint(200, 40), QPoint(50, 150), QPoint(300, 200) })
            EXPECT_EQ(shown.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
    }
    EXPECT_EQ(drawingSurface().width(), 301);
}

TEST_F(DrawingAreaTest, TheScrollBarsFollowTheViewInGridSteps)
{
    EXPECT_TRUE(m_vertical.isEnabled());
    // The page is 800 high and the view 400, which leaves 400 units or 40 grid steps of 10 to
    // scroll. Across, 1000 less 500 gives 50 steps.
    EXPECT_EQ(m_vertical.maximum(), 40);
    EXPECT_EQ(m_vertical.pageStep(), 40);
    EXPECT_EQ(m_horizontal.maximum(), 50);
    // 20 steps of 10 units put the left edge at 200, and the right edge follows at 700 because the
    // width of 500 is kept.
    m_horizontal.setValue(20);
    EXPECT_EQ(renderState().viewLeftX, 200);
    EXPECT_EQ(renderState().viewRightX, 700);
    // A view as large as the page leaves nothing to scroll.
    showView(0, 0, 1000, 800);
    EXPECT_FALSE(m_vertical.isEnabled());
    EXPECT_FALSE(m_horizontal.isEnabled());
}

TEST_F(DrawingAreaTest, TheWheelScrollsAndWithCtrlZooms)
{
    struct Case {
        const char* name;
        int angle; // positive: away from the user
        Qt::KeyboardModifiers modifiers;
        // Whether the event is accepted; false where the view already stands at the edge and
        // cannot move.
        bool handled;
        int left, top, right, bottom;
    };
    // A scroll moves the view by one grid step of 10. For zooming in, pixel (50, 40) is world
    // (250, 200), and 400 by 320 units about it run from 50 to 450 and from 40 to 360. Zooming out
    // would give -50 to 550 across; the left edge is cut off at 0 and the right one stays at 550.
    const Case cases[] = {
        { "down scrolls down one step", -120, Qt::NoModifier, true, 0, 10, 500, 410 },
        { "up at the top does nothing", 120, Qt::NoModifier, false, 0, 0, 500, 400 },
        { "shift down scrolls right", -120, Qt::ShiftModifier, true, 10, 0, 510, 400 },
        { "shift up at the left edge does nothing", 120, Qt::ShiftModifier, false, 0, 0, 500, 400 },
        // 0.8 of the view, kept about the point under the mouse at (50, 40).
        { "ctrl up zooms in at the mouse", 120, Qt::ControlModifier, true, 50, 40, 450, 360 },
        // A tenth added on each side, kept on the page.
        { "ctrl down zooms out", -120, Qt::ControlModifier, true, 0, 0, 550, 440 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown again for each case, so that the expected edges do not depend on the case before.
        showView(0, 0, 500, 400);
        EXPECT_EQ(turnWheel(c.angle, c.modifiers), c.handled);
        const RenderState& s = renderState();
        EXPECT_EQ(s.viewLeftX, c.left);
        EXPECT_EQ(s.viewTopY, c.top);
        EXPECT_EQ(s.viewRightX, c.right);
        EXPECT_EQ(s.viewBottomY, c.bottom);
    }
}

TEST_F(DrawingAreaTest, MouseMovesReportTheGridPointUnderTheCursor)
{
    // 5 world units per pixel on a view 500 wide: pixel (34, 21) is (170, 105), on the grid
    // (170, 100), the half going to the even step.
    QMouseEvent move(QEvent::MouseMove, QPointF(34, 21), m_area.mapToGlobal(QPointF(34, 21)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m_area, &move);
    EXPECT_EQ(pageView().cursorWorld, QPoint(170, 100));
}

// The drawing area on a circuit page with an undo list: 5 world units per pixel, grid 10.
class DrawingAreaInputTest : public DrawingAreaTest
{
protected:
    // The tests with several cases also call SetUp and TearDown themselves, so the pair must leave
    // a complete fresh state however often it runs.
    void SetUp() override
    {
        // The document is replaced before the base SetUp, which writes the page settings into it.
        doc().replaceWithFresh();
        DrawingAreaTest::SetUp();
        reset_undoList();
        add_pageGrafik(pageGrafik {});
        doc().pageSetting.undoFile = QStringLiteral("undo");
        doc().pageSetting.nuSidaTyp = 1;
        // objektNasta is the index the next entry gets, and the entries begin at 1: after one
        // drawn line e_gfx[1] holds it and objektNasta is 2.
        doc().openPage.objektNasta = 1;
        doc().openPage.objektStart = 1;
        doc().openPage.textNasta = 1;
        doc().openPage.textStart = 1;
        // start_timer_moveOK turns form_moveOK off for the pause after a view change; the moves of
        // these tests are sent with it on.
        mainFormState.form_moveOK = true;
        mainFormState.mouseMoveIgnore = false;
        mainFormState.appDeactivated = false;
        m_popups.clear();
        // Notes the name of the requested menu instead of opening it.
        m_area.setPopupRequest([this](const DrawingPopup& popup, const QPoint&) { m_popups << popup.menu; });
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        // Opaque colours with a foreground unlike the background, so that what is drawn changes
        // pixels the tests can compare.
        c.color32_background = 0xffffffff;
        c.color32_foreground = 0xff000000;
        c.color32_cross = 0xffff0000;
        c.color32_draw_edit_object = 0xff0000ff;
        // Draws the page once, so that later differences on the surface come from the test's own
        // actions.
        ritaOm(outputMode_screen, 0);
    }
    void TearDown() override
    {
        undoList().clear();
        DrawingAreaTest::TearDown();
        doc().replaceWithFresh();
    }
    void moveTo(QPoint pixel, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event carries no pressed button, also in the pan test, where the pan goes on from
        // the state the middle press left.
        QMouseEvent move(
            QEvent::MouseMove, pixel, m_area.mapToGlobal(pixel), Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(&m_area, &move);
    }
    QStringList m_popups;
};

TEST_F(DrawingAreaInputTest, ClicksDrawWithTheArmedTool)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<QPoint> pixels;
        int kind;
        QPoint p1, p2, p3;
    };
    // Pixels times 5 give the stored points, so (40, 20) becomes (200, 100). The rectangle is
    // clicked from its lower right corner and stored from the upper left one. The arc is clicked
    // centre first, but the centre is stored as the third point; its last click at (200, 350) is
    // brought onto the radius of 100, to (200, 300).
    const Case cases[] = {
        { "line", 2, { { 10, 10 }, { 40, 20 } }, 2, { 50, 50 }, { 200, 100 }, {} },
        { "rectangle", 1, { { 40, 30 }, { 10, 10 } }, 1, { 50, 50 }, { 200, 150 }, {} },
        { "arc", 18, { { 40, 40 }, { 60, 40 }, { 40, 70 } }, 18, { 300, 200 }, { 200, 300 }, { 200, 200 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set the fixture up once; this call gives each case a page
        // without the shapes of the case before.
        SetUp();
        editorState().toolMode = c.mode;
        for (const QPoint& pixel : c.pixels) {
            moveTo(pixel);
            QTest::mouseClick(&m_area, Qt::LeftButton, Qt::NoModifier, pixel);
        }
        ASSERT_EQ(doc().openPage.objektNasta, 2);
        const objektRecord& e = doc().openPage.e_gfx[1];
        // The page entry refers to its stored row by filID, so the coordinates are read from the
        // row that was saved.
        const pageGrafik row = get_pageGrafik(e.filID);
        EXPECT_EQ(row.typ, c.kind);
        EXPECT_EQ(QPoint(row.x1, row.y1), c.p1);
        EXPECT_EQ(QPoint(row.x2, row.y2), c.p2);
        EXPECT_EQ(QPoint(row.x3, row.y3), c.p3);
        // The tool stays armed after the shape is finished, ready for the next one.
        EXPECT_EQ(editorState().toolMode, c.mode);
        TearDown();
    }
}

TEST_F(DrawingAreaInputTest, APressOffTheSurfaceEndsTheToolAndItsDrag)
{
    editorState().toolMode = 2;
    QTest::mouseClick(&m_area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // An x of -1 means that no drag is under way; without this check the later comparison could
    // pass without a drag ever having begun.
    ASSERT_NE(editorState().dragStart.x(), -1);
    // The position lies left of the area, so the event is built by hand and sent straight to it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(-3, 5), m_area.mapToGlobal(QPointF(-3, 5)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m_area, &press);
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(editorState().dragStart.x(), -1);
    EXPECT_EQ(doc().openPage.objektNasta, 1);
}

TEST_F(DrawingAreaInputTest, RightClicksOpenThePopupOfWhatIsHitInTheSelectToolOnly)
{
    struct Case {
        const char* name;
        int mode;
        QPoint pixel;
        QStringList popups;
    };
    const Case cases[] = {
        { "on a free line", 0, { 30, 10 }, { QStringLiteral("editStaticGfx") } },
        { "on nothing", 0, { 30, 60 }, { QStringLiteral("popupInget") } },
        { "with a tool armed", 2, { 30, 10 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The line runs from pixel (10, 10) to (50, 10). Pixel (30, 10) is therefore on it, while
        // (30, 60), world (150, 300), is far from it.
        append_objektRecord(graphicEntry(2, 50, 50, 250, 50));
        editorState().toolMode = c.mode;
        QTest::mouseClick(&m_area, Qt::RightButton, Qt::NoModifier, c.pixel);
        EXPECT_EQ(m_popups, c.popups);
        EXPECT_EQ(editorState().toolMode, c.mode);
        TearDown();
    }
}

TEST_F(DrawingAreaInputTest, ADoubleClickIsDeferredInTheSelectToolAndAClickOfOtherTools)
{
    // Nothing is connected to this timer; the test looks at whether the area started it, not at
    // what follows when it runs out.
    QTimer doubleClick;
    doubleClick.setSingleShot(true);
    m_area.setDoubleClickTimer(&doubleClick);
    const QPoint at(30, 30);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, m_area.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&m_area, &dbl);
    EXPECT_TRUE(doubleClick.isActive());
    // The flag is good for one press: the press sent below is swallowed and clears it.
    EXPECT_TRUE(editorState().skipNextMouseDown);
    // The press that belongs to the double click does not reach the select tool.
    QTest::mousePress(&m_area, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_FALSE(editorState().skipNextMouseDown);

    doubleClick.stop();
    // With a tool armed the same double click acts as an ordinary click and starts a drag at pixel
    // (30, 30), world (150, 150), without starting the timer.
    editorState().toolMode = 2;
    QApplication::sendEvent(&m_area, &dbl);
    EXPECT_FALSE(doubleClick.isActive());
    EXPECT_EQ(editorState().dragStart, QPoint(150, 150));
    // The timer is local and is destroyed before the area, so its pointer is taken back first.
    m_area.setDoubleClickTimer(nullptr);
}

TEST_F(DrawingAreaInputTest, TheMiddleButtonPansWithoutLeavingThePage)
{
    QTest::mousePress(&m_area, Qt::MiddleButton, Qt::NoModifier, QPoint(50, 40));
    EXPECT_TRUE(editorState().panActive);
    moveTo({ 30, 40 }, Qt::NoModifier);
    // Dragging 20 pixels to the left at 5 units each moves the view 100 units to the right, with
    // its width unchanged.
    EXPECT_EQ(renderState().viewLeftX, 100);
    EXPECT_EQ(renderState().viewRightX, 600);
    // Dragging the other way stops at the page's left edge; the right edge moves as far.
    moveTo({ 90, 40 }, Qt::NoModifier);
    // The 60 pixels back would carry the left edge to -200. It stops at 0, and the right edge
    // stops at 500 so that the view keeps its width.
    EXPECT_EQ(renderState().viewLeftX, 0);
    EXPECT_EQ(renderState().viewRightX, 500);
    QTest::mouseRelease(&m_area, Qt::MiddleButton, Qt::NoModifier, QPoint(90, 40));
    EXPECT_FALSE(editorState().panActive);
}

TEST_F(DrawingAreaInputTest, AMoveWithAToolArmedDrawsThePreviewWithoutARedraw)
{
    editorState().toolMode = 2;
    QTest::mouseClick(&m_area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Taken after the click, so that a full redraw caused by the move alone would be noticed.
    const int redraws = renderState().redrawCount;
    moveTo({ 60, 30 });
    EXPECT_EQ(renderState().redrawCount, redraws);
    EXPECT_EQ(editorState().dragPoint, QPoint(300, 150));
    // The backup holds the page without the preview, so the two images differ once a preview has
    // been drawn.
    EXPECT_NE(drawingSurface().image(), drawingSurface().backup());
    EXPECT_TRUE(statusPanels().text(5).startsWith(QStringLiteral("dX: ")));
    // The next preview leaves nothing of this one: it shows what a move there after a redraw
    // shows.
    moveTo({ 80, 50 });
    // A deep copy, because the surface is painted over by the redraw below.
    const QImage afterTwoMoves = drawingSurface().image().copy();
    ritaOm(outputMode_screen, 0);
    // Forgets the last grid point; otherwise the move to the same pixel would count as no movement
    // and draw nothing.
    editorState().lastShownPoint = QPoint(-1, -1);
    moveTo({ 80, 50 });
    EXPECT_EQ(drawingSurface().image(), afterTwoMoves);
    // A move to the same grid point draws nothing new.
    drawingSurface().image() = drawingSurface().backup();
    moveTo({ 80, 50 });
    EXPECT_EQ(drawingSurface().image(), drawingSurface().backup());
}

TEST_F(DrawingAreaInputTest, AViewChangeReplaysAMouseMoveAfterItsPause)
{
    m_area.installMoveOkTimer();
    start_timer_moveOK();
    EXPECT_FALSE(mainFormState.form_moveOK);
    EXPECT_TRUE(m_area.moveOkTimer().isActive());
    EXPECT_EQ(m_area.moveOkTimer().interval(), 40);
    // The timer's handler is called directly, so the test need not wait out the 40 milliseconds.
    m_area.timer_moveOKTimer();
    EXPECT_TRUE(mainFormState.form_moveOK);
    EXPECT_FALSE(m_area.moveOkTimer().isActive());
    // Unhooks the area's timer before the area is destroyed, so that a later start_timer_moveOK
    // does not reach it.
    install_timer_moveOK(nullptr);
}

// A cross-reference text on a project page: after the redraw the reference pointer shows over
// every pixel the text drew, and the drawing pointer beside it.
TEST_F(DrawingAreaInputTest, ThePointerOverACrossReferenceTextIsTheReferencePointer)
{
    measure_project_font_table();
    // The destructor puts showRef back and frees the font table also when an ASSERT leaves the
    // test early. It must be created before showRef is changed, as it takes the old value on
    // construction.
    struct Restore {
        bool showRef = programSettings().computerSetting.showRef;
        ~Restore()
        {
            programSettings().computerSetting.showRef = showRef;
            free_project_font_table();
        }
    } restore;
    programSettings().computerSetting.showRef = true;
    doc().projectFolder = QStringLiteral("/tmp/project/");
    // Capitals 20 pixels high, turned, centred on pixel (50, 40): 5 world units a pixel.
    const int ref = add_textObject(12, QStringLiteral("/3.4"), 250, 200, 100, 5, 90);
    ASSERT_GE(ref, 0);
    // The page is drawn without the text and then with it; the pixels that differ are those the
    // text drew.
    doc().openPage.e_txt[ref].Aktiv = false;
    ritaOm(outputMode_screen, 0);
    const QImage without = drawingSurface().image().copy();
    doc().openPage.e_txt[ref].Aktiv = true;
    ritaOm(outputMode_screen, 0);
    const QImage with = drawingSurface().image().copy();

    int inkPixels = 0;
    QPoint inside;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++inkPixels;
                // Ends up as the last differing pixel, which surely lies on the text and serves as
                // the place to point at below.
                inside = { x, y };
                EXPECT_EQ(refDisplay_item_at(x, y), ref) << x << "," << y;
            }
    // Without enough differing pixels the loop would have checked little or nothing, and inside
    // would not be a point on the text.
    ASSERT_GT(inkPixels, 20);

    const QPoint beside(90, 70);
    moveTo(beside);
    // The pointers are told apart by their pixmaps, with the one beside the text as the reference.
    const QImage drawPointer = m_area.cursor().pixmap().toImage();
    moveTo(inside);
    EXPECT_NE(m_area.cursor().pixmap().toImage(), drawPointer);
    // Going back shows that the drawing pointer returns when the mouse leaves the text.
    moveTo(beside);
    EXPECT_EQ(m_area.cursor().pixmap().toImage(), drawPointer);
}

} // namespace
