// Hit testing as an output: with the hit-test mode on, the drawing routines hand their device
// geometry (the screen's, so a click finds exactly what is drawn there) to a HitTestOutput,
// which tests it against the click point or the selection window instead of drawing.
#pragma once

#include "render/device_output.h"
#include "render/output_modes.h"

// Tolerances in screen pixels: lines, pixels and rectangles; arrowheads, grips and anchors.
inline constexpr int kHitTolerance = 4;
inline constexpr int kHitToleranceWide = 8;
// The near test's reach now: the tolerance (wide or not), or in the exact pass one pixel, the
// stroke of what is drawn under the click point.
int hit_tolerance(bool wide = false);

// Starts a hit test of kind hitTestKind_near (click point x1, y1), hitTestKind_inside (window
// x1..x2, y1..y2) or hitTestKind_touching (window dragged right to left: x2..x1, y1..y2).
void start_hit_test(int kind, int x1, int y1, int x2 = 0, int y2 = 0);
// Before each object: the near and touching tests start from no hit and only ever set it; the
// inside test starts from a hit and only ever clears it.
void start_hit_test_object();
// Ends the test: the primitives draw again.
void end_hit_test();

// A click's near test at (x, y) in two passes of `scan`, which tests the objects in their order
// and gives what it found (tested as a bool): first only what is drawn under the click point,
// then within the tolerances. So an object under the pointer wins over a larger one close by
// that comes earlier in the page.
template <class Scan> auto hit_exact_then_near(int x, int y, Scan scan)
{
    start_hit_test(hitTestKind_near, x, y);
    renderState().hitTestExact = true;
    auto found = scan();
    renderState().hitTestExact = false;
    if (!found)
        found = scan();
    end_hit_test();
    return found;
}

// Tests the device geometry it receives against renderState()'s hit-test state and sets or
// clears hitTestHit.
class HitTestOutput : public DeviceOutput
{
public:
    void line(int x1, int y1, int x2, int y2) override;
    void pixel(int x, int y) override;
    // Tolerance 8 for the near test; pixels off the drawing surface are skipped, and count as
    // outside for the inside test.
    void fillPixel(int x, int y) override;
    // A picture is its rectangle: the near test hits inside it widened by the tolerance, the
    // inside test needs it wholly in the window, the touching test any overlap.
    void image(const QRect& target, const QImage& picture) override;
    // The result can no longer change for the object: near or touching hit, inside cleared.
    bool settled() const override;
};

// The device point of world (x, y) lies within 8 pixels of the device point (px, py).
bool hit_test_point(int px, int py, int x, int y);
// Sets hitTestHit when the click point lies in the device box of the world rectangle
// (x1, y1)-(x2, y2) turned by rot (0, 90, 180 or 270 degrees about (x1, y1)), widened by 4
// pixels; whatever the kind, it never clears it. Any other turn is no hit.
void hit_test_rect(int x1, int y1, int x2, int y2, int rot);
