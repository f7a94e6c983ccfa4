// The border zones of a drawing page's frame: division marks and a label per zone between the
// sheet edge and the inner frame, along all four borders, and the inner frame itself. The
// geometry comes from the page's drawing header (pageSetting), scaled by the layout scale.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class DeviceOutput;

// One piece of the border zones in world units: a mark from (x1, y1) to (x2, y2), a label
// centred on (x1, y1), or the inner frame with corners (x1, y1) and (x2, y2).
struct PageZoneItem {
    enum class Kind { Mark, Label, Frame };
    Kind kind = Kind::Mark;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QString label;
};

// The inner frame of the open page's sheet in world units, inside its borders and margins: its
// corners are (x, y) and (x + width, y + height).
QRect sheet_frame_box();

// The pieces in drawing order: per column division the top mark, top label, bottom mark and
// bottom label; then per row division the left and then the right ones; the frame last.
std::vector<PageZoneItem> page_zone_items();

// With `append` (page open) the pieces become locked entries of the open page's arrays:
// marks lines (kind 2), the frame a rectangle (kind 1), labels texts of kind 1 centred at the
// scaled header font size. Without, they are drawn on `out` (a drawing header being edited).
void draw_page_zones(bool append, DeviceOutput* out = nullptr);
