// Grip squares of graphic objects by kind, and of pictures by their turn.
#include "render/selection_marks.h"

#include "model/open_page.h"
#include "model/project_document.h"
#include "render/line_primitives.h"
#include "render/transforms.h"

#include <QPoint>
#include <cstdlib>
#include <vector>

namespace
{

void gripsAt(DeviceOutput& out, const std::vector<QPoint>& worldPoints)
{
    for (const QPoint& w : worldPoints) {
        const QPoint d = world_to_device_point(w.x(), w.y());
        draw_grip_square(out, d.x(), d.y());
    }
}

} // namespace

void draw_grip_square(DeviceOutput& out, int x, int y)
{
    draw_rect(out, x - kGripHalfSize, y - kGripHalfSize, x + kGripHalfSize, y + kGripHalfSize, 0);
}

void draw_object_grips(DeviceOutput& out, int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    const int w = std::abs(e.x2 - e.x1);
    const int h = std::abs(e.y2 - e.y1);
    switch (e.typ) {
    case 1:
    case 10:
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
        gripsAt(out,
            { { e.x1 - w, e.y1 - h }, { e.x1 - w, e.y1 + h }, { e.x1 + w, e.y1 + h },
                { e.x1 + w, e.y1 - h } });
        return;
    case 7:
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
            if (t > 0 && text.Aktiv && !text.Text[0].isEmpty())
                points.push_back({ text.X1, text.Y1 });
        }
        gripsAt(out, points);
        return;
    }
    default:
        // Not built yet: the further grips that black boxes, rails, ducts and dimensions take
        // from their texts and following entries come with those objects; they show their
        // insertion point only, like every other kind.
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
    gripsAt(out, bitmap_grip_points(i));
}
