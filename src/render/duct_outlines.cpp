// The cable duct outline with its label and hatch.
#include "render/duct_outlines.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/device_output.h"
#include "render/label_text.h"
#include "render/line_primitives.h"
#include "render/output_modes.h"
#include "render/shape_primitives.h"
#include "render/transforms.h"

#include <algorithm>

namespace
{

// Language texts of the label prefixes.
constexpr int kDuctPrefixWidthHeight = 1614;
constexpr int kDuctPrefixWidthHeightLength = 1615;

} // namespace

// Styles 2 to 5 choose whether the prefix and the length are written. An empty string stands for
// no label, and draw_kanal_outline tests for it before measuring or writing the text.
QString kanal_label_text(int textAppearance, int width, int height, int length)
{
    // Replaced once only: a project setting that is itself 1 reaches the default case and gives no
    // label.
    if (textAppearance == 1)
        textAppearance = doc().projectSetting.kabelkanal_text;
    const QString wh = millimetre_text(width) + QLatin1Char('x') + millimetre_text(height);
    const QString whl = wh + QLatin1Char('x') + millimetre_text(length);
    const int language = programSettings().languageIndex;
    switch (textAppearance) {
    case 2:
        return lang_get_text(kDuctPrefixWidthHeight, language) + QLatin1Char(' ') + wh;
    case 3:
        return lang_get_text(kDuctPrefixWidthHeightLength, language) + QLatin1Char(' ') + whl;
    case 4:
        return wh;
    case 5:
        return whl;
    default:
        return QString();
    }
}

// Sizes are worked out in world units, turned into device lengths, then swapped for text running
// along y. textWidth must already be measured at the layout scale, while textHeight comes unscaled
// and is scaled here.
QRect kanal_label_box(
    const QRect& duct, int rotation, int x1, int y1, int x2, int y2, long double textWidth, int textHeight)
{
    const long double s = renderState().layoutScale;
    const int twoHeights = round_half_even(2 * textHeight * s);
    const int along = world_to_device_length(textWidth + twoHeights);
    const int across = world_to_device_length(twoHeights);
    // Halves of the centre are rounded towards zero, as integer division does.
    const QPoint c = world_to_device_point((x1 + x2) / 2, (y1 + y2) / 2);
    const bool alongY = rotation == 90 || rotation == 270;
    const int w = alongY ? across : along;
    const int h = alongY ? along : across;
    // Edges, as the hatches take their window: the window's inside is left free.
    const int left = std::max(c.x() - w / 2, duct.left());
    const int top = std::max(c.y() - h / 2, duct.top());
    // The far edge is the unclipped near edge plus the full size, so an odd size keeps its last
    // pixel: centre 100 and w 7 give edges 97 and 104. Clipping one edge therefore never shifts
    // the opposite one.
    const int right = std::min(c.x() - w / 2 + w, duct.right());
    const int bottom = std::min(c.y() - h / 2 + h, duct.bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void draw_kanal_outline(DeviceOutput& out, int rotation, int ductAppearance, int textAppearance, int x1,
    int y1, int x2, int y2, int height, int textHeight, int width, int length)
{
    // 1. The rectangle between the ordered device corners.
    const QPoint a = world_to_device_point(x1, y1);
    const QPoint b = world_to_device_point(x2, y2);
    // The world corners may come in any order, so minimum and maximum are taken after conversion;
    // the clipping in kanal_label_box relies on left and top being the smaller edges.
    const QRect duct(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    draw_rect(out, duct.left(), duct.top(), duct.right(), duct.bottom(), 0);

    // 2., 3. The label and its box.
    const long double s = renderState().layoutScale;
    const int labelHeight = round_half_even(textHeight * s);
    const QString label = kanal_label_text(textAppearance, width, height, length);
    const long double textWidth = label.isEmpty() ? 0 : label_text_width(label, labelHeight);
    const QRect box = kanal_label_box(duct, rotation, x1, y1, x2, y2, textWidth, textHeight);

    // 4. Written only when the duct holds the text along and across it.
    const bool alongY = rotation == 90 || rotation == 270;
    // Edge differences, not QRect::width(), which counts both edge pixels: left 10 and right 110
    // give 100 here but 101 there.
    const int ductWidth = duct.right() - duct.left();
    const int ductHeight = duct.bottom() - duct.top();
    const int ductAlong = alongY ? ductHeight : ductWidth;
    const int ductAcross = alongY ? ductWidth : ductHeight;
    // Only the bare text must fit, not its box with the margins: a text 80 by 20 is written in a
    // duct 90 by 25, although its box of 120 by 40 is clipped to the duct.
    if (!label.isEmpty() && ductAlong >= world_to_device_length(textWidth)
        && ductAcross >= world_to_device_length(labelHeight))
        draw_label_text(out, label, (x1 + x2) / 2, (y1 + y2) / 2, labelHeight, rotation, 5);

    // 5. The hatch around the label box.
    if (ductAppearance == 1)
        ductAppearance = doc().projectSetting.kabelkanal_utseende;
    // The step follows the layout scale as the label height does: at scale 0.5 it is 10000 world
    // units before conversion.
    const int spacing = world_to_device_length(20000 * s);
    const int l = duct.left(), t = duct.top(), r = duct.right(), bt = duct.bottom();
    const int gl = box.left(), gt = box.top(), gr = box.right(), gb = box.bottom();
    switch (ductAppearance) {
    case 2:
        fill_rect_except(out, l, t, r, bt, gl, gt, gr, gb);
        break;
    case 3:
        hatch_horizontal_except(out, l, t, r, bt, gl, gt, gr, gb, spacing);
        break;
    case 4:
        hatch_vertical_except(out, l, t, r, bt, gl, gt, gr, gb, spacing);
        break;
    case 5:
        hatch_rising_except(out, l, t, r, bt, gl, gt, gr, gb, spacing);
        hatch_falling_except(out, l, t, r, bt, gl, gt, gr, gb, spacing);
        draw_rect(out, gl, gt, gr, gb, 0);
        break;
    case 6:
        hatch_rising_except(out, l, t, r, bt, gl, gt, gr, gb, spacing);
        draw_rect(out, gl, gt, gr, gb, 0);
        break;
    case 7:
        hatch_falling_except(out, l, t, r, bt, gl, gt, gr, gb, spacing);
        draw_rect(out, gl, gt, gr, gb, 0);
        break;
    // Zero, negative and unlisted styles, and a project setting of 1, leave the duct with its
    // outline and label only.
    default:
        break;
    }
}
