// The hit-test output and the rectangle and point tests.
#include "render/hit_test.h"

#include "render/output_modes.h"
#include "render/transforms.h"

#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace
{

bool nearClick(int x, int y, int tolerance)
{
    const RenderState& s = renderState();
    return std::abs(x - s.hitTestX1) <= tolerance && std::abs(y - s.hitTestY1) <= tolerance;
}

// The window of the inside test, closed bounds.
bool insideWindow(int x, int y)
{
    const RenderState& s = renderState();
    return s.hitTestX1 <= x && x <= s.hitTestX2 && s.hitTestY1 <= y && y <= s.hitTestY2;
}

// The window of the touching test: dragged from right to left, so its first corner is the
// right one.
bool touchingWindow(int x, int y)
{
    const RenderState& s = renderState();
    return s.hitTestX2 <= x && x <= s.hitTestX1 && s.hitTestY1 <= y && y <= s.hitTestY2;
}

// One stepped point of a line for the near and touching tests; true when it hit.
bool testStep(int x, int y)
{
    RenderState& s = renderState();
    const bool hit
        = s.hitTestKind == hitTestKind_near ? nearClick(x, y, hit_tolerance()) : touchingWindow(x, y);
    if (hit)
        s.hitTestHit = true;
    return hit;
}

// Steps along an axis-parallel line: `along` runs from a to b (either order), `across` fixed.
void stepAxisLine(int across, int a, int b, bool vertical)
{
    if (a > b)
        std::swap(a, b);
    for (int v = a; v <= b; ++v)
        if (vertical ? testStep(across, v) : testStep(v, across))
            return;
}

} // namespace

int hit_tolerance(bool wide)
{
    if (renderState().hitTestExact)
        return 1;
    return wide ? kHitToleranceWide : kHitTolerance;
}

void start_hit_test(int kind, int x1, int y1, int x2, int y2)
{
    RenderState& s = renderState();
    s.hitTestExact = false;
    s.hitTestKind = kind;
    s.hitTestX1 = x1;
    s.hitTestY1 = y1;
    s.hitTestX2 = x2;
    s.hitTestY2 = y2;
    s.hitTestOn = true;
}

void start_hit_test_object()
{
    RenderState& s = renderState();
    s.hitTestHit = s.hitTestKind == hitTestKind_inside;
}

void end_hit_test()
{
    renderState().hitTestOn = false;
}

void HitTestOutput::line(int x1, int y1, int x2, int y2)
{
    RenderState& s = renderState();
    if (s.hitTestKind == hitTestKind_inside) {
        if (!insideWindow(x1, y1) || !insideWindow(x2, y2))
            s.hitTestHit = false;
        return;
    }
    // 1, 2. Vertical (a zero-length line counts as vertical) and horizontal lines; the near
    //    test widens the line by the tolerance at both ends.
    if (x1 == x2 || y1 == y2) {
        const bool vertical = x1 == x2;
        if (s.hitTestKind == hitTestKind_near) {
            const int across = vertical ? s.hitTestX1 : s.hitTestY1;
            const int along = vertical ? s.hitTestY1 : s.hitTestX1;
            const int a = vertical ? std::min(y1, y2) : std::min(x1, x2);
            const int b = vertical ? std::max(y1, y2) : std::max(x1, x2);
            const int reach = hit_tolerance();
            if (along >= a - reach && along <= b + reach && std::abs(across - (vertical ? x1 : y1)) <= reach)
                s.hitTestHit = true;
        } else if (vertical) {
            stepAxisLine(x1, y1, y2, true);
        } else {
            stepAxisLine(y1, x1, x2, false);
        }
        return;
    }
    // 3. Sloped: step along the longer axis, the other coordinate rounded from the line's
    //    equation, until a step hits.
    const long double m = (long double)(y2 - y1) / (x2 - x1);
    const long double b = y1 - x1 * m;
    if (std::abs(y2 - y1) < std::abs(x2 - x1)) {
        if (x1 > x2)
            std::swap(x1, x2);
        for (int x = x1; x <= x2; ++x)
            if (testStep(x, round_half_even(x * m + b)))
                return;
    } else {
        if (y1 > y2)
            std::swap(y1, y2);
        for (int y = y1; y <= y2; ++y)
            if (testStep(round_half_even((y - b) / m), y))
                return;
    }
}

void HitTestOutput::pixel(int x, int y)
{
    RenderState& s = renderState();
    switch (s.hitTestKind) {
    case hitTestKind_near:
        if (nearClick(x, y, hit_tolerance()))
            s.hitTestHit = true;
        break;
    case hitTestKind_inside:
        if (!insideWindow(x, y))
            s.hitTestHit = false;
        break;
    case hitTestKind_touching:
        if (touchingWindow(x, y))
            s.hitTestHit = true;
        break;
    default:
        break;
    }
}

void HitTestOutput::fillPixel(int x, int y)
{
    RenderState& s = renderState();
    if (x < 0 || y < 0 || x >= s.surfaceWidth || y >= s.surfaceHeight) {
        if (s.hitTestKind == hitTestKind_inside)
            s.hitTestHit = false;
        return;
    }
    if (s.hitTestKind == hitTestKind_near) {
        if (nearClick(x, y, hit_tolerance(true)))
            s.hitTestHit = true;
        return;
    }
    pixel(x, y);
}

void HitTestOutput::image(const QRect& target, const QImage& /*picture*/)
{
    RenderState& s = renderState();
    const QRect box = target.normalized();
    switch (s.hitTestKind) {
    case hitTestKind_near:
        if (const int reach = hit_tolerance();
            box.adjusted(-reach, -reach, reach, reach).contains(s.hitTestX1, s.hitTestY1))
            s.hitTestHit = true;
        break;
    case hitTestKind_inside:
        if (!insideWindow(box.left(), box.top()) || !insideWindow(box.right(), box.bottom()))
            s.hitTestHit = false;
        break;
    case hitTestKind_touching:
        if (box.intersects(QRect(QPoint(s.hitTestX2, s.hitTestY1), QPoint(s.hitTestX1, s.hitTestY2))))
            s.hitTestHit = true;
        break;
    default:
        break;
    }
}

bool HitTestOutput::settled() const
{
    const RenderState& s = renderState();
    return s.hitTestKind == hitTestKind_inside ? !s.hitTestHit : s.hitTestHit;
}

bool hit_test_point(int px, int py, int x, int y)
{
    const QPoint d = world_to_device_point(x, y);
    const int reach = hit_tolerance(true);
    return std::abs(px - d.x()) <= reach && std::abs(py - d.y()) <= reach;
}

void hit_test_rect(int x1, int y1, int x2, int y2, int rot)
{
    const int w = x2 - x1;
    const int h = y2 - y1;
    // The box's top left and bottom right world corners after the turn about (x1, y1).
    int left = 0, top = 0, right = 0, bottom = 0;
    switch (rot) {
    case 0:
        left = x1, top = y1, right = x2, bottom = y2;
        break;
    case 90:
        left = x1, top = y1 - w, right = x1 + h, bottom = y1;
        break;
    case 180:
        left = x1 - w, top = y1 - h, right = x1, bottom = y1;
        break;
    case 270:
        left = x1 - h, top = y1, right = x1, bottom = y1 + w;
        break;
    default:
        // A rectangle is only ever turned by quarter turns; any other turn names no box, so
        // nothing can hit it.
        return;
    }
    const QPoint a = world_to_device_point(left, top);
    const QPoint b = world_to_device_point(right, bottom);
    RenderState& s = renderState();
    const int reach = hit_tolerance();
    if (s.hitTestX1 >= a.x() - reach && s.hitTestX1 <= b.x() + reach && s.hitTestY1 >= a.y() - reach
        && s.hitTestY1 <= b.y() + reach)
        s.hitTestHit = true;
}
