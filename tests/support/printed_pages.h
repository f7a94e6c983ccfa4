// Test helpers that compare printouts as pictures: a page of a PDF rendered by pdftoppm, and the
// share of ink two pictures do not have in common.
#pragma once

#include "support/external_tools.h"

#include <QImage>
#include <QString>
#include <algorithm>

// Page `page` (from 1) of a PDF as a grey picture at `dpi`, written as `prefix`.pgm; null when
// pdftoppm is missing or fails.
inline QImage renderedPdfPage(const QString& pdf, int page, const QString& prefix, int dpi = 24)
{
    const QString n = QString::number(page);
    const ToolRun run = runTool(
        "pdftoppm", { "-r", QString::number(dpi), "-gray", "-singlefile", "-f", n, "-l", n, pdf, prefix });
    return run.ran && run.exitCode == 0 ? QImage(prefix + ".pgm").convertToFormat(QImage::Format_Grayscale8)
                                        : QImage();
}

// The share of one picture's ink that the other lacks within `reach` pixels, both ways.
inline double inkMismatch(const QImage& a, const QImage& b, int reach)
{
    const auto ink = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
    };
    const auto missing = [&](const QImage& from, const QImage& in) {
        int inked = 0;
        int lacking = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                if (!ink(from, x, y))
                    continue;
                ++inked;
                bool found = false;
                for (int dy = -reach; dy <= reach && !found; ++dy)
                    for (int dx = -reach; dx <= reach && !found; ++dx)
                        found = ink(in, x + dx, y + dy);
                lacking += found ? 0 : 1;
            }
        return inked == 0 ? 1.0 : double(lacking) / inked;
    };
    return std::max(missing(a, b), missing(b, a));
}
