// PrinterOutput: the primitives drawn with a painter on the printer's page.
#include "render/printer_output.h"

#include "render/font_metrics.h"
#include "render/transforms.h"

#include <QPainter>
#include <QPen>
#include <cmath>

PrinterOutput::PrinterOutput(QPainter& painter)
    : m_painter(painter)
{
    setPenWidth(1);
}

void PrinterOutput::setPenWidth(int width)
{
    QPen pen(Qt::black);
    pen.setWidth(width > 0 ? width : 1);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
}

// Lines and pixels come in the page's own orientation; on a sheet of the other orientation
// they are turned a quarter, as the texts and pictures are.
void PrinterOutput::line(int x1, int y1, int x2, int y2)
{
    rotate_printer_points(x1, y1, x2, y2);
    m_painter.drawLine(x1, y1, x2, y2);
}

void PrinterOutput::pixel(int x, int y)
{
    rotate_printer_points(x, y, x, y);
    m_painter.drawPoint(x, y);
}

void PrinterOutput::fillPixel(int x, int y)
{
    rotate_printer_points(x, y, x, y);
    m_painter.drawPoint(x, y);
}

void PrinterOutput::image(const QRect& target, const QImage& picture)
{
    m_painter.drawImage(target, picture);
}

void PrinterOutput::text(int x, int y, int rotation, const QString& line, const QFont& font)
{
    // Below a point on the sheet a text is a smudge (the miniatures of a table of pages): left
    // out, as the PDF export leaves it out.
    const int dpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 0;
    if (dpi > 0 && std::lround(font.pixelSize() * 72.0 / dpi) <= 1)
        return;
    // The painter's own font is compared, not a copy kept here: a painter begun again on another
    // device (the next page's image) starts with the default font.
    if (m_painter.font() != font)
        m_painter.setFont(font);
    draw_text_cell(m_painter, x, y, rotation, line);
}
