// Reading a printer's capabilities through its page layout, and the paper scaling of the
// printer outputs.
#include "ui/print/printer_caps.h"

#include "model/project_document.h"
#include "render/output_modes.h"

#include <QPageLayout>
#include <QPrinter>
#include <utility>

PrinterCaps printer_caps(const QPrinter& printer)
{
    PrinterCaps caps;
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    caps.physicalWidth = full.width();
    caps.physicalHeight = full.height();
    caps.offsetX = paint.left();
    caps.offsetY = paint.top();
    caps.printableWidth = paint.width();
    caps.printableHeight = paint.height();
    caps.dpiX = dpi;
    caps.dpiY = dpi;
    return caps;
}

PaperInfo grafik_get_paperInfo_from_printer(const PrinterCaps& caps)
{
    PaperInfo info;
    if (caps.dpiX == 0 || caps.dpiY == 0)
        return info;
    const double mmX = 25.4 / caps.dpiX;
    const double mmY = 25.4 / caps.dpiY;
    if (caps.printableWidth - 1 > caps.printableHeight - 1) {
        info.width = caps.physicalWidth * mmX;
        info.height = caps.physicalHeight * mmY;
        info.offsetY = caps.offsetY * mmX;
        info.offsetX = caps.offsetX * mmY;
    } else {
        info.width = caps.physicalHeight * mmY;
        info.height = caps.physicalWidth * mmX;
        info.offsetY = caps.offsetY * mmY;
        info.offsetX = caps.offsetX * mmX;
    }
    return info;
}

void print_get_paperScaling_from_printer(const PrinterCaps& caps)
{
    RenderState& s = renderState();
    const pageSetting_Memory& page = doc().pageSetting;
    const long double pageW = page.ritningsHuvudX;
    const long double pageH = page.ritningsHuvudY;
    s.printMarginX = 0;
    s.printMarginY = 0;
    s.printCentreX = 0;
    s.printCentreY = 0;
    long double w = caps.printableWidth - 1;
    long double h = caps.printableHeight - 1;
    s.printSheetWidth = int(w);
    s.printSheetHeight = int(h);
    const bool turned = (w < h && pageW > pageH) || (w > h && pageW < pageH);
    s.printRotation = turned ? -90 : 0;

    // Margins in millimetres: the printer's unprintable edge, kept off a page that has margins.
    if (page.marginUse) {
        if (caps.dpiX != 0)
            s.printMarginX = caps.offsetX / (long double)caps.dpiX * 25.4L;
        if (caps.dpiY != 0)
            s.printMarginY = caps.offsetY / (long double)caps.dpiY * 25.4L;
    }
    s.printMarginX *= s.layoutScale;
    s.printMarginY *= s.layoutScale;
    const long double ax = pageW / 10000 - 2 * s.printMarginX;
    const long double ay = pageH / 10000 - 2 * s.printMarginY;
    if (turned)
        std::swap(w, h);
    if (w <= 0 || h <= 0 || ax <= 0 || ay <= 0)
        return;

    // Millimetres per printer pixel each way; the tighter one decides, and the page is centred
    // along the other side: the spare pixels are turned into millimetres at the scale the page
    // is printed with, so that half of them lie on either side.
    const long double sx = ax / w;
    const long double sy = ay / h;
    if (h < ay / sx) {
        s.printScale = sy;
        s.printCentreX = (w - ax / sy) * sy / 2 * 10000;
    } else {
        s.printScale = sx;
        s.printCentreY = (h - ay / sx) * sx / 2 * 10000;
    }
    s.printScale *= 10000;
    s.printMarginX *= 10000;
    s.printMarginY *= 10000;
}
