// Label measuring and drawing for the composed drawings, through the page texts' measuring and
// writers on every output (screen, printer, PDF, DXF) so that labels look like every other text.
#include "render/label_text.h"

#include "model/number_helpers.h"
#include "render/dxf_output.h"
#include "render/output_modes.h"
#include "render/pdf_output.h"
#include "render/text_drawing.h"

QString millimetre_text(long double worldLength)
{
    return shown_number_text(double(worldLength / 10000), 'g', 15);
}

long double label_text_width(const QString& text, int textHeight)
{
    return output_line_width(textHeight, text);
}

void draw_label_text(
    DeviceOutput& out, const QString& text, int x, int y, int textHeight, int rotation, int just)
{
    // PDF and DXF write texts through writers of their own, as the page's texts go out.
    switch (renderState().outputMode) {
    case outputMode_pdf:
    case outputMode_pdfLayout:
        static_cast<PdfOutput&>(out).text(textHeight, rotation, text, x, y, just);
        break;
    case outputMode_dxf:
        static_cast<DxfOutput&>(out).drawnText(x, y, textHeight, just, rotation, text);
        break;
    default:
        textObjekt(out, x, y, textHeight, rotation, text, just);
        break;
    }
}
