// The screen back ends of the drawing primitives: the drawing surface's 32-bit bitmap, whose
// pixels the program sets itself (texts through a painter on it), and its canvas, drawn with
// the caller's pen and pen mode.
#pragma once

#include "render/device_output.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <memory>

class QPainter;

// Draws in one colour on a 32-bit image, clipped to it: vertical and horizontal lines as runs,
// any other line as a Bresenham line that includes its last pixel.
class ScreenOutput : public DeviceOutput
{
public:
    ScreenOutput(QImage& image, QRgb color);
    ~ScreenOutput() override;
    void setColor(QRgb color);

    void line(int x1, int y1, int x2, int y2) override;
    void pixel(int x, int y) override;
    void fillPixel(int x, int y) override;
    bool fillsStepAt(int x, int y) const override;
    void image(const QRect& target, const QImage& picture) override;
    void text(int x, int y, int rotation, const QString& line, const QFont& font) override;

private:
    bool contains(int x, int y) const;
    // Cuts the line to the image (with a small margin); false when none of it lies there.
    bool clipToImage(int& x1, int& y1, int& x2, int& y2) const;
    void horizontalRun(int x1, int x2, int y);
    void verticalRun(int x, int y1, int y2);

    QRgb* row(int y) const { return m_bits + qsizetype(y) * m_stride; }

    QImage& m_image; // for pictures, drawn with a painter
    QRgb m_color;
    // The image's pixels, taken once: QImage::scanLine checks for sharing on every call, which
    // cost more than setting the pixel. The image keeps its buffer while the output draws.
    QRgb* m_bits;
    qsizetype m_stride; // pixels per row
    int m_width;
    int m_height;
    // Texts and pictures are drawn by one painter kept open on the image while the output lives
    // (opening a painter per text would cost more than drawing it); its font changes only with
    // the size.
    QPainter& painter();
    std::unique_ptr<QPainter> m_painter;
    QFont m_textFont;
};

// Draws on the drawing surface's canvas with the painter's pen and composition mode: rubber
// bands use the not-xor mode (QPainter::RasterOp_NotSourceXorDestination), so drawing the same
// line twice restores the picture.
class CanvasOutput : public DeviceOutput
{
public:
    explicit CanvasOutput(QPainter& painter);

    void line(int x1, int y1, int x2, int y2) override;
    void pixel(int x, int y) override;
    void fillPixel(int x, int y) override;
    bool outlinesFilledShapes() const override { return true; }
    void image(const QRect& target, const QImage& picture) override;
    void text(int x, int y, int rotation, const QString& line, const QFont& font) override;

private:
    QPainter& m_painter;
};
