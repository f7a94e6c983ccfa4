// The screen back ends: the bitmap's own runs and Bresenham lines, and the painter's canvas.
#include "render/screen_output.h"

#include "render/font_metrics.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

ScreenOutput::ScreenOutput(QImage& image, QRgb color)
    : m_image(image)
    , m_color(color)
    , m_bits(reinterpret_cast<QRgb*>(image.bits()))
    , m_stride(image.bytesPerLine() / qsizetype(sizeof(QRgb)))
    , m_width(image.width())
    , m_height(image.height())
{
}

ScreenOutput::~ScreenOutput() = default;

void ScreenOutput::setColor(QRgb color)
{
    m_color = color;
    if (m_painter)
        m_painter->setPen(QColor::fromRgb(m_color));
}

bool ScreenOutput::contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

void ScreenOutput::horizontalRun(int x1, int x2, int y)
{
    if (y < 0 || y >= m_height)
        return;
    const int from = std::max(std::min(x1, x2), 0);
    const int to = std::min(std::max(x1, x2), m_width - 1);
    if (from <= to)
        std::fill(row(y) + from, row(y) + to + 1, m_color);
}

void ScreenOutput::verticalRun(int x, int y1, int y2)
{
    if (x < 0 || x >= m_width)
        return;
    const int from = std::max(std::min(y1, y2), 0);
    const int to = std::min(std::max(y1, y2), m_height - 1);
    for (QRgb *p = row(from) + x, *end = row(to) + x; p <= end; p += m_stride)
        *p = m_color;
}

void ScreenOutput::line(int x1, int y1, int x2, int y2)
{
    if (x1 == x2) {
        verticalRun(x1, y1, y2);
        return;
    }
    if (y1 == y2) {
        horizontalRun(x1, x2, y1);
        return;
    }
    // Bresenham from the first point to the second, the last pixel included; pixels off the
    // image are skipped one by one so that the line keeps its shape at the edges.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        pixel(x, y);
        if (x == x2 && y == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void ScreenOutput::pixel(int x, int y)
{
    if (contains(x, y))
        row(y)[x] = m_color;
}

void ScreenOutput::fillPixel(int x, int y)
{
    pixel(x, y);
}

bool ScreenOutput::fillsStepAt(int x, int y) const
{
    return contains(x, y);
}

void ScreenOutput::image(const QRect& target, const QImage& picture)
{
    painter().drawImage(target, picture);
}

QPainter& ScreenOutput::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setPen(QColor::fromRgb(m_color));
    }
    return *m_painter;
}

void ScreenOutput::text(int x, int y, int rotation, const QString& line, const QFont& font)
{
    QPainter& p = painter();
    if (m_textFont != font) {
        m_textFont = font;
        p.setFont(font);
    }
    draw_text_cell(p, x, y, rotation, line);
}

CanvasOutput::CanvasOutput(QPainter& painter)
    : m_painter(painter)
{
}

void CanvasOutput::line(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}

void CanvasOutput::pixel(int x, int y)
{
    m_painter.drawPoint(x, y);
}

void CanvasOutput::fillPixel(int x, int y)
{
    m_painter.drawPoint(x, y);
}

void CanvasOutput::image(const QRect& target, const QImage& picture)
{
    m_painter.drawImage(target, picture);
}

void CanvasOutput::text(int x, int y, int rotation, const QString& line, const QFont& font)
{
    m_painter.save();
    m_painter.setFont(font);
    draw_text_cell(m_painter, x, y, rotation, line);
    m_painter.restore();
}
