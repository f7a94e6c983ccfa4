// Tests of the page view: the zoom factor for each surface size, the zoom commands and their
// limits, the zoom at the mouse, scrolling in grid steps and the coordinate origin.
#include "model/editor_state.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/page_view_services.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// An A3 page in world units (1/10000 mm).
constexpr int kPageX = 4200000;
constexpr int kPageY = 2970000;

// The view state, the render state and the document are reached through functions that hand out
// one shared object each, so a test would otherwise start with what the one before it left. Both
// SetUp and TearDown therefore put them back. The editor state and the library globals are not
// covered here: a test that changes those has to restore them itself.
class PageViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderState() = {};
        pageView() = {};
        doc().pageSetting = {};
        doc().pageSetting.ritningsHuvudX = kPageX;
        doc().pageSetting.ritningsHuvudY = kPageY;
    }
    void TearDown() override
    {
        renderState() = {};
        pageView() = {};
        doc().pageSetting = {};
    }

    // Opens the page in a surface of width x height pixels.
    static void openOn(int width, int height)
    {
        // The surface gets its size first, so that the page opened next is fitted to it. A test
        // that wants another page size must write pageSetting before calling this.
        resize_page_view(width, height);
        setup_page_view(1);
    }
    // A fresh page view on an 801 x 601 surface showing `start` with grid step `gridStep`.
    static void startFrom(int gridStep, const ViewRect& start)
    {
        pageView() = {};
        openOn(801, 601);
        // The render state is not renewed between the cases of a table, so the grid step and the
        // view are written again each time.
        renderState().gridStep = gridStep;
        setView(start);
    }
    // Puts the view's edges in place directly, without a zoom command. rescale_view then derives
    // the zoom factor from them; without it the factor would still belong to the previous view.
    static void setView(const ViewRect& v)
    {
        RenderState& s = renderState();
        s.viewLeftX = v.leftX;
        s.viewTopY = v.topY;
        s.viewRightX = v.rightX;
        s.viewBottomY = v.bottomY;
        rescale_view();
    }
    static ViewRect view()
    {
        const RenderState& s = renderState();
        return { s.viewLeftX, s.viewTopY, s.viewRightX, s.viewBottomY };
    }
};

// Compares edge by edge with EXPECT, so a failure names each edge that differs and the test goes
// on.
void expectView(const ViewRect& actual, const ViewRect& expected)
{
    EXPECT_EQ(actual.leftX, expected.leftX);
    EXPECT_EQ(actual.topY, expected.topY);
    EXPECT_EQ(actual.rightX, expected.rightX);
    EXPECT_EQ(actual.bottomY, expected.bottomY);
}

TEST_F(PageViewTest, TheWholePageFitsEverySurfaceSize)
{
    struct Case {
        const char* name;
        int width, height;
        // The larger of page width / (width - 1) and page height / (height - 1), so the whole page
        // fits. For 801 x 601 that is 4200000 / 800 = 5250 against 2970000 / 600 = 4950. A side of
        // one pixel divides by 1 instead of 0.
        long double zoom; // world units per pixel
        // The visible edges stop at the page even where the surface reaches further: the wide
        // strip spans 1000 x 14850 = 14850000 units, yet the right edge stays at 4200000.
        int visibleRight, visibleBottom;
    };
    const Case cases[] = {
        // The width decides: 4200000 / 800; the height shows more than the page.
        { "landscape window", 801, 601, 5250, kPageX, kPageY },
        { "tall window", 401, 1001, 10500, kPageX, kPageY },
        // The height decides: 2970000 / 200; the width shows more than the page.
        { "wide strip", 1001, 201, 14850, kPageX, kPageY },
        // A surface one pixel wide or high still gets a finite factor.
        { "one pixel", 1, 1, kPageX, kPageX, kPageY },
        { "one pixel high", 1920, 1, kPageY, kPageX, kPageY },
        { "one pixel wide", 1, 1080, kPageX, kPageX, kPageY },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pageView() = {};
        openOn(c.width, c.height);
        EXPECT_EQ(drawingSurface().width(), c.width);
        EXPECT_EQ(drawingSurface().height(), c.height);
        EXPECT_TRUE(renderState().zoomReady);
        EXPECT_TRUE(std::isfinite(double(renderState().zoomFactor)));
        EXPECT_NEAR(double(renderState().zoomFactor), double(c.zoom), 1e-6);
        EXPECT_EQ(renderState().visibleRightX, c.visibleRight);
        EXPECT_EQ(renderState().visibleBottomY, c.visibleBottom);
    }
}

TEST_F(PageViewTest, AViewOfNoSizeGetsATinyFactorInsteadOfZero)
{
    openOn(801, 601);
    setView({ 100, 100, 100, 100 });
    EXPECT_TRUE(renderState().zoomReady);
    // A width and height of 0 would give the factor 0. The comparison is exact, so the L suffix
    // matters: where long double is wider than double, 1e-07 as a double is a slightly different
    // value.
    EXPECT_EQ(renderState().zoomFactor, 1e-07L);
}

TEST_F(PageViewTest, ZoomCommandsMoveTheViewWithinTheirLimits)
{
    struct Case {
        const char* name;
        int gridStep;
        ViewRect start;
        // A default ViewRect here means that no view is remembered.
        ViewRect remembered; // before the command
        // Only commands without arguments fit this table; the zoom at the mouse needs a pixel and
        // has tests of its own.
        void (*command)();
        ViewRect expected;
        ViewRect rememberedAfter;
    };
    const ViewRect whole { 0, 0, kPageX, kPageY };
    const ViewRect none;
    const Case cases[] = {
        { "in: a tenth off each side", 1, whole, none, zoom_in, { 420000, 297000, 3780000, 2673000 }, whole },
        // Narrower and lower than two grid steps: not remembered; reaching width 0 restores
        // the view remembered before.
        { "in: no width left", 10, { 100, 100, 100, 110 }, { 0, 0, 1000, 1000 }, zoom_in,
            { 0, 0, 1000, 1000 }, { 0, 0, 1000, 1000 } },
        { "out: a tenth added", 1, { 1000, 1000, 2000, 3000 }, none, zoom_out, { 900, 800, 2100, 3200 },
            { 1000, 1000, 2000, 3000 } },
        { "out: kept on the page", 1, whole, none, zoom_out, whole, whole },
        { "out: clamped at one corner", 1, { 0, 0, 1000, 1000 }, none, zoom_out, { 0, 0, 1100, 1100 },
            { 0, 0, 1000, 1000 } },
        // Under ten units a tenth is nothing; one unit each side still zooms out.
        { "out: a tiny view grows", 1, { 100, 100, 105, 105 }, none, zoom_out, { 99, 99, 106, 106 },
            { 100, 100, 105, 105 } },
        { "whole page: already shown", 1, whole, { 5, 5, 50, 50 }, zoom_e, whole, { 5, 5, 50, 50 } },
        { "whole page", 1, { 5, 5, 50, 50 }, none, zoom_e, whole, { 5, 5, 50, 50 } },
        { "last: swaps", 1, { 5, 5, 50, 50 }, whole, zoom_last, whole, { 5, 5, 50, 50 } },
        { "last: nothing remembered", 1, { 5, 5, 50, 50 }, none, zoom_last, { 5, 5, 50, 50 }, none },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrom(c.gridStep, c.start);
        // This has to follow startFrom, which replaces the whole page view state and would wipe
        // the remembered view.
        pageView().rememberedView = c.remembered;
        c.command();
        expectView(view(), c.expected);
        expectView(pageView().rememberedView, c.rememberedAfter);
        EXPECT_TRUE(renderState().zoomReady);
    }
}

TEST_F(PageViewTest, AViewChangeLetsTheNextMoveDrawThePreviewAgain)
{
    startFrom(1, { 0, 0, kPageX, kPageY });
    // Both points are set after the page is opened, so the -1 values expected below come from
    // zoom_in and not from the opening.
    editorState().dragPoint = QPoint(5000, 6000);
    editorState().lastShownPoint = QPoint(5000, 6000);
    zoom_in();
    EXPECT_EQ(editorState().dragPoint.x(), -1);
    EXPECT_EQ(editorState().lastShownPoint, QPoint(-1, -1));
    // TearDown leaves the editor state alone, so it is cleared here.
    editorState() = {};
}

// The current and the remembered view trade places, so a second call undoes the first; it is no
// history that goes further back with each call.
TEST_F(PageViewTest, ZoomLastTwiceReturnsToTheFirstView)
{
    openOn(801, 601);
    zoom_in();
    const ViewRect zoomed = view();
    zoom_last();
    expectView(view(), { 0, 0, kPageX, kPageY });
    zoom_last();
    expectView(view(), zoomed);
}

TEST_F(PageViewTest, ZoomAtTheMouseKeepsThePointUnderTheCursor)
{
    // All these pixels lie on the page. At 5250 units per pixel the page is about 565.7 pixels
    // high, so the rows from 566 to 600 show nothing of it.
    const QPoint pixels[] = { { 0, 0 }, { 400, 300 }, { 800, 500 }, { 123, 456 }, { 700, 20 } };
    for (const QPoint& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        pageView() = {};
        openOn(801, 601);
        const long double zoomBefore = renderState().zoomFactor;
        // The world point under the pixel: the view's edge plus the pixel times the units per
        // pixel. Pixel 400 lies at 400 x 5250 = 2100000.
        const long double worldX = renderState().viewLeftX + p.x() * zoomBefore;
        const long double worldY = renderState().viewTopY + p.y() * zoomBefore;
        zoom_in_at_mouse(p.x(), p.y());
        const long double zoomAfter = renderState().zoomFactor;
        EXPECT_LT(zoomAfter, zoomBefore);
        // The point may drift by at most one pixel at the new zoom.
        EXPECT_NEAR(double(renderState().viewLeftX + p.x() * zoomAfter), double(worldX), double(zoomAfter));
        EXPECT_NEAR(double(renderState().viewTopY + p.y() * zoomAfter), double(worldY), double(zoomAfter));
        expectView(pageView().rememberedView, { 0, 0, kPageX, kPageY });
    }
}

TEST_F(PageViewTest, ZoomAtTheMouseStopsTwoGridStepsAcross)
{
    struct Case {
        const char* name;
        int gridStep;
        ViewRect start;
        bool zooms;
    };
    const Case cases[] = {
        { "wide enough", 10, { 0, 0, 100, 100 }, true },
        // 0.8 x 25 = 20: no more than two grid steps across.
        { "at the limit", 10, { 0, 0, 25, 100 }, false },
        { "grid off", 1, { 0, 0, 4, 4 }, true },
        { "grid off at the limit", 1, { 0, 0, 2, 2 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrom(c.gridStep, c.start);
        zoom_in_at_mouse(10, 10);
        // The width alone tells whether the zoom took place: 0.8 x 4 = 3.2 is more than two steps
        // of 1 and zooms, 0.8 x 2 = 1.6 is not and leaves the view as it was.
        EXPECT_EQ(view().rightX - view().leftX < c.start.rightX - c.start.leftX, c.zooms);
    }
}

TEST_F(PageViewTest, ScrollingMovesInGridStepsAndStaysOnThePage)
{
    doc().pageSetting.ritningsHuvudX = 1000;
    doc().pageSetting.ritningsHuvudY = 800;
    openOn(101, 81);
    renderState().gridStep = 10;
    setView({ 0, 0, 500, 400 });
    const ScrollBarRange h = horizontal_scroll_range();
    EXPECT_TRUE(h.enabled);
    // Scroll bars count in grid steps: the view is 500 / 10 = 50 steps wide, and (1000 - 500) / 10
    // = 50 steps remain to scroll.
    EXPECT_EQ(h.pageStep, 50);
    EXPECT_EQ(h.maximum, 50);
    const ScrollBarRange v = vertical_scroll_range();
    EXPECT_EQ(v.pageStep, 40);
    EXPECT_EQ(v.maximum, 40);

    struct Case {
        const char* name;
        bool vertical;
        int position;
        bool moves;
        int start, end;
    };
    // The cases build on each other and must keep their order: the second scroll past the bottom
    // reports no move only because the one before it already stopped at 400.
    const Case cases[] = {
        { "down three steps", true, 3, true, 30, 430 },
        { "past the bottom", true, 1000, true, 400, 800 },
        { "again past the bottom", true, 41, false, 400, 800 },
        { "above the top", true, -5, true, 0, 400 },
        { "right", false, 7, true, 70, 570 },
        { "past the right edge", false, 99, true, 500, 1000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.vertical ? scroll_view_y(c.position) : scroll_view_x(c.position), c.moves);
        const RenderState& s = renderState();
        EXPECT_EQ(c.vertical ? s.viewTopY : s.viewLeftX, c.start);
        EXPECT_EQ(c.vertical ? s.viewBottomY : s.viewRightX, c.end);
        // The reported position is the clamped one, not the one asked for: after 1000 it reads 400
        // / 10 = 40.
        EXPECT_EQ((c.vertical ? vertical_scroll_range() : horizontal_scroll_range()).position, c.start / 10);
    }
}

TEST_F(PageViewTest, TheWholePageDisablesTheScrollBars)
{
    openOn(101, 81);
    renderState().gridStep = 10;
    EXPECT_FALSE(horizontal_scroll_range().enabled);
    EXPECT_FALSE(vertical_scroll_range().enabled);
    // With the whole page in view there is nowhere to go, so the call reports no move and the view
    // stays put.
    EXPECT_FALSE(scroll_view_y(3));
    expectView(view(), { 0, 0, kPageX, kPageY });
}

TEST_F(PageViewTest, TheOriginGoesToTheGridPointUnderThePixelAndBack)
{
    doc().pageSetting.ritningsHuvudX = 1000;
    doc().pageSetting.ritningsHuvudY = 800;
    openOn(101, 81); // 10 world units per pixel
    renderState().gridStep = 50;
    EXPECT_TRUE(set_coordOrigin_at_pixel(13, 7));
    // The nearest grid point is taken, not the one before: 13 x 10 = 130 goes up to 150, and 7 x
    // 10 = 70 goes down to 50.
    EXPECT_EQ(coord_origin(), QPoint(150, 50));
    // Off the surface (on the ribbon, say): nothing is set here.
    for (const QPoint& p : { QPoint(-1, 5), QPoint(5, -1), QPoint(101, 5), QPoint(5, 81) })
        EXPECT_FALSE(set_coordOrigin_at_pixel(p.x(), p.y()));
    // The refused pixels left the origin where it was. Pixels run from 0 to 100 and 0 to 80, so
    // 101 and 81 are the first ones outside.
    EXPECT_EQ(coord_origin(), QPoint(150, 50));
    mnu_origoReset();
    EXPECT_EQ(coord_origin(), QPoint(0, 0));
}

TEST_F(PageViewTest, TheCursorIsTrackedOnTheGridOnlyWithAValidZoom)
{
    doc().pageSetting.ritningsHuvudX = 1000;
    doc().pageSetting.ritningsHuvudY = 800;
    // This comes before openOn on purpose: SetUp has just cleared the render state, so there is no
    // zoom to convert the pixel with.
    EXPECT_EQ(track_cursor(5, 5), QPoint(-1, -1));
    openOn(101, 81);
    renderState().gridStep = 50;
    EXPECT_EQ(track_cursor(13, 7), QPoint(150, 50));
    EXPECT_EQ(pageView().cursorWorld, QPoint(150, 50));
}

} // namespace

// Closing the view also drops the armed tool and any grab, so nothing acts on a closed page.
TEST_F(PageViewTest, SettingUpAndClosingTheViewTellTheToolsToFollow)
{
    int told = 0;
    // The receiver ties the connection to this test. It is declared after the counter and so
    // destroyed first, which cuts the connection before the lambda's reference to the counter
    // dies; the document lives on and may signal again.
    QObject receiver;
    QObject::connect(&doc(), &ProjectDocument::pageViewChanged, &receiver, [&told] { ++told; });
    openOn(801, 601);
    // openOn both resizes and sets up the view, but the tools are told just once.
    EXPECT_EQ(told, 1);
    editorState().toolMode = 3;
    editorState().grabbedObject = 7;
    editorState().dragStart = { 10, 10 };
    close_page_view();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(editorState().grabbedObject, 0);
    // No drag is marked by (-1, -1), since (0, 0) is a real point, the page's corner.
    EXPECT_EQ(editorState().dragStart, QPoint(-1, -1));
}

TEST_F(PageViewTest, ALibraryObjectWithGraphicsCanBeDrawnOnInTheSymbolEditor)
{
    // No single range of type numbers separates the two groups: 190 and 196 are refused while 141
    // and 198 on either side are accepted.
    struct Case {
        qint32 typ;
        bool active;
    };
    // Kinds with graphics of their own take the drawing tools; a unit or a company has none.
    const Case cases[] = { { 141, true }, { 80, true }, { 198, true }, { 200, true }, { 196, false },
        { 190, false }, { 0, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        // The type must be set before the view is set up, because setup_page_view decides from it
        // whether the page is active.
        openSymbibObjectType = c.typ;
        setup_page_view(64);
        EXPECT_EQ(pageActive, c.active);
    }
    // The fixture does not reset this global, and other tests read it as the type of the open
    // library object.
    openSymbibObjectType = 0;
}
