// Tests of the screen back ends: the bitmap's lines and pixels, pixel for pixel, and the
// canvas's not-xor pen.
#include "render/golden_image.h"
#include "render/screen_output.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// Each case draws one line on a fresh blank image and compares the whole picture, rows from top to
// bottom. Both ends are drawn: in the first case y is x * 2 / 5 rounded, so the six columns fall
// in pairs on rows 0, 1 and 2. In the steep case the halves at y 1 and y 3 round up, to x 1 and x
// 2. The far-off ends lie 4000000000 apart, which no 32-bit int holds.
TEST(ScreenOutputTest, LinesArePixelExactAndClipped)
{
    struct Case {
        const char* name;
        int w, h;
        int x1, y1, x2, y2;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        { "sloped, last pixel included", 6, 3, 0, 0, 5, 2, { "##....", "..##..", "....##" } },
        { "steep", 3, 5, 0, 0, 2, 4, { "#..", ".#.", ".#.", "..#", "..#" } },
        { "horizontal run clipped on the left", 4, 3, -2, 1, 3, 1, { "....", "####", "...." } },
        { "vertical run drawn upwards and clipped below", 3, 3, 1, 5, 1, 1, { "...", ".#.", ".#." } },
        { "sloped line leaving the image", 4, 4, -2, -2, 5, 5, { "#...", ".#..", "..#.", "...#" } },
        { "zero length", 3, 3, 1, 1, 1, 1, { "...", ".#.", "..." } },
        // Far-off ends (a circle of a huge radius) are cut to the image, not walked to.
        { "sloped line from far off", 4, 4, -2000000000, -2000000000, 2000000000, 2000000000,
            { "#...", ".#..", "..#.", "...#" } },
        { "sloped line passing by", 4, 4, -2000000000, 10, 10, 2000000000,
            { "....", "....", "....", "...." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blankImage(c.w, c.h);
        ScreenOutput out(image, kGoldenInk);
        out.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(pictureOf(image), c.picture);
    }
}

// The coordinates probe one step past an edge: x -1 and x 3 on a width of 3, y 2 on a height of 2.
// The picture shows that the skipped pixels do not wrap round into another row.
TEST(ScreenOutputTest, PixelsOffTheImageAreSkipped)
{
    QImage image = blankImage(3, 2);
    ScreenOutput out(image, kGoldenInk);
    out.pixel(-1, 0);
    out.pixel(3, 1);
    out.pixel(2, 0);
    out.fillPixel(0, 1);
    out.fillPixel(0, 2);
    EXPECT_EQ(pictureOf(image), (std::vector<std::string> { "..#", "#.." }));
    EXPECT_TRUE(out.fillsStepAt(2, 1));
    EXPECT_FALSE(out.fillsStepAt(3, 1));
    EXPECT_FALSE(out.fillsStepAt(0, -1));
}

// Not-xor with a source of 0 gives the complement of each bit, so 0x336699 becomes 0xcc9966 and a
// second pass brings it back. Both passes must use the same pen, mode and ends.
TEST(ScreenOutputTest, NotXorCanvasLineDrawnTwiceRestoresThePicture)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(0x33, 0x66, 0x99));
    const QImage before = image.copy();
    {
        // The painter lives in its own block so that painting has ended before the image is read.
        // A pen width of 0 is cosmetic, one pixel wide.
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, 0));
        CanvasOutput out(painter);
        out.line(1, 4, 6, 4);
    }
    // A black pen under not-xor inverts what lies under it.
    EXPECT_EQ(image.pixel(3, 4) & 0xffffff, 0xcc9966u);
    EXPECT_EQ(image.pixel(3, 2) & 0xffffff, 0x336699u);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, 0));
        CanvasOutput out(painter);
        out.line(1, 4, 6, 4);
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(image.pixel(x, y) & 0xffffff, before.pixel(x, y) & 0xffffff) << x << "," << y;
}

} // namespace
