// Patterned lines: a cycle of dash, gap, second dash, gap walked along the line.
#include "render/line_primitives.h"

#include "render/device_output.h"
#include "render/shape_primitives.h"
#include "render/transforms.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <cstdlib>

namespace
{

// The pattern's walk: states 0 first dash, 1 gap, 2 second dash, 3 gap; without a second dash
// the cycle is 0, 1, 0, 1.
class PatternWalk
{
public:
    explicit PatternWalk(const DashPattern& p)
        : m_lengths { p.dash1, p.gap, p.dash2, p.gap }
        , m_hasDash2(p.dash2 != 0)
    {
    }
    int state() const { return m_state; }
    long double length() const { return m_lengths[m_state]; }
    bool isDash() const { return m_state == 0 || m_state == 2; }
    void next() { m_state = m_hasDash2 ? (m_state + 1) % 4 : (m_state == 0 ? 1 : 0); }

private:
    std::array<long double, 4> m_lengths;
    bool m_hasDash2;
    int m_state = 0;
};

// A dash from prev to cur, or a dot at prev for a negative length; gaps draw nothing.
void drawPiece(DeviceOutput& out, const PatternWalk& walk, long double px, long double py, long double cx,
    long double cy)
{
    if (!walk.isDash())
        return;
    const long double len = walk.length();
    if (len > 0)
        out.line(round_half_even(px), round_half_even(py), round_half_even(cx), round_half_even(cy));
    else if (len < 0)
        draw_disc(out, round_half_even(px), round_half_even(py), round_half_even(-len));
}

long double positive(long double v)
{
    return v > 0 ? v : 0;
}

// Along an axis a gap moves by its length even when negative, a dash only when positive.
long double axisCycleAdvance(const DashPattern& p)
{
    long double sum = positive(p.dash1) + p.gap;
    if (p.dash2 != 0)
        sum += positive(p.dash2) + p.gap;
    return sum;
}

// A sloped line moves only by positive lengths.
long double slopedCycleAdvance(const DashPattern& p)
{
    long double sum = positive(p.dash1) + positive(p.gap);
    if (p.dash2 != 0)
        sum += positive(p.dash2) + positive(p.gap);
    return sum;
}

// The walk along one axis from a to b (a <= b); point(v) gives the device point at v.
template <typename Point> void walkAxis(DeviceOutput& out, const DashPattern& p, int a, int b, Point point)
{
    PatternWalk walk(p);
    long double prev = a;
    long double cur = a;
    auto advance = [&] {
        if (!walk.isDash() || walk.length() > 0)
            cur += walk.length();
    };
    advance();
    while (cur < b) {
        const auto [px, py] = point(prev);
        const auto [cx, cy] = point(cur);
        drawPiece(out, walk, px, py, cx, cy);
        prev = cur;
        walk.next();
        advance();
    }
    cur = b;
    const auto [px, py] = point(prev);
    const auto [cx, cy] = point(cur);
    drawPiece(out, walk, px, py, cx, cy);
}

void walkSloped(DeviceOutput& out, const DashPattern& p, int x1, int y1, int x2, int y2)
{
    const long double angle
        = std::atan2(static_cast<long double>(y2 - y1), static_cast<long double>(x2 - x1));
    const long double ux = std::cos(angle);
    const long double uy = std::sin(angle);
    PatternWalk walk(p);
    long double prevX = x1, prevY = y1, curX = x1, curY = y1;
    auto advance = [&] {
        if (walk.length() > 0) {
            curX = prevX + walk.length() * ux;
            curY = prevY + walk.length() * uy;
        }
    };
    auto passed = [&] { return x1 < x2 ? curX > x2 : curX < x2; };
    advance();
    while (!passed()) {
        drawPiece(out, walk, prevX, prevY, curX, curY);
        prevX = curX;
        prevY = curY;
        walk.next();
        advance();
    }
    drawPiece(out, walk, prevX, prevY, x2, y2);
}

} // namespace

void draw_patterned_line(
    DeviceOutput& out, int x1, int y1, int x2, int y2, int lineType, const LineTypeTables& tables)
{
    const DashPattern p = dash_pattern_of(lineType, tables);
    if (p.dash1 == 0) {
        out.line(x1, y1, x2, y2);
        return;
    }
    if (p.gap <= 0 && p.dash2 <= 0)
        return;
    const bool axis = x1 == x2 || y1 == y2;
    // Settings may hold lengths that never move along the line (negative gaps outweighing
    // the dashes): such a pattern is drawn solid instead of walking forever.
    if ((axis ? axisCycleAdvance(p) : slopedCycleAdvance(p)) <= 0) {
        out.line(x1, y1, x2, y2);
        return;
    }
    if (y1 == y2) {
        const int a = std::min(x1, x2);
        const int b = std::max(x1, x2);
        walkAxis(out, p, a, b, [y1](long double v) { return std::pair<long double, long double>(v, y1); });
    } else if (x1 == x2) {
        const int a = std::min(y1, y2);
        const int b = std::max(y1, y2);
        walkAxis(out, p, a, b, [x1](long double v) { return std::pair<long double, long double>(x1, v); });
    } else {
        walkSloped(out, p, x1, y1, x2, y2);
    }
}

void draw_rect(DeviceOutput& out, int x1, int y1, int x2, int y2, int lineType, const LineTypeTables& tables)
{
    if (lineType == 0) {
        out.line(x1, y1, x2, y1);
        out.line(x2, y1, x2, y2);
        out.line(x2, y2, x1, y2);
        out.line(x1, y2, x1, y1);
        return;
    }
    draw_patterned_line(out, x1, y1, x2, y1, lineType, tables);
    draw_patterned_line(out, x1, y1, x1, y2, lineType, tables);
    draw_patterned_line(out, x2, y2, x1, y2, lineType, tables);
    draw_patterned_line(out, x2, y2, x2, y1, lineType, tables);
}

void draw_dashed_axis_line(
    DeviceOutput& out, int x1, int y1, int x2, int y2, bool startWithDash, int dash, int gap)
{
    if (x1 != x2 && y1 != y2)
        return;
    if (dash <= 0 || gap <= 0) {
        out.line(x1, y1, x2, y2);
        return;
    }
    const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
    const int dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
    const int length = std::abs(x2 - x1) + std::abs(y2 - y1);
    bool inDash = startWithDash;
    for (int at = 0; at <= length;) {
        const int step = inDash ? dash : gap;
        if (inDash) {
            // The dash's last pixel is at + dash - 1, cut at the end point.
            const int end = std::min(at + step - 1, length);
            out.line(x1 + dx * at, y1 + dy * at, x1 + dx * end, y1 + dy * end);
        }
        at += step;
        inDash = !inDash;
    }
}

namespace
{

// A half circle about (cx, cy) that bulges towards (bx, by), a unit axis vector: drawn with
// increasing angle from the point a quarter turn before the bulge to the one after it.
void drawHalfCircle(DeviceOutput& out, int cx, int cy, int r, int bx, int by)
{
    draw_arc(out, cx + r * by, cy - r * bx, cx - r * by, cy + r * bx, cx, cy, false);
}

} // namespace

void draw_obround_line(
    DeviceOutput& out, int x1, int y1, int x2, int y2, int stub, int radius, const LineTypeTables& tables)
{
    // The travel direction as a unit vector; the whole shape lies on the start point's axis.
    int ux = 0;
    int uy = 0;
    switch (get_line_direction(x1, y1, x2, y2)) {
    case 1:
        ux = -1;
        break;
    case 2:
        ux = 1;
        break;
    case 3:
        uy = 1;
        break;
    case 4:
        uy = -1;
        break;
    default:
        return;
    }
    // Positions along the axis: the stub's end, the near and far cap centres.
    const int along1 = ux != 0 ? x1 : y1;
    const int along2 = ux != 0 ? x2 : y2;
    const int step = ux + uy;
    const int stubEnd = along1 + step * stub;
    const int nearCentre = stubEnd + step * radius;
    const int farCentre = along2 - step * radius;
    // (along, across offset) to a device point.
    auto at = [&](int along, int across) {
        return ux != 0 ? QPoint(along, y1 + across) : QPoint(x1 + across, along);
    };
    const QPoint s0 = at(along1, 0);
    const QPoint s1 = at(stubEnd, 0);
    out.line(s1.x(), s1.y(), s0.x(), s0.y());
    const QPoint c1 = at(nearCentre, 0);
    const QPoint c2 = at(farCentre, 0);
    drawHalfCircle(out, c1.x(), c1.y(), radius, -ux, -uy);
    drawHalfCircle(out, c2.x(), c2.y(), radius, ux, uy);
    for (const int side : { -radius, radius }) {
        const QPoint a = at(nearCentre, side);
        const QPoint b = at(farCentre, side);
        draw_dashed_axis_line(
            out, a.x(), a.y(), b.x(), b.y(), false, tables.dashedLineDash, tables.dashedLineGap);
    }
}

int get_line_direction(int x1, int y1, int x2, int y2)
{
    if (std::abs(x1 - x2) < std::abs(y1 - y2))
        return y1 < y2 ? 3 : 4;
    if (x2 < x1)
        return 1;
    if (x1 < x2)
        return 2;
    return 0;
}
