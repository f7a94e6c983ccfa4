// Label measuring and drawing for the composed drawings, through the page texts' measuring and
// drawing so that labels look like every other text.
#include "render/label_text.h"

#include "model/number_helpers.h"
#include "render/font_metrics.h"
#include "render/text_drawing.h"

QString millimetre_text(long double worldLength)
{
    return shown_number_text(double(worldLength / 10000), 'g', 15);
}

long double label_text_width(const QString& text, int textHeight)
{
    return textout_get_textWidth(textHeight, text);
}

void draw_label_text(
    DeviceOutput& out, const QString& text, int x, int y, int textHeight, int rotation, int just)
{
    textObjekt(out, x, y, textHeight, rotation, text, just);
}
