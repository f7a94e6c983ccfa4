// Tests of the world-to-device transforms per output mode, the printer's turn, grid snapping
// and the sine and cosine tables.
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/transforms.h"

#include <gtest/gtest.h>

namespace
{

// Checks the conversions between world units and device pixels against small hand-computed tables.
// Each test fills the global render state, and where snapping is involved the page size too, then
// calls the transforms, which take no scale or mode as arguments but read them from that state. A
// forgotten field therefore shows up as a wrong number, not as a compile error. The state is reset
// around each test, so a test must set the scales, view origin and limits it relies on. The sine
// and cosine tables stand apart: they have to be filled by their own call before they are read.
class TransformsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderState() = {};
        doc().pageSetting = {};
    }
    // The same reset runs afterwards, so scales and page sizes set here do not leak into other
    // suites of the same test program.
    void TearDown() override { SetUp(); }
};

// With a scale of 2, x = 5 gives 2.5 and becomes 2, while y = 7 gives 3.5 and becomes 4. Rounding
// halves up would give 3 for x, so the x column is what tells the two rules apart.
TEST_F(TransformsTest, EveryOutputModeScalesAndRoundsHalvesToEven)
{
    // Scales chosen so that the inputs land on halves: the rounding shows.
    RenderState& s = renderState();
    s.zoomFactor = 2;
    s.printScale = 2;
    s.printMarginX = 10;
    s.printMarginY = 20;
    s.printCentreX = 4;
    s.printCentreY = 6;
    s.layoutScale = 4;
    s.skaleraXY = 2;
    struct Case {
        const char* name;
        int mode;
        // Fractional inputs are needed for the pdf and dxf rows: those modes do not divide, so 2.5
        // and 3.5 must be passed in directly to land on a half.
        long double x, y, length;
        int deviceX, deviceY, deviceLength;
        long double lengthF; // world_to_device_length_f of `length`
        long double worldOf3; // device_to_world_length(3)
    };
    const Case cases[] = {
        { "screen", outputMode_screen, 5, 7, 5, 2, 4, 2, 2.5, 6 },
        { "canvas", outputMode_canvas, 5, 7, 5, 2, 4, 2, 2.5, 6 },
        { "none yet", 0, 5, 7, 5, 2, 4, 2, 2.5, 6 },
        { "never set", 2, 5, 7, 5, 2, 4, 2, 2.5, 6 },
        // (v - margin + centre) / printScale: (11 - 10 + 4) / 2 = 2.5, (21 - 20 + 6) / 2 = 3.5.
        { "printer", outputMode_printer, 11, 21, 5, 2, 4, 2, 2.5, 6 },
        { "printer fit", outputMode_printerFit, 11, 21, 5, 2, 4, 2, 2.5, 6 },
        { "pdf", outputMode_pdf, 2.5, 3.5, 4.5, 2, 4, 4, 4.5, 3 },
        { "dxf", outputMode_dxf, 2.5, 3.5, 4.5, 2, 4, 4, 4.5, 3 },
        // One pixel more on coordinates and lengths; a length of 0 is 1 pixel.
        { "preview", outputMode_preview, 5, 7, 0, 3, 5, 1, 1, 6 },
        // The layout scale both ways.
        { "pdf layout", outputMode_pdfLayout, 10, 14, 10, 2, 4, 2, 2.5, 12 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.outputMode = c.mode;
        EXPECT_EQ(world_to_device_x(c.x), c.deviceX);
        EXPECT_EQ(world_to_device_y(c.y), c.deviceY);
        EXPECT_EQ(world_to_device_length(c.length), c.deviceLength);
        EXPECT_DOUBLE_EQ(double(world_to_device_length_f(c.length)), double(c.lengthF));
        EXPECT_DOUBLE_EQ(double(device_to_world_length(3)), double(c.worldOf3));
    }
}

// The trip starts from pixels because only that direction is exact: 12 pixels at a zoom of 3 are
// 36 world units, and 36 / 3 is 12 again. Starting from 5 world units would give 2 pixels and then
// 6 units. The preview mode is left out because it adds a pixel to lengths.
TEST_F(TransformsTest, LengthsGoBackToTheWorldLengthTheyCameFrom)
{
    RenderState& s = renderState();
    s.zoomFactor = 3;
    s.printScale = 5;
    s.layoutScale = 7;
    s.skaleraXY = 2;
    for (int mode :
        { outputMode_screen, outputMode_printer, outputMode_pdf, outputMode_pdfLayout, outputMode_dxf }) {
        SCOPED_TRACE(mode);
        s.outputMode = mode;
        EXPECT_EQ(world_to_device_length(device_to_world_length(12)), 12);
    }
}

TEST_F(TransformsTest, WorldPointIsTakenRelativeToTheView)
{
    RenderState& s = renderState();
    s.outputMode = outputMode_screen;
    s.zoomFactor = 2;
    s.viewLeftX = 100;
    s.viewTopY = 200;
    // The view origin is subtracted before scaling: (105 - 100) / 2 = 2.5 rounds to 2, and (207 -
    // 200) / 2 = 3.5 rounds to 4.
    EXPECT_EQ(world_to_device_point(105, 207), QPoint(2, 4));
    EXPECT_EQ(world_to_device_point(100, 200), QPoint(0, 0));
}

TEST_F(TransformsTest, PrinterOutputsTurnPointsWhenThePageIsPrintedTurned)
{
    struct Case {
        const char* name;
        int mode;
        int rotation;
        std::array<int, 4> expected;
    };
    // At -90 a point (x, y) becomes (sheet width - y, x): (10, 20) turns into (1000 - 20, 10) =
    // (980, 10), and (30, 40) into (960, 30).
    const Case cases[] = {
        { "printer turned", outputMode_printer, -90, { 980, 10, 960, 30 } },
        { "one sheet turned", outputMode_printerFit, -90, { 980, 10, 960, 30 } },
        { "printer unturned", outputMode_printer, 0, { 10, 20, 30, 40 } },
        { "screen", outputMode_screen, -90, { 10, 20, 30, 40 } },
        { "pdf", outputMode_pdf, -90, { 10, 20, 30, 40 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().outputMode = c.mode;
        renderState().printRotation = c.rotation;
        renderState().printSheetWidth = 1000;
        std::array<int, 4> p { 10, 20, 30, 40 };
        rotate_printer_points(p[0], p[1], p[2], p[3]);
        EXPECT_EQ(p, c.expected);
    }
}

TEST_F(TransformsTest, SnapKeepsToTheGridThePageAndTheVisibleView)
{
    doc().pageSetting.ritningsHuvudX = 1000;
    doc().pageSetting.ritningsHuvudY = 800;
    RenderState& s = renderState();
    s.viewLeftX = 100;
    s.viewTopY = 100;
    struct Case {
        const char* name;
        int gridStep;
        int visibleEnd; // visibleRightX and visibleBottomY
        int value;
        int x, y;
    };
    // Rounding comes before the view limits: 94 rounds to 90, left of the view at 100, and moves
    // one step in to 100; 506 rounds to 510, beyond 500, and moves back to 500.
    const Case cases[] = {
        { "to the nearest step", 10, 500, 123, 120, 120 },
        { "half a step to even", 10, 500, 125, 120, 120 },
        { "half a step to even, up", 10, 500, 135, 140, 140 },
        { "left of the view: one step in", 10, 500, 94, 100, 100 },
        { "right of the visible edge: one step back", 10, 500, 506, 500, 500 },
        { "past the page: the page edge first", 10, 2000, 2000, 1000, 800 },
        { "grid off", 1, 2000, 123, 123, 123 },
        { "grid off past the page", 1, 2000, 5000, 1000, 800 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.gridStep = c.gridStep;
        s.visibleRightX = c.visibleEnd;
        s.visibleBottomY = c.visibleEnd;
        EXPECT_EQ(snap_x_to_grid(c.value), c.x);
        EXPECT_EQ(snap_y_to_grid(c.value), c.y);
    }
}

TEST_F(TransformsTest, MousePixelBecomesASnappedWorldPointOnThePage)
{
    doc().pageSetting.ritningsHuvudX = 1000;
    doc().pageSetting.ritningsHuvudY = 800;
    RenderState& s = renderState();
    s.viewLeftX = 100;
    s.viewTopY = 50;
    s.gridStep = 10;
    struct Case {
        const char* name;
        long double zoomFactor;
        int pixel;
        int x, y;
    };
    // In the second row the pixel lies 10 * 2.5 = 25 units into the view. That distance snaps to
    // 20 before the view origin is added, giving 120 and 70; snapping the sum 75 instead would
    // give 80 for y.
    const Case cases[] = {
        { "to the nearest step", 2, 12, 120, 70 },
        { "half a step to even", 2.5, 10, 120, 70 },
        { "past the page", 2, 600, 1000, 800 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.zoomFactor = c.zoomFactor;
        EXPECT_EQ(mouse_x_to_world(c.pixel), c.x);
        EXPECT_EQ(mouse_y_to_world(c.pixel), c.y);
    }
}

TEST_F(TransformsTest, SineAndCosineTablesHoldWholeDegrees)
{
    make_sincos_tables();
    struct Case {
        int degrees;
        double sine, cosine;
    };
    const Case cases[] = {
        { -360, 0, 1 },
        { -90, -1, 0 },
        { 0, 0, 1 },
        { 30, 0.5, 0.8660254037844386 },
        { 90, 1, 0 },
        { 180, 0, -1 },
        { 270, -1, 0 },
        { 360, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // The tables start at -360 degrees, so the index is the angle plus 360, from 0 to 720
        // here. The tolerance allows for sines of multiples of pi that are not exactly zero in
        // floating point.
        EXPECT_NEAR(sinTable[size_t(c.degrees + 360)], c.sine, 1e-15);
        EXPECT_NEAR(cosTable[size_t(c.degrees + 360)], c.cosine, 1e-15);
    }
}

} // namespace
