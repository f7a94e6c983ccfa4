// Label measuring and drawing for the composed drawings.
#include "render/label_text.h"

QString millimetre_text(long double worldLength)
{
    return QString::number(double(worldLength / 10000), 'g', 15);
}

long double label_text_width(const QString& text, int textHeight)
{
    // Not built yet: text measuring with the project font's metric table comes with the page
    // texts (in PDF output, on the PDF canvas); until then a label is measured as having no
    // width.
    (void)text;
    (void)textHeight;
    return 0;
}

void draw_label_text(
    DeviceOutput& out, const QString& text, int x, int y, int textHeight, int rotation, int just)
{
    // Not built yet: the text drawing of the page texts (the screen, the printers, PDF and DXF)
    // writes the label; until then labels leave their place empty.
    (void)out;
    (void)text;
    (void)x;
    (void)y;
    (void)textHeight;
    (void)rotation;
    (void)just;
}
