// Circles, discs, ellipses, arcs, the filled arrowhead, fills, hatches and connection glyphs.
#include "render/shape_primitives.h"

#include "render/device_output.h"
#include "render/transforms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{

// Breaks circles, arcs, arrowheads, fills, hatches and connection glyphs into lines, pixels or
// triangles for a DeviceOutput. Circles, discs and arcs get a chord step in degrees from a radius
// table, then walk the angle and join each point to the one before. Fills and hatches order the
// two y values before they run over rows, columns or diagonals, leaving out the window where one
// is given. Nothing is kept between calls; the output's own answers choose between the drawing
// paths. The glyph functions only compute points and strokes for their caller.
struct StepRow {
    int upTo; // largest radius of the row
    int step;
};

// Takes the first row whose upTo reaches r, so the rows must ascend by upTo. With circle_step's
// rows a radius of 100 passes 0 and 2 and stops at 130, giving 18 degrees.
int stepFrom(const StepRow* rows, int count, int r, int beyond)
{
    if (r < 0)
        return 1;
    for (int i = 0; i < count; ++i)
        if (r <= rows[i].upTo)
            return rows[i].step;
    return beyond;
}

// The tables hold one entry per whole degree from -360 to 360, so 90 degrees is index 450; an
// angle outside that range would index outside the array.
int tableRound(long double r, int degrees, const std::array<double, 721>& table)
{
    return round_half_even(r * table[degrees + 360]);
}

} // namespace

// Each step divides 360, so draw_circle's loop lands exactly on 360 and closes the outline; a new
// step has to do the same.
int circle_step(int r)
{
    static constexpr StepRow rows[] = { { 0, 180 }, { 2, 90 }, { 130, 18 }, { 250, 15 }, { 330, 10 },
        { 700, 9 }, { 1000, 6 }, { 1300, 5 }, { 2000, 2 } };
    return stepFrom(rows, std::size(rows), r, 1);
}

// From radius 3 to 2000 finer than circle_step, as each step also places the chords that fill the
// disc: 6 degrees instead of 15 at radius 200.
int disc_step(int r)
{
    static constexpr StepRow rows[] = { { 0, 180 }, { 2, 90 }, { 18, 10 }, { 80, 9 }, { 130, 8 }, { 250, 6 },
        { 330, 5 }, { 700, 4 }, { 1000, 3 }, { 1300, 2 } };
    return stepFrom(rows, std::size(rows), r, 1);
}

// The radius the chord steps are chosen by: device pixels, or on the outputs in world units the
// radius in 1/100 mm, which keeps every chord within 0.02 mm of its arc at any size on paper.
namespace
{
// A radius of 50000 world units, 5 mm, is looked up as 500 and gets 9 degrees from circle_step;
// undivided it would fall past the table and get 1.
int stepRadius(const DeviceOutput& out, int r)
{
    return out.worldUnits() ? r / 100 : r;
}
} // namespace

// Coarser than circle_step from radius 3 to 26. The steps need not divide the sweep of an arc, as
// draw_arc plots the end angle separately.
int arc_step(int r)
{
    static constexpr StepRow rows[] = { { 0, 180 }, { 4, 90 }, { 10, 45 }, { 26, 30 }, { 130, 18 },
        { 250, 15 }, { 330, 10 }, { 700, 9 }, { 1000, 6 }, { 1300, 5 }, { 2000, 2 } };
    return stepFrom(rows, std::size(rows), r, 1);
}

void draw_circle(DeviceOutput& out, int cx, int cy, int r)
{
    const int s = circle_step(stepRadius(out, r));
    int px = 0, py = 0;
    for (int a = 0; a <= 360; a += s) {
        const int x = cx + tableRound(r, a, cosTable);
        const int y = cy + tableRound(r, a, sinTable);
        if (a > 0)
            out.line(px, py, x, y);
        px = x;
        py = y;
    }
}

// Walks the half circle from 0 to 180 degrees and mirrors it about cy, so cy - n and cy + n are
// the ends of a vertical chord at cx + c. Swapping c and n gives another point of the same circle,
// which supplies the horizontal chord.
void draw_disc(DeviceOutput& out, int cx, int cy, int r)
{
    const int s = disc_step(r);
    int pc = 0, pn = 0;
    for (int a = 0; a <= 180; a += s) {
        const int c = tableRound(r, a, cosTable);
        const int n = tableRound(r, a, sinTable);
        if (a > 0) {
            out.line(cx + pc, cy + pn, cx + c, cy + n);
            out.line(cx + pc, cy - pn, cx + c, cy - n);
            // This test and the next hold only for n of 1 or more, which leaves out empty chords.
            // At radius 2 that is 90 degrees alone, with a vertical chord from cy - 2 to cy + 1.
            if (cy - n < cy + n - 1)
                out.line(cx + c, cy - n, cx + c, cy + n - 1);
            if (cx + n > cx - n + 1)
                out.line(cx + n, cy - c, cx - n + 1, cy - c);
        }
        pc = c;
        pn = n;
    }
}

void draw_ellipse(DeviceOutput& out, int cx, int cy, int rx, int ry)
{
    int px = 0, py = 0;
    for (int a = 0; a <= 360; a += 15) {
        const int x = cx + tableRound(rx, a, cosTable);
        const int y = cy + tableRound(ry, a, sinTable);
        if (a > 0)
            out.line(px, py, x, y);
        px = x;
        py = y;
    }
}

// The end point gives only a direction: an end point at another distance from the centre than the
// start is not reached.
void draw_arc(DeviceOutput& out, int x1, int y1, int x2, int y2, int cx, int cy, bool otherWay)
{
    // 1. Angles in degrees from single-precision differences; the radius of the start point.
    constexpr long double kDegrees = 180.0L / std::numbers::pi_v<long double>;
    // atan2 gives -180 to 180 degrees. An end angle below the start is raised by a turn further
    // down, so the sweep is never negative: 90 to 0 becomes 90 to 360.
    long double a1 = std::atan2(static_cast<float>(y1 - cy), static_cast<float>(x1 - cx)) * kDegrees;
    long double a2 = std::atan2(static_cast<float>(y2 - cy), static_cast<float>(x2 - cx)) * kDegrees;
    const long double r = std::hypot(static_cast<long double>(x1 - cx), static_cast<long double>(y1 - cy));
    const int step = arc_step(stepRadius(out, round_half_even(r)));
    // 2.
    if (a1 > a2)
        a2 += 360;
    // 3.
    if (x1 == x2 && y1 == y2) {
        draw_circle(out, cx, cy, round_half_even(r));
        return;
    }
    // 4. and 5.
    bool first = true;
    int px = 0, py = 0;
    // Cosine and sine in double are several times cheaper than in long double and differ from
    // them by less than (|angle| + 1) * 2^-53, so r times either rounds to the same integer unless
    // it lies within about r * 1e-12 of a half; there the long double value decides as before.
    const long double margin = (r + 1) * 1e-12L;
    auto coordinate = [&](long double rad, double cheap, long double (*exact)(long double)) {
        // With r = 100 the margin is about 1e-10: 70.7106 is rounded at once, a product that close
        // to 70.5 is computed again in long double.
        const long double v = r * cheap;
        if (std::abs(v - std::floor(v) - 0.5L) < margin)
            return round_half_even(r * exact(rad));
        return round_half_even(v);
    };
    auto plot = [&](long double a) {
        const long double rad = a / kDegrees;
        const double radCheap = static_cast<double>(rad);
        const int x = cx + coordinate(rad, std::cos(radCheap), [](long double t) { return std::cos(t); });
        const int y = cy + coordinate(rad, std::sin(radCheap), [](long double t) { return std::sin(t); });
        if (!first)
            out.line(px, py, x, y);
        first = false;
        px = x;
        py = y;
    };
    long double from = a1;
    long double to = a2;
    // The other way round is the rest of the circle, walked from the end point to the start point:
    // start 0 and end 90 give 90 to 360 here.
    if (otherWay) {
        from = a2;
        to = a1 + 360;
    }
    for (long double a = from; a <= to; a += step)
        plot(a);
    // The loop can stop short of the end: a sweep of 100 degrees in steps of 18 gets to 90, and
    // this chord adds the last 10.
    plot(to);
}

void draw_filled_arrowhead(DeviceOutput& out, int x1, int y1, int x2, int y2)
{
    // The axis is horizontal when the corner lies further from the tip in x than in y, otherwise
    // vertical. Mirroring keeps the coordinate along the axis: tip (10, 10) and corner (2, 7) give
    // (2, 13).
    const bool flat = std::abs(y2 - y1) < std::abs(x2 - x1);
    if (out.outlinesFilledShapes()) {
        const int mx = flat ? x2 : 2 * x1 - x2;
        const int my = flat ? 2 * y1 - y2 : y2;
        if (out.fillsTriangles()) {
            out.filledTriangle(x1, y1, x2, y2, mx, my);
            return;
        }
        out.line(x1, y1, x2, y2);
        out.line(x2, y2, mx, my);
        out.line(mx, my, x1, y1);
        return;
    }
    // The mirrored corner would coincide with the corner, and the slope would divide by zero.
    if (x1 == x2)
        return;
    // The edge from tip to corner as y = m * x + b. The upright case divides by m, which is not 0
    // there because |dy| is at least |dx|.
    const long double m = static_cast<long double>(y2 - y1) / (x2 - x1);
    const long double b = y1 - x1 * m;
    if (flat) {
        // Each column runs from the edge to its mirror image about y1. Tip (10, 10) and corner (2,
        // 7) give m = 0.375 and b = 6.25, so column 2 fills y 7 to 13.
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
            const int y = round_half_even(x * m + b);
            if (!out.fillsStepAt(x, y))
                continue;
            const int other = 2 * y1 - y;
            for (int v = std::min(y, other); v <= std::max(y, other); ++v) {
                out.fillPixel(x, v);
                if (out.settled())
                    return;
            }
        }
    } else {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            const int x = round_half_even((y - b) / m);
            if (!out.fillsStepAt(x, y))
                continue;
            const int other = 2 * x1 - x;
            for (int v = std::min(x, other); v <= std::max(x, other); ++v) {
                out.fillPixel(v, y);
                if (out.settled())
                    return;
            }
        }
    }
}

namespace
{

// One row of the interior, split around the window when the row crosses it.
void rowExcept(DeviceOutput& out, int x1, int x2, int y, int gapLeft, int gapTop, int gapRight, int gapBottom)
{
    // The pieces run to gapLeft and from gapRight without clipping, so the window has to lie
    // within the rectangle's columns.
    if (y >= gapTop && y <= gapBottom) {
        out.line(x1 + 1, y, gapLeft, y);
        out.line(gapRight, y, x2 - 1, y);
    } else {
        out.line(x1 + 1, y, x2 - 1, y);
    }
}

void orderY(int& y1, int& y2)
{
    if (y1 > y2)
        std::swap(y1, y2);
}

// Walks the diagonals x = t + slope * (y - y1) for t from first while t < last, drawing each
// run of points inside the rectangle and outside the window.
void hatchDiagonals(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop, int gapRight,
    int gapBottom, int spacing, int first, int last, int slope)
{
    // Both tests are strict: the rectangle's border is left out, while points on the window's
    // border still belong to the hatch.
    auto member = [&](int x, int y) {
        const bool inRect = x1 < x && x < x2 && y1 < y && y < y2;
        const bool inWindow = gapLeft < x && x < gapRight && gapTop < y && y < gapBottom;
        return inRect && !inWindow;
    };
    // For (0, 0) to (10, 10), spacing 4 and slope -1, t = 4 passes (3, 1), (2, 2) and (1, 3),
    // which become one line.
    for (int t = first; t < last; t += spacing) {
        bool inRun = false;
        int rx = 0, ry = 0, lx = 0, ly = 0;
        auto endRun = [&] {
            // A run starting at or left of the device's left edge is left out.
            if (inRun && rx > 0)
                out.line(rx, ry, lx, ly);
            inRun = false;
        };
        for (int y = y1; y <= y2; ++y) {
            const int x = t + slope * (y - y1);
            if (member(x, y)) {
                if (!inRun) {
                    inRun = true;
                    rx = x;
                    ry = y;
                }
                lx = x;
                ly = y;
            } else {
                endRun();
            }
        }
        endRun();
    }
}

} // namespace

void fill_rect_interior(DeviceOutput& out, int x1, int y1, int x2, int y2)
{
    orderY(y1, y2);
    if (out.worldUnits()) {
        // One scan line per device unit would be one per 1/10000 mm: the interior goes as one
        // filled shape, or as its outline where the output fills none.
        const int left = std::min(x1, x2) + 1;
        const int right = std::max(x1, x2) - 1;
        const int top = y1 + 1;
        const int bottom = y2 - 1;
        if (left > right || top > bottom)
            return;
        if (out.fillsTriangles()) {
            out.filledTriangle(left, top, right, top, right, bottom);
            out.filledTriangle(left, top, right, bottom, left, bottom);
            return;
        }
        out.line(left, top, right, top);
        out.line(right, top, right, bottom);
        out.line(right, bottom, left, bottom);
        out.line(left, bottom, left, top);
        return;
    }
    for (int y = y1 + 1; y <= y2 - 1; ++y)
        out.line(x1 + 1, y, x2 - 1, y);
}

void fill_rect_except(
    DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop, int gapRight, int gapBottom)
{
    orderY(y1, y2);
    for (int y = y1 + 1; y <= y2 - 1; ++y)
        rowExcept(out, x1, x2, y, gapLeft, gapTop, gapRight, gapBottom);
}

// A hatch spacing that does not advance would never reach the far side: those fill instead.
void hatch_horizontal_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing)
{
    orderY(y1, y2);
    if (spacing <= 0) {
        fill_rect_except(out, x1, y1, x2, y2, gapLeft, gapTop, gapRight, gapBottom);
        return;
    }
    // The first row lies one spacing below the top edge: y1 = 0, y2 = 10 and spacing 4 give rows 4
    // and 8.
    for (int y = y1 + spacing; y < y2; y += spacing)
        rowExcept(out, x1, x2, y, gapLeft, gapTop, gapRight, gapBottom);
}

void hatch_vertical_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing)
{
    orderY(y1, y2);
    if (spacing <= 0) {
        fill_rect_except(out, x1, y1, x2, y2, gapLeft, gapTop, gapRight, gapBottom);
        return;
    }
    for (int x = x1 + spacing; x < x2; x += spacing) {
        if (x >= gapLeft && x <= gapRight) {
            out.line(x, y1 + 1, x, gapTop);
            out.line(x, gapBottom, x, y2 - 1);
        } else {
            out.line(x, y1 + 1, x, y2 - 1);
        }
    }
}

void hatch_rising_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing)
{
    orderY(y1, y2);
    if (spacing <= 0) {
        fill_rect_except(out, x1, y1, x2, y2, gapLeft, gapTop, gapRight, gapBottom);
        return;
    }
    // With slope -1 the lines move left on the way down, so those crossing row y1 right of x2, by
    // less than the rectangle's height, can still enter it.
    hatchDiagonals(
        out, x1, y1, x2, y2, gapLeft, gapTop, gapRight, gapBottom, spacing, x1, x2 + (y2 - y1), -1);
}

void hatch_falling_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing)
{
    orderY(y1, y2);
    if (spacing <= 0) {
        fill_rect_except(out, x1, y1, x2, y2, gapLeft, gapTop, gapRight, gapBottom);
        return;
    }
    // With slope 1 the lines move right on the way down, so t begins left of x1. At the full
    // height's distance a line would only touch the bottom left corner, hence the added spacing.
    hatchDiagonals(
        out, x1, y1, x2, y2, gapLeft, gapTop, gapRight, gapBottom, spacing, x1 - (y2 - y1) + spacing, x2, 1);
}

int get_connection_marker_lines(int kind, int x, int y, int s, QPoint& a, QPoint& b, QPoint& c, QPoint& d)
{
    // Offsets of A, B, C, D from (x, y) in half sizes.
    struct Glyph {
        int ax, ay, bx, by, cx, cy, dx, dy;
    };
    // Indexed by kind - 32, so the rows must stay in order of kind. Below kind 44 the last pair is
    // a filler that is not read.
    static constexpr Glyph glyphs[] = {
        { 0, 1, 0, 0, 1, 0, 0, 0 }, // 32
        { -1, 0, 0, 0, 0, 1, 0, 0 }, // 33
        { 0, -1, 0, 0, 1, 0, 0, 0 }, // 34
        { -1, 0, 0, 0, 0, -1, 0, 0 }, // 35
        { 0, -1, 0, 1, 1, 0, 0, 0 }, // 36
        { 0, 1, 0, -1, 1, 0, 0, 0 }, // 37
        { 0, -1, 0, 1, -1, 0, 0, 0 }, // 38
        { 0, 1, 0, -1, -1, 0, 0, 0 }, // 39
        { 1, 0, -1, 0, 0, -1, 0, 0 }, // 40
        { -1, 0, 1, 0, 0, -1, 0, 0 }, // 41
        { 1, 0, -1, 0, 0, 1, 0, 0 }, // 42
        { -1, 0, 1, 0, 0, 1, 0, 0 }, // 43
        { 0, -1, 0, 0, 1, 0, 0, 1 }, // 44
        { 0, -1, 1, 0, 0, 0, 0, 1 }, // 45
        { 0, -1, 0, 0, -1, 0, 0, 1 }, // 46
        { 0, -1, -1, 0, 0, 0, 0, 1 }, // 47
        { -1, 0, 0, 0, 0, -1, 1, 0 }, // 48
        { -1, 0, 0, -1, 0, 0, 1, 0 }, // 49
        { -1, 0, 0, 0, 0, 1, 1, 0 }, // 50
        { -1, 0, 0, 1, 0, 0, 1, 0 }, // 51
    };
    a = b = c = d = QPoint(0, 0);
    if (kind < 32 || kind > 51)
        return 0;
    const Glyph& g = glyphs[kind - 32];
    // Kind 44 at (100, 100) with s = 6 gives A (100, 94), B (100, 100), C (106, 100) and D (100,
    // 106).
    a = QPoint(x + g.ax * s, y + g.ay * s);
    b = QPoint(x + g.bx * s, y + g.by * s);
    c = QPoint(x + g.cx * s, y + g.cy * s);
    if (kind < 44)
        return 3;
    d = QPoint(x + g.dx * s, y + g.dy * s);
    return 4;
}

std::vector<QLine> connection_graphic_strokes(int kind, int x, int y, int s)
{
    if (kind == 52) {
        // Whole-number division: s = 10 gives ticks reaching 3 to each side, s below 3 gives ticks
        // without length.
        const int t = s / 3;
        return { QLine(x - s, y, x + s, y), QLine(x, y - s, x, y + s), QLine(x - s, y - t, x - s, y + t),
            QLine(x + s, y - t, x + s, y + t), QLine(x - t, y - s, x + t, y - s),
            QLine(x - t, y + s, x + t, y + s) };
    }
    QPoint a, b, c, d;
    const int n = get_connection_marker_lines(kind, x, y, s, a, b, c, d);
    if (n < 3)
        return {};
    std::vector<QLine> strokes = { QLine(a, b), QLine(b, c) };
    if (n == 4)
        strokes.emplace_back(c, d);
    return strokes;
}
