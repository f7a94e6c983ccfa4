// Building the border-zone pieces from the drawing header and appending or drawing them.
#include "render/border_zones.h"

#include "model/crossref_addresses.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/label_text.h"
#include "render/line_primitives.h"
#include "render/output_modes.h"
#include "render/transforms.h"

#include <algorithm>

namespace
{

constexpr int kMaxZones = 99;

// One axis of the zones: the borders at its two ends and the sheet's extent across them.
struct ZoneAxis {
    long double sheet; // headerX (columns) or headerY (rows)
    long double startBorder; // left (top) border width
    long double stopBorder; // right (bottom) border width
    long double startMargin; // 0 without margins
    long double stopMargin;
};

// Marks and labels of one axis: the divisions run along the axis, and on the start border
// (top or left) and the stop border (bottom or right) the marks run across the border.
void addAxis(std::vector<PageZoneItem>& items, const ZoneAxis& a, const ZoneAxis& across, int n,
    QString (*label)(qint32), long double s, bool vertical)
{
    if (n < 1)
        return;
    auto R = [s](long double v) { return round_half_even(v * s); };
    const long double w = (a.sheet - a.startBorder - a.stopBorder - a.stopMargin - a.startMargin) * s / n;
    const long double v0 = (a.startBorder + a.startMargin) * s;
    // The borders across the divisions: marks from b0 to b1, labels at bm.
    struct Border {
        bool present;
        int b0, b1, bm;
    };
    const int stopInner = R(across.sheet - across.stopMargin - across.stopBorder);
    const int stopOuter = R(across.sheet - across.stopMargin);
    // Bottom marks run from the inner frame out to the sheet edge, right marks from the sheet
    // edge in: the stored entries keep that direction.
    const Border borders[2] = {
        { across.startBorder > 0, R(across.startMargin), R(across.startMargin + across.startBorder),
            R(across.startBorder / 2 + across.startMargin) },
        { across.stopBorder > 0, vertical ? stopOuter : stopInner, vertical ? stopInner : stopOuter,
            R(across.sheet - across.stopMargin - across.stopBorder / 2) },
    };
    auto item = [vertical](PageZoneItem::Kind kind, int along1, int across1, int along2, int across2) {
        PageZoneItem it;
        it.kind = kind;
        it.x1 = vertical ? across1 : along1;
        it.y1 = vertical ? along1 : across1;
        it.x2 = vertical ? across2 : along2;
        it.y2 = vertical ? along2 : across2;
        return it;
    };
    for (int i = 0; i <= n; ++i) {
        const int v = round_half_even(v0 + i * w);
        for (const Border& b : borders) {
            if (!b.present)
                continue;
            items.push_back(item(PageZoneItem::Kind::Mark, v, b.b0, v, b.b1));
            if (i < n) {
                PageZoneItem text
                    = item(PageZoneItem::Kind::Label, round_half_even(v0 + (i + 0.5L) * w), b.bm, 0, 0);
                text.label = label(i);
                items.push_back(text);
            }
        }
    }
}

} // namespace

namespace
{

// The column and row axes of the open page's zones.
std::pair<ZoneAxis, ZoneAxis> zoneAxes()
{
    const pageSetting_Memory& p = doc().pageSetting;
    const bool m = p.marginUse;
    const ZoneAxis columns { (long double)p.headerX, (long double)p.ritningsHuvudX_start,
        (long double)p.ritningsHuvudX_stopp, m ? (long double)p.marginLef : 0,
        m ? (long double)p.marginRight : 0 };
    const ZoneAxis rows { (long double)p.headerY, (long double)p.ritningsHuvudY_start,
        (long double)p.ritningsHuvudY_stopp, m ? (long double)p.marginTop : 0,
        m ? (long double)p.marginBottom : 0 };
    return { columns, rows };
}

} // namespace

QRect sheet_frame_box()
{
    const auto [columns, rows] = zoneAxes();
    const long double s = renderState().layoutScale;
    auto R = [s](long double v) { return round_half_even(v * s); };
    const int left = R(columns.startMargin + columns.startBorder);
    const int top = R(rows.startMargin + rows.startBorder);
    return QRect(left, top, R(columns.sheet - columns.stopMargin - columns.stopBorder) - left,
        R(rows.sheet - rows.stopMargin - rows.stopBorder) - top);
}

std::vector<PageZoneItem> page_zone_items()
{
    const pageSetting_Memory& p = doc().pageSetting;
    const long double s = renderState().layoutScale;
    const auto [columns, rows] = zoneAxes();

    std::vector<PageZoneItem> items;
    // A header stores at most two digits of zones; a damaged count draws no more than that.
    addAxis(items, columns, rows, std::min(p.antalKolumnerX, kMaxZones), get_kolumnX_label, s, false);
    addAxis(items, rows, columns, std::min(p.antalKolumnerY, kMaxZones), get_kolumnY_label, s, true);

    const QRect box = sheet_frame_box();
    PageZoneItem frame;
    frame.kind = PageZoneItem::Kind::Frame;
    frame.x1 = box.x();
    frame.y1 = box.y();
    frame.x2 = box.x() + box.width();
    frame.y2 = box.y() + box.height();
    items.push_back(frame);
    return items;
}

namespace
{

void appendItem(const PageZoneItem& it, int textSize)
{
    if (it.kind == PageZoneItem::Kind::Label) {
        textRecord t;
        t.Aktiv = true;
        t.Lock = true;
        t.typ = 1;
        t.Size = textSize;
        t.Just = 5;
        t.Text[0] = it.label;
        t.X1 = it.x1;
        t.Y1 = it.y1;
        append_textRecord(t);
        return;
    }
    objektRecord o;
    o.aktiv = true;
    o.lock = true;
    o.typ = it.kind == PageZoneItem::Kind::Frame ? 1 : 2;
    o.x1 = it.x1;
    o.y1 = it.y1;
    o.x2 = it.x2;
    o.y2 = it.y2;
    append_objektRecord(o);
}

void drawItem(DeviceOutput& out, const PageZoneItem& it)
{
    const QPoint a = world_to_device_point(it.x1, it.y1);
    const QPoint b = world_to_device_point(it.x2, it.y2);
    switch (it.kind) {
    case PageZoneItem::Kind::Mark:
        draw_patterned_line(out, a.x(), a.y(), b.x(), b.y(), 0);
        break;
    case PageZoneItem::Kind::Frame:
        draw_rect(out, a.x(), a.y(), b.x(), b.y(), 0);
        break;
    case PageZoneItem::Kind::Label:
        // At the header font size as it is: this draws a header edited in a library.
        draw_label_text(out, it.label, it.x1, it.y1, doc().pageSetting.header_FontSize, 0, 5);
        break;
    }
}

} // namespace

void draw_page_zones(bool append, DeviceOutput* out)
{
    const std::vector<PageZoneItem> items = page_zone_items();
    const int textSize = round_half_even(doc().pageSetting.header_FontSize * renderState().layoutScale);
    for (const PageZoneItem& it : items) {
        if (append)
            appendItem(it, textSize);
        else if (out != nullptr)
            drawItem(*out, it);
    }
}
