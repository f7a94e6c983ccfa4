// Grip squares of graphic objects by kind, and of pictures by their turn.
#include "render/selection_marks.h"

#include "model/open_page.h"
#include "model/project_document.h"
#include "render/line_primitives.h"
#include "render/transforms.h"

#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{

// Collects the world points by which an object or picture can be taken, converts them to device
// pixels and draws a small square around each. The points are read from the open page's entries.
// Several kinds also read the entries that follow their own, so the index passed in must be a
// valid one and that of the object's body or anchor. The functions that return points stay in
// world units and draw nothing.
void gripsAt(DeviceOutput& out, const std::vector<QPoint>& worldPoints)
{
    for (const QPoint& w : worldPoints) {
        const QPoint d = world_to_device_point(w.x(), w.y());
        draw_grip_square(out, d.x(), d.y());
    }
}

// The insertion point of text t when it exists and is active.
void addTextPoint(std::vector<QPoint>& points, int t)
{
    const OpenPageState& p = doc().openPage;
    // textNasta is one past the last index. The range is tested before the entry is read, and an
    // index of 0 or less adds no point.
    if (t > 0 && t < p.textNasta && p.e_txt[t].Aktiv)
        points.push_back({ p.e_txt[t].X1, p.e_txt[t].Y1 });
}

// A black box outline: its four corners and the insertion points of its designation texts 1 to
// 4, whose indexes the entry after it holds.
std::vector<QPoint> blackBoxGrips(int i)
{
    const OpenPageState& p = doc().openPage;
    const objektRecord& e = p.e_gfx[i];
    std::vector<QPoint> points { { e.x1, e.y1 }, { e.x2, e.y1 }, { e.x1, e.y2 }, { e.x2, e.y2 } };
    if (i + 1 < p.objektNasta) {
        const objektRecord& texts = p.e_gfx[i + 1];
        for (int t : { texts.x1, texts.y1, texts.x2, texts.y2 })
            addTextPoint(points, t);
    }
    return points;
}

} // namespace

std::vector<QPoint> rail_duct_grip_points(int i)
{
    const OpenPageState& p = doc().openPage;
    const objektRecord& e = p.e_gfx[i];
    // The turn is kept in the entry after the body: a rail's in its x2, a duct's in its filID.
    const bool rail = e.typ == 211;
    const int r = i + 1 < p.objektNasta ? (rail ? p.e_gfx[i + 1].x2 : p.e_gfx[i + 1].filID) : -1;
    // W and H are extents along the page axes: the body runs along W at 0 and 180 degrees, along H
    // at 90 and 270. A rail from (100, 50) with W 200 and H 10, turned by 180, has grips at (100,
    // 50), (100, 45) and (-100, 45).
    const int W = std::abs(e.x2 - e.x1);
    const int H = std::abs(e.y2 - e.y1);
    const int w = W / 2;
    const int h = H / 2;
    // For turns other than 0, a rail's far side is worked out from its size, a duct's is taken
    // from its stored second corner.
    switch (r) {
    case 0:
        return { { e.x1, e.y1 }, { e.x1, e.y1 + h }, { e.x2, e.y1 + h } };
    case 90:
        return { { e.x1, e.y1 }, { e.x1 + w, e.y1 }, { e.x1 + w, rail ? e.y1 - H : e.y2 } };
    case 180:
        return { { e.x1, e.y1 }, { e.x1, e.y1 - h }, { rail ? e.x1 - W : e.x2, e.y1 - h } };
    case 270:
        return { { e.x1, e.y1 }, { e.x1 - w, e.y1 }, { e.x1 - w, rail ? e.y1 + H : e.y2 } };
    default:
        return { { e.x1, e.y1 } };
    }
}

std::vector<QPoint> dimension_grip_points(int i, bool drawn)
{
    const OpenPageState& p = doc().openPage;
    const objektRecord& e = p.e_gfx[i];
    const bool horizontal = e.typ == 221;
    // For a vertical dimension x2 holds the y of the far end. In both kinds y2 is the index of the
    // main text, not a coordinate.
    const QPoint end = horizontal ? QPoint(e.x2, e.y1) : QPoint(e.x1, e.x2);
    // Entries up to i + 6 are read below; when the list ends before that, only the two ends are
    // returned.
    if (i + 6 >= p.objektNasta)
        return { { e.x1, e.y1 }, end };
    const objektRecord& startLine = p.e_gfx[i + 3];
    const objektRecord& endLine = p.e_gfx[i + 4];
    const objektRecord& info = p.e_gfx[i + 6];
    const bool chain = info.x1 == 7;
    const int arrows = std::max(0, info.y1);
    std::vector<QPoint> points { { e.x1, e.y1 } };
    if (drawn) {
        if (horizontal)
            points.insert(points.end(), { { e.x1, startLine.y1 }, { e.x1, startLine.y2 } });
        else
            points.insert(points.end(), { { startLine.x1, e.y1 }, { startLine.x2, e.y1 } });
    }
    points.push_back(end);
    if (drawn) {
        if (horizontal)
            points.insert(points.end(), { { e.x2, endLine.y1 }, { e.x2, endLine.y2 } });
        else
            points.insert(points.end(), { { endLine.x1, e.x2 }, { endLine.x2, e.x2 } });
        if (!chain)
            addTextPoint(points, e.y2);
    }
    // Arrows take every second entry from i + 7, and their texts follow the main text. A chain
    // with 3 arrows uses entries i + 7, i + 9 and i + 11 and texts y2 + 1 to y2 + 4.
    for (int a = 0; a < arrows && i + 7 + 2 * a < p.objektNasta; ++a)
        points.push_back({ p.e_gfx[i + 7 + 2 * a].x1, p.e_gfx[i + 7 + 2 * a].y1 });
    // A chain has one text more than it has arrows: one per segment.
    const int texts = chain ? arrows + 1 : arrows;
    // With y2 at 0, y2 + 1 would pick text 1, which need not belong to this dimension.
    for (int k = 1; drawn && e.y2 > 0 && k <= texts; ++k)
        addTextPoint(points, e.y2 + k);
    return points;
}

void draw_grip_square(DeviceOutput& out, int x, int y)
{
    // The half size is added in device pixels, so zoom does not change the square: around (100,
    // 50) it goes from (96, 46) to (104, 54).
    draw_rect(out, x - kGripHalfSize, y - kGripHalfSize, x + kGripHalfSize, y + kGripHalfSize, 0);
}

void draw_object_grips(DeviceOutput& out, int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    const int w = std::abs(e.x2 - e.x1);
    const int h = std::abs(e.y2 - e.y1);
    switch (e.typ) {
    case 1:
    case 11:
    case 201:
        gripsAt(out, { { e.x1, e.y1 }, { e.x2, e.y1 }, { e.x1, e.y2 }, { e.x2, e.y2 } });
        return;
    case 2:
    case 5:
    case 8:
    case 53:
    case 54:
        gripsAt(out, { { e.x1, e.y1 }, { e.x2, e.y2 } });
        return;
    case 3:
        // The first point is the centre and the second gives the half sizes: (50, 50) and (70, 60)
        // give corners from (30, 40) to (70, 60).
        gripsAt(out,
            { { e.x1 - w, e.y1 - h }, { e.x1 - w, e.y1 + h }, { e.x1 + w, e.y1 + h },
                { e.x1 + w, e.y1 - h } });
        return;
    case 7:
        // The third point mirrors the second across the longer direction: (0, 0) and (30, 10) add
        // (30, -10), while (0, 0) and (10, 30) add (-10, 30).
        gripsAt(out,
            { { e.x1, e.y1 }, { e.x2, e.y2 },
                w > h ? QPoint(e.x2, 2 * e.y1 - e.y2) : QPoint(2 * e.x1 - e.x2, e.y2) });
        return;
    case 18:
        gripsAt(out, { { e.x1, e.y1 }, { e.x2, e.y2 }, { e.x3, e.y3 } });
        return;
    case 200:
    case 205: {
        // A layout symbol: its origin, the corners of an outline's box, and its shown texts.
        std::vector<QPoint> points { { e.x1, e.y1 } };
        if (e.typ == 205) {
            const objektRecord& box = doc().openPage.e_gfx[i + 3];
            points.insert(points.end(),
                { { box.x1, box.y1 }, { box.x2, box.y1 }, { box.x1, box.y2 }, { box.x2, box.y2 } });
        }
        for (int t : layoutSymbol_text_indexes(i)) {
            const textRecord& text = doc().openPage.e_txt[t];
            // Stricter than addTextPoint: a text whose Text[0] is empty gets no square either.
            if (t > 0 && text.Aktiv && !text.Text[0].isEmpty())
                points.push_back({ text.X1, text.Y1 });
        }
        gripsAt(out, points);
        return;
    }
    case 10:
        gripsAt(out, blackBoxGrips(i));
        return;
    case 211:
    case 217:
        gripsAt(out, rail_duct_grip_points(i));
        return;
    case 221:
    case 224:
        gripsAt(out, dimension_grip_points(i, true));
        return;
    default:
        gripsAt(out, { { e.x1, e.y1 } });
        return;
    }
}

std::vector<QPoint> bitmap_grip_points(int i)
{
    const bmpRecord& b = doc().openPage.e_bmp[i];
    // A picture placed on the page is never turned; one of a placed object turns with it.
    const int rot = b.typ == 11 ? 0 : (b.typ == 12 ? b.rot : -1);
    const int x = b.x1;
    const int y = b.y1;
    const int w = b.xVerkligSize;
    const int h = b.yVerkligSize;
    // w and h are the unturned size, and (x, y) stays a corner at each turn. At (100, 200) with w
    // 40 and h 20, a turn of 90 covers x 100 to 120 and y 160 to 200.
    switch (rot) {
    case 0:
        return { { x, y }, { x + w, y }, { x, y + h }, { x + w, y + h } };
    case 90:
        return { { x, y - w }, { x + h, y - w }, { x, y }, { x + h, y } };
    case 180:
        return { { x, y }, { x - w, y }, { x, y - h }, { x - w, y - h } };
    case 270:
        return { { x, y }, { x - h, y }, { x, y + w }, { x - h, y + w } };
    default:
        return {};
    }
}

void draw_bitmap_grips(DeviceOutput& out, int i)
{
    // A kind or turn without corners gives an empty list, so nothing is drawn.
    gripsAt(out, bitmap_grip_points(i));
}
