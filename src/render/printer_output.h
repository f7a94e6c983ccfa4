// The printer back end of the drawing primitives: lines, pixels, pictures and texts in printer
// pixels drawn through a painter on the printer's paint device (a QPrinter, or an image in
// tests), in black with the pen width of the print settings.
#pragma once

#include "render/device_output.h"

class QPainter;

class PrinterOutput : public DeviceOutput
{
public:
    explicit PrinterOutput(QPainter& painter);

    // The pen width in printer pixels; 0 and below draw 1 pixel wide.
    void setPenWidth(int width);

    void line(int x1, int y1, int x2, int y2) override;
    void pixel(int x, int y) override;
    void fillPixel(int x, int y) override;
    void image(const QRect& target, const QImage& picture) override;
    void text(int x, int y, int rotation, const QString& line, const QFont& font) override;

private:
    QPainter& m_painter;
};
