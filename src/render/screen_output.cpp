// The screen back ends: the bitmap's own runs and Bresenham lines, and the painter's canvas.
#include "render/screen_output.h"

#include "render/font_metrics.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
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
    // A line that leaves the image is cut to the image with a pixel to spare (a page zoomed far
    // in, or far-off coordinates, would otherwise be walked pixel by pixel); what stays inside
    // is drawn as before.
    if (!contains(x1, y1) || !contains(x2, y2)) {
        if (!clipToImage(x1, y1, x2, y2))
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

bool ScreenOutput::clipToImage(int& x1, int& y1, int& x2, int& y2) const
{
    // Liang-Barsky against the image widened by two pixels on each side.
    const double left = -2, top = -2, right = m_width + 1, bottom = m_height + 1;
    const double ax = x1, ay = y1, dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, ax - left) || !edge(dx, right - ax) || !edge(-dy, ay - top) || !edge(dy, bottom - ay))
        return false;
    const int nx1 = int(std::lround(ax + t0 * dx)), ny1 = int(std::lround(ay + t0 * dy));
    const int nx2 = int(std::lround(ax + t1 * dx)), ny2 = int(std::lround(ay + t1 * dy));
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    return true;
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
