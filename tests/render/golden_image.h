// Golden images of the render tests: a small picture given as rows of '#' (drawn) and '.'
// (background), and the comparison of a 32-bit image with it pixel for pixel.
#pragma once

#include <QImage>
#include <string>
#include <vector>

inline constexpr QRgb kGoldenBackground = 0xff000000;
inline constexpr QRgb kGoldenInk = 0xffffffff;

inline QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGoldenBackground);
    return image;
}

// The image as rows of '#' and '.'; any other colour shows as '?'.
inline std::vector<std::string> pictureOf(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            row += p == kGoldenInk ? '#' : (p == kGoldenBackground ? '.' : '?');
        }
        rows.push_back(row);
    }
    return rows;
}
