// Dimension preview geometry, worked out for a horizontal dimension; a vertical one exchanges
// the axes on the way in and out.
#include "render/dimension_preview.h"

#include "model/project_document.h"
#include "render/device_output.h"
#include "render/label_text.h"
#include "render/output_modes.h"
#include "render/shape_primitives.h"
#include "render/transforms.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// The exchange is its own inverse, so the same function takes points into the working axes and
// back out.
QPoint swapped(const QPoint& p)
{
    return QPoint(p.y(), p.x());
}

} // namespace

int rotation_to_direction(bool horizontal, bool side, int rotation)
{
    struct Row {
        int rotation, horizontalSide, horizontalOther, verticalSide, verticalOther;
    };
    // Each row gives the justification for both line directions and both sides. A horizontal line
    // with side set and rotation 90 gives 6, a vertical one gives 2.
    static constexpr Row rows[] = {
        { 0, 2, 8, 4, 6 },
        { 90, 6, 4, 2, 8 },
        { 180, 8, 2, 6, 4 },
        { 270, 4, 6, 8, 2 },
    };
    for (const Row& r : rows)
        if (r.rotation == rotation)
            return horizontal ? (side ? r.horizontalSide : r.horizontalOther)
                              : (side ? r.verticalSide : r.verticalOther);
    return 0;
}

DimensionPreview dimension_preview_geometry(DimensionTool& tool, int kind, int x1, int y1, int x2, int y2)
{
    const long double s = renderState().layoutScale;
    const projectSetting_Memory& project = doc().projectSetting;
    // An arrow size outside the project's table takes the nearest entry instead of reading past
    // its ends.
    const size_t sizeIndex = size_t(std::clamp(tool.arrowSize, 0, int(project.pilStorlekX.size()) - 1));
    const int arrowLength = round_half_even(project.pilStorlekX[sizeIndex] * s);
    const int arrowWidth = round_half_even(project.pilStorlekY[sizeIndex] * s);
    const int before = round_half_even(tool.endLineBefore * s);
    const int after = round_half_even(tool.endLineAfter * s);

    // 2. The direction it measures in; the rest is worked out along x.
    DimensionPreview p;
    // The comparison is strict, so a placed dimension with equal x and y distances counts as
    // vertical. Stretching is worked out along x whatever the distances.
    p.horizontal = kind == dimensionKind_stretching || std::abs(x2 - x1) > std::abs(y2 - y1);
    // Written back to the tool before anything reads the rotation, because the text's extent and
    // justification below depend on it.
    if (kind == dimensionKind_placing)
        tool.textRotation = p.horizontal ? 0 : 90;
    QPoint a(x1, y1), b(x2, y2);
    if (!p.horizontal) {
        a = swapped(a);
        b = swapped(b);
    }
    // 3. The moving end within the limits, then the ends in order.
    int from = a.x(), to = b.x();
    // A limit of 0 means none, and a limit itself is excluded: an upper limit of 5000 holds the
    // end at 4999. The limits apply to the working axis, so for a vertical dimension they are y
    // values. This must precede the swap, after which `to` may no longer be the moving end.
    if (tool.upperLimit != 0 && to >= tool.upperLimit)
        to = tool.upperLimit - 1;
    if (tool.lowerLimit != 0 && to <= tool.lowerLimit)
        to = tool.lowerLimit + 1;
    if (from > to)
        std::swap(from, to);
    // The first point alone fixes the line's position across; the second point's offset is
    // dropped, which keeps the line straight.
    const int y = a.y();

    // 4. The measured text and its extent along the line.
    p.text = millimetre_text(to - from);
    p.textHeight = tool.textHeight;
    p.textRotation = tool.textRotation;
    const bool textAlong = tool.textRotation == 0 || tool.textRotation == 180;
    const long double textExtent = textAlong ? label_text_width(p.text, tool.textHeight) : tool.textHeight;

    // 5. Arrows inside when they fit three times, else outside.
    const bool inside = to - from > 3 * arrowLength;
    const int step = inside ? arrowLength : -arrowLength;
    // Styles 1 and 5 give both arrows, 2 the start and 3 the end; other values give none. Start is
    // the end with the smaller coordinate, not necessarily the first point given.
    const bool startArrow = tool.arrowStyle == 1 || tool.arrowStyle == 2 || tool.arrowStyle == 5;
    const bool endArrow = tool.arrowStyle == 1 || tool.arrowStyle == 3 || tool.arrowStyle == 5;
    std::vector<std::pair<QPoint, QPoint>> arrows;
    if (startArrow)
        arrows.push_back({ QPoint(from, y), QPoint(from + step, y + arrowWidth) });
    if (endArrow)
        arrows.push_back({ QPoint(to, y), QPoint(to - step, y + arrowWidth) });
    QPoint lineFrom = inside ? QPoint(from + arrowLength, y) : QPoint(from, y);
    QPoint lineTo = inside ? QPoint(to - arrowLength, y) : QPoint(to, y);

    // 6. End lines across the line at both ends.
    std::vector<std::pair<QPoint, QPoint>> endLines { { QPoint(from, y - before), QPoint(from, y + after) },
        { QPoint(to, y - before), QPoint(to, y + after) } };

    // 7. The text: centred on the line when it is shorter than the line, else beyond the end
    //    with the justification moved one step away from it.
    QPoint textAt;
    if (tool.textAuto) {
        // The offset is applied across the line: that is y for a horizontal dimension, but x once
        // a vertical one is exchanged back.
        const int offset = p.horizontal ? tool.textOffsetY : tool.textOffsetX;
        const int across = tool.textSide ? y + offset : y - offset;
        p.textJust = rotation_to_direction(p.horizontal, tool.textSide, tool.textRotation);
        if (textExtent < to - from) {
            textAt = QPoint((from + to) / 2, across);
        } else {
            // Outside arrows already take up one length beyond the end, so the text starts two
            // lengths away. With the end at 10000 and arrows of 3000 that is 16000.
            textAt = QPoint(to + (inside ? arrowLength : 2 * arrowLength), across);
            // For a horizontal line with side set, rotation 0 goes from 2 to 1 and rotation 180
            // from 8 to 9. Quarter turns of 90 and 270 keep their value.
            if (tool.textRotation == 0)
                p.textJust -= 1;
            else if (tool.textRotation == 180)
                p.textJust += 1;
        }
    } else {
        // A position set by hand is in world axes, so it is exchanged here to come out unchanged
        // from the exchange at the end.
        textAt = p.horizontal ? tool.textPosition : swapped(tool.textPosition);
        p.textJust = tool.textJust;
    }

    auto out = [&p](const QPoint& q) { return p.horizontal ? q : swapped(q); };
    p.lineFrom = out(lineFrom);
    p.lineTo = out(lineTo);
    for (const auto& [tip, corner] : arrows)
        p.arrows.push_back({ out(tip), out(corner) });
    for (const auto& [e1, e2] : endLines)
        p.endLines.push_back({ out(e1), out(e2) });
    p.textAt = out(textAt);
    return p;
}

void draw_dimension_preview(DeviceOutput& out, DimensionTool& tool, int kind, int x1, int y1, int x2, int y2)
{
    // Drawing goes through the geometry each time, so it also updates the tool's text rotation
    // while placing.
    const DimensionPreview p = dimension_preview_geometry(tool, kind, x1, y1, x2, y2);
    auto line = [&out](const QPoint& a, const QPoint& b) {
        const QPoint da = world_to_device_point(a.x(), a.y());
        const QPoint db = world_to_device_point(b.x(), b.y());
        out.line(da.x(), da.y(), db.x(), db.y());
    };
    for (const auto& [tip, corner] : p.arrows) {
        const QPoint t = world_to_device_point(tip.x(), tip.y());
        const QPoint c = world_to_device_point(corner.x(), corner.y());
        draw_filled_arrowhead(out, t.x(), t.y(), c.x(), c.y());
    }
    for (const auto& [a, b] : p.endLines)
        line(a, b);
    line(p.lineFrom, p.lineTo);
    // The text position is passed in world units, unlike the arrowheads and lines, whose points
    // are converted to device units first.
    draw_label_text(out, p.text, p.textAt.x(), p.textAt.y(), p.textHeight, p.textRotation, p.textJust);
}
