// The macro preview: the paste's staged entries measured, fitted and drawn as the placement
// preview draws them, with their texts and picture frames.
#include "editor/macro_preview.h"

#include "editor/paste_source.h"
#include "editor/tool_preview.h"
#include "model/open_page.h"
#include "model/project_document.h"

namespace
{

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// The extent of the staged entries: drawing elements and black boxes by their two points, arcs
// by their circle, connection anchors by their point, rail and duct outlines by their corners;
// texts by their box on circuit and layout pages.
PreviewExtent stagedExtent(const OpenPageState& p)
{
    PreviewExtent extent;
    for (int i = p.objektNasta; i < p.objektInserted; ++i) {
        if (!p.e_gfx.inRange(i))
            break;
        const objektRecord& e = p.e_gfx[i];
        const qint32 k = e.typ;
        if (k == 18)
            preview_extent(extent, 18, e.x1, e.y1, e.x3, e.y3);
        else if (inRange(k, 1, 5) || inRange(k, 7, 10) || k == 201 || inRange(k, 32, 51) || inRange(k, 211, 213)
            || k == 217)
            preview_extent(extent, k, e.x1, e.y1, e.x2, e.y2);
    }
    const qint32 pageType = doc().pageSetting.nuSidaTyp;
    if (pageType != 1 && pageType != 2)
        return extent;
    for (int i = p.textNasta; i < p.textInserted; ++i) {
        if (!p.e_txt.inRange(i))
            break;
        const textRecord& t = p.e_txt[i];
        if (t.typ == 0)
            continue;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        preview_text_box(t.X1, t.Y1, t.Rot, t.Just, t.Size, t.Text[0], x1, y1, x2, y2);
        preview_extent(extent, 1, x1, y1, x2, y2);
    }
    return extent;
}

} // namespace

bool preview_draw_macro(const PreviewCanvas& canvas, const QString& fileName, qint32 librarySlot)
{
    OpenPageState& p = doc().openPage;
    bool drawn = false;
    if (paste_read_objects(fileName, librarySlot)) {
        const PreviewExtent extent = stagedExtent(p);
        drawn = extent.touched;
        preview_draw_fitted(canvas, extent,
            [](DeviceOutput& out, int dx, int dy) { draw_placement_preview(out, QPoint(dx, dy)); });
    } else {
        preview_clear(canvas);
    }
    // The staged entries were the preview's only: the page goes on without them.
    p.objektInserted = p.objektNasta;
    p.textInserted = p.textNasta;
    p.bmpInserted = p.bmpNasta;
    return drawn;
}
