// Cable ducts on layout pages: the outline, the size label and the hatch that leaves the
// label's box free.
#pragma once

#include <QRect>
#include <QString>

class DeviceOutput;

// The size label of a duct for label style `textAppearance` (1 is the project default):
// 2 "WxH: " prefix + width x height, 3 the prefix "WxHxL: " + width x height x length, 4 and 5
// the same without prefix; 0 or less no label. Sizes are world units, written in millimetres
// in their shortest decimal form.
QString kanal_label_text(int textAppearance, int width, int height, int length);

// The device box of the label: along the text the text width plus two text heights, across it
// two text heights, centred on the duct and lying along y for rotations 90 and 270, clipped to
// the duct's device rectangle `duct`. Both rectangles span their edges: right() and bottom()
// are the right and bottom edges.
QRect kanal_label_box(
    const QRect& duct, int rotation, int x1, int y1, int x2, int y2, long double textWidth, int textHeight);

// The duct from corner (x1, y1) to (x2, y2) (world units): its rectangle, its label when it
// fits and the hatch of `ductAppearance` (1 is the project default): 2 filled, 3 horizontal,
// 4 vertical, 5 crossed, 6 rising, 7 falling, every 2 mm; 5 to 7 also outline the label box.
void draw_kanal_outline(DeviceOutput& out, int rotation, int ductAppearance, int textAppearance, int x1,
    int y1, int x2, int y2, int height, int textHeight, int width, int length);
