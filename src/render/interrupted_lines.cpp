// The gap-box queries over the open page's own graphic entries and the interrupted lines.
#include "render/interrupted_lines.h"

#include "model/open_page.h"
#include "model/project_document.h"
#include "render/device_output.h"
#include "render/transforms.h"

#include <utility>

namespace
{

// A gap box with its along-the-line edges (lo, hi) and its across edges (acrossLo, acrossHi).
struct BoxSpan {
    int lo, hi, acrossLo, acrossHi;
};

// Calls visit for every gap box of the page's own entries, whatever its flags, in array order.
template <typename Visit> void forEachGapBox(bool vertical, Visit visit)
{
    const OpenPageState& page = doc().openPage;
    for (int i = page.objektStart; i < page.objektNasta; ++i) {
        const objektRecord& o = page.e_gfx[i];
        if (o.typ != objektTyp_gapBox)
            continue;
        visit(vertical ? BoxSpan { o.y1, o.y2, o.x1, o.x2 } : BoxSpan { o.x1, o.x2, o.y1, o.y2 });
    }
}

int runEnd(int v, int across, bool vertical)
{
    if (v == -1)
        return -1;
    for (;;) {
        // A later box overrides an earlier one in the same pass.
        int result = v;
        forEachGapBox(vertical, [&](const BoxSpan& b) {
            if (b.lo <= v && v < b.hi && b.acrossLo < across && across < b.acrossHi)
                result = b.hi;
        });
        if (result == v)
            return v;
        v = result;
    }
}

int nextBox(int end, int across, int from, bool vertical)
{
    int result = end;
    forEachGapBox(vertical, [&](const BoxSpan& b) {
        if (from < b.lo && b.lo < result && b.acrossLo < across && across < b.acrossHi)
            result = b.lo;
    });
    return result;
}

// The walk along one line: from a to b, each uncovered stretch from the end of a run of boxes
// to the next box's edge is drawn. Every step moves strictly forward, so the walk ends at b.
void drawAroundBoxes(DeviceOutput& out, int a, int b, int across, bool vertical)
{
    if (a > b)
        std::swap(a, b);
    int from = a;
    int to = a;
    while (from < b) {
        from = runEnd(to, across, vertical);
        if (from >= b)
            break;
        to = nextBox(b, across, from, vertical);
        if (from < to) {
            const QPoint p
                = vertical ? world_to_device_point(across, from) : world_to_device_point(from, across);
            const QPoint q = vertical ? world_to_device_point(across, to) : world_to_device_point(to, across);
            out.line(p.x(), p.y(), q.x(), q.y());
            from = to;
        }
    }
}

} // namespace

int find_box_run_end_x(int x, int y)
{
    return runEnd(x, y, false);
}

int find_box_run_end_y(int y, int x)
{
    return runEnd(y, x, true);
}

int find_next_box_x(int endX, int y, int fromX)
{
    return nextBox(endX, y, fromX, false);
}

int find_next_box_y(int endY, int x, int fromY)
{
    return nextBox(endY, x, fromY, true);
}

void draw_hline_around_boxes(DeviceOutput& out, int x1, int y, int x2)
{
    drawAroundBoxes(out, x1, x2, y, false);
}

void draw_vline_around_boxes(DeviceOutput& out, int x, int y1, int y2)
{
    drawAroundBoxes(out, y1, y2, x, true);
}
