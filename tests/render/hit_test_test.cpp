// Tests of hit testing: the hit-test output's line, pixel and fill tests per kind, and the
// rectangle and point tests.
#include "render/hit_test.h"
#include "render/output_modes.h"

#include <QImage>
#include <QRect>
#include <array>
#include <gtest/gtest.h>

namespace
{

// The hit-test functions and HitTestOutput share their state through the global renderState(), so
// the fixture resets it before and after each test. Otherwise a view or a running test set by one
// case would carry over into the next. The default view leaves world coordinates equal to device
// pixels, which the turned rectangle test counts on.
class HitTestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderState() = {};
        renderState().outputMode = outputMode_screen;
        // The surface size matters to the filled pixel probes: a point at x = -1 lies off the
        // surface and must not hit, however close the click is.
        renderState().surfaceWidth = 300;
        renderState().surfaceHeight = 300;
    }
    void TearDown() override { renderState() = {}; }
};

// Selects which method of HitTestOutput a probe calls.
enum class Shape { Line, Pixel, Fill, Image };

struct Probe {
    const char* name;
    int kind;
    // The near kind reads only the first pair, so kClick fills the second with zeros.
    std::array<int, 4> area; // click point, or the window's corners as the kind gives them
    Shape shape;
    std::array<int, 4> points; // device end points; pixels use the first two values; a picture's
                               // rectangle is left, top, width, height
    bool hit;
};

// Click point (100, 100); inside window (50, 50)-(150, 150); touching window dragged from
// (150, 50) to (50, 150).
constexpr std::array<int, 4> kClick { 100, 100, 0, 0 };
constexpr std::array<int, 4> kInside { 50, 50, 150, 150 };
// The x values run from right to left here, so the touching test has to cope with a left edge that
// comes second.
constexpr std::array<int, 4> kTouching { 150, 50, 50, 150 };

TEST_F(HitTestTest, PrimitivesTestTheirDeviceGeometryByKind)
{
    // The probes sit on both sides of each limit. Lines, pixels and pictures hit up to 4 pixels
    // from the click: x 104 hits and 105 misses. Filled pixels allow 8, so (108, 92) hits and
    // (109, 100) misses. The limit also holds along a line: one ending at y 95 is 5 short of the
    // click. The steep line passes x 101 at y 100, one pixel away. For pictures the far edge is
    // left plus width: 60 + 80 = 140 stays inside the window, while 60 + 100 = 160 leaves it.
    const Probe probes[] = {
        { "near: vertical line within 4", hitTestKind_near, kClick, Shape::Line, { 104, 50, 104, 96 }, true },
        { "near: vertical line 5 away", hitTestKind_near, kClick, Shape::Line, { 105, 50, 105, 150 }, false },
        { "near: vertical line ends 5 short", hitTestKind_near, kClick, Shape::Line, { 100, 50, 100, 95 },
            false },
        { "near: reversed vertical line", hitTestKind_near, kClick, Shape::Line, { 100, 150, 100, 50 },
            true },
        { "near: zero-length line", hitTestKind_near, kClick, Shape::Line, { 103, 103, 103, 103 }, true },
        { "near: horizontal line", hitTestKind_near, kClick, Shape::Line, { 150, 96, 50, 96 }, true },
        { "near: diagonal through the point", hitTestKind_near, kClick, Shape::Line, { 200, 200, 0, 0 },
            true },
        { "near: diagonal 20 below", hitTestKind_near, kClick, Shape::Line, { 0, 20, 200, 220 }, false },
        { "near: steep line", hitTestKind_near, kClick, Shape::Line, { 96, 0, 106, 200 }, true },
        { "inside: line inside", hitTestKind_inside, kInside, Shape::Line, { 60, 60, 140, 140 }, true },
        { "inside: on the closed bounds", hitTestKind_inside, kInside, Shape::Line, { 50, 50, 150, 50 },
            true },
        { "inside: one end out", hitTestKind_inside, kInside, Shape::Line, { 60, 60, 160, 140 }, false },
        { "touching: crosses with both ends out", hitTestKind_touching, kTouching, Shape::Line,
            { 0, 100, 200, 110 }, true },
        { "touching: vertical through", hitTestKind_touching, kTouching, Shape::Line, { 60, 0, 60, 200 },
            true },
        { "touching: vertical beside", hitTestKind_touching, kTouching, Shape::Line, { 40, 0, 40, 200 },
            false },
        { "touching: horizontal through", hitTestKind_touching, kTouching, Shape::Line, { 0, 150, 300, 150 },
            true },
        { "touching: sloped outside", hitTestKind_touching, kTouching, Shape::Line, { 0, 0, 40, 10 }, false },
        { "near: pixel within 4", hitTestKind_near, kClick, Shape::Pixel, { 104, 96 }, true },
        { "near: pixel 5 away", hitTestKind_near, kClick, Shape::Pixel, { 105, 100 }, false },
        { "inside: pixel inside", hitTestKind_inside, kInside, Shape::Pixel, { 60, 60 }, true },
        { "inside: pixel outside", hitTestKind_inside, kInside, Shape::Pixel, { 40, 60 }, false },
        { "touching: pixel inside", hitTestKind_touching, kTouching, Shape::Pixel, { 60, 60 }, true },
        { "touching: pixel outside", hitTestKind_touching, kTouching, Shape::Pixel, { 40, 60 }, false },
        { "near: filled pixel within 8", hitTestKind_near, kClick, Shape::Fill, { 108, 92 }, true },
        { "near: filled pixel 9 away", hitTestKind_near, kClick, Shape::Fill, { 109, 100 }, false },
        { "near: filled pixel off the surface", hitTestKind_near, { 2, 2 }, Shape::Fill, { -1, 2 }, false },
        { "inside: filled pixel off the surface", hitTestKind_inside, { -10, -10, 150, 150 }, Shape::Fill,
            { -1, 2 }, false },
        { "touching: filled pixel inside", hitTestKind_touching, kTouching, Shape::Fill, { 60, 60 }, true },
        { "near: picture under the click", hitTestKind_near, kClick, Shape::Image, { 90, 90, 20, 20 }, true },
        { "near: picture 4 beside", hitTestKind_near, kClick, Shape::Image, { 104, 96, 10, 10 }, true },
        { "near: picture 5 beside", hitTestKind_near, kClick, Shape::Image, { 105, 96, 10, 10 }, false },
        { "inside: picture inside", hitTestKind_inside, kInside, Shape::Image, { 60, 60, 80, 80 }, true },
        { "inside: picture reaching out", hitTestKind_inside, kInside, Shape::Image, { 60, 60, 100, 100 },
            false },
        { "touching: picture overlapping a corner", hitTestKind_touching, kTouching, Shape::Image,
            { 140, 140, 50, 50 }, true },
        { "touching: picture beside", hitTestKind_touching, kTouching, Shape::Image, { 0, 0, 40, 40 },
            false },
    };
    // One output serves all the probes, since the result lives in renderState() and is set up
    // again for each probe.
    HitTestOutput output;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        start_hit_test(p.kind, p.area[0], p.area[1], p.area[2], p.area[3]);
        // The order matters: start_hit_test sets the kind and area, and this call then gives the
        // object its starting result, a hit for the inside kind and no hit for the near kind.
        start_hit_test_object();
        switch (p.shape) {
        case Shape::Line:
            output.line(p.points[0], p.points[1], p.points[2], p.points[3]);
            break;
        case Shape::Pixel:
            output.pixel(p.points[0], p.points[1]);
            break;
        case Shape::Fill:
            output.fillPixel(p.points[0], p.points[1]);
            break;
        case Shape::Image:
            // The image is empty, so the result can come only from the rectangle.
            output.image(QRect(p.points[0], p.points[1], p.points[2], p.points[3]), QImage());
            break;
        }
        // The result is read while the test is still running; ending it then has to switch
        // hitTestOn off.
        EXPECT_EQ(renderState().hitTestHit, p.hit);
        end_hit_test();
        EXPECT_FALSE(renderState().hitTestOn);
    }
}

// The two kinds settle in opposite directions. Inside starts as a hit and one primitive outside
// clears it for good; near starts without a hit and one close primitive sets it for good. Once
// settled() is true, further primitives of the object cannot change the result.
TEST_F(HitTestTest, AnObjectIsInsideOnlyWhenEveryPrimitiveIs)
{
    HitTestOutput output;
    start_hit_test(hitTestKind_inside, 50, 50, 150, 150);
    start_hit_test_object();
    output.line(60, 60, 140, 60);
    // Still open although the line is inside, because a later primitive may yet leave the window.
    EXPECT_FALSE(output.settled());
    output.line(60, 60, 200, 60); // leaves the window
    output.line(70, 70, 80, 80); // inside again: the result stays cleared
    EXPECT_FALSE(renderState().hitTestHit);
    EXPECT_TRUE(output.settled());

    // The next object starts over; a near hit, once set, stays.
    start_hit_test(hitTestKind_near, 100, 100);
    start_hit_test_object();
    EXPECT_FALSE(renderState().hitTestHit);
    output.pixel(100, 100);
    // Far from the click, this pixel misses but must not take back the hit of the one before it.
    output.pixel(0, 0);
    EXPECT_TRUE(renderState().hitTestHit);
    EXPECT_TRUE(output.settled());
    end_hit_test();
}

// With y growing downwards, a turn of 90 sends the 100 wide side up from (100, 100) and the 50
// high side to the right, giving x 100..150 and y 0..100. The click (125, 50) lies in that box,
// while (175, 125), inside the unturned rectangle, is 25 pixels to its right. The "unturned place"
// cases would hit if the turn were ignored.
TEST_F(HitTestTest, TurnedRectangleIsTestedOnItsTurnedBox)
{
    // The world rectangle (100, 100)-(200, 150), 100 wide and 50 high, turned about (100, 100).
    struct Case {
        const char* name;
        int rot;
        int clickX, clickY;
        bool hit;
    };
    // The angle has to be exactly 0, 90, 180 or 270 to give a box; -90 is not folded into 270. The
    // 4 pixel allowance applies to each axis separately, so (204, 154) still hits beyond the
    // corner (200, 150).
    const Case cases[] = {
        { "unturned inside", 0, 150, 125, true },
        { "unturned, 4 pixels beyond a corner", 0, 204, 154, true },
        { "unturned, 5 pixels right", 0, 205, 125, false },
        { "quarter turn: box 100..150, 0..100", 90, 125, 50, true },
        { "quarter turn, unturned place", 90, 175, 125, false },
        { "half turn: box 0..100, 50..100", 180, 50, 75, true },
        { "half turn, unturned place", 180, 150, 125, false },
        { "three quarters: box 50..100, 100..200", 270, 75, 190, true },
        { "three quarters, unturned place", 270, 150, 125, false },
        // A turn that is not a quarter turn names no box: neither the rectangle's own place
        // nor the device origin is a hit.
        { "45 degrees on the rectangle", 45, 150, 125, false },
        { "45 degrees at the origin", 45, 0, 0, false },
        { "45 degrees near the origin", 45, 3, 3, false },
        { "-90 is no quarter turn of the table", -90, 125, 50, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_hit_test(hitTestKind_near, c.clickX, c.clickY);
        start_hit_test_object();
        hit_test_rect(100, 100, 200, 150, c.rot);
        EXPECT_EQ(renderState().hitTestHit, c.hit);
        end_hit_test();
    }
}

TEST_F(HitTestTest, RectangleTestGoesThroughTheViewAndNeverClears)
{
    // A reference to the global state, so the view set through it is the one hit_test_rect uses.
    RenderState& s = renderState();
    s.zoomFactor = 2;
    s.viewLeftX = 1000;
    s.viewTopY = 2000;
    // (1200, 2200)-(1400, 2300) is the device box (100, 100)-(200, 150).
    start_hit_test(hitTestKind_near, 204, 154);
    start_hit_test_object();
    hit_test_rect(1200, 2200, 1400, 2300, 0);
    EXPECT_TRUE(s.hitTestHit);

    // The inside test starts from a hit; a rectangle missing the click leaves it.
    start_hit_test(hitTestKind_inside, 0, 0, 10, 10);
    start_hit_test_object();
    hit_test_rect(1200, 2200, 1400, 2300, 0);
    EXPECT_TRUE(s.hitTestHit);
    end_hit_test();
}

// hit_test_point returns its answer directly and needs no start_hit_test around it.
TEST_F(HitTestTest, PointTestAllowsEightPixels)
{
    RenderState& s = renderState();
    s.zoomFactor = 2;
    s.viewLeftX = 100;
    s.viewTopY = 100;
    struct Case {
        int px, py;
        bool hit;
    };
    // World (300, 300) is device (100, 100).
    const Case cases[] = { { 100, 100, true }, { 108, 92, true }, { 109, 100, false }, { 100, 91, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        EXPECT_EQ(hit_test_point(c.px, c.py, 300, 300), c.hit);
    }
}

} // namespace
