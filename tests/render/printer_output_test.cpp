// The printer's back end: texts on the sheet at the printer's resolution.
#include "render/font_metrics.h"
#include "render/output_modes.h"
#include "render/printer_output.h"
#include "support/font_metric_fixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

class PrinterOutputTest : public FontMetricFixture
{
protected:
    PrinterOutputTest()
        : FontMetricFixture(outputMode_printer)
    {
    }
};

// Whether a line drawn in a text font of `cellHeight` pixels leaves ink on a sheet of `dpi`.
bool inked(int dpi, int cellHeight)
{
    QImage sheet(400, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.setDotsPerMeterX(qRound(dpi / 0.0254));
    sheet.setDotsPerMeterY(qRound(dpi / 0.0254));
    {
        QPainter painter(&sheet);
        PrinterOutput out(painter);
        out.text(10, 10, 0, QStringLiteral("X1-K12"), textFont(cellHeight));
    }
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// A text that comes out below a point on the sheet (the page miniatures of a table of pages) is
// a smudge and left out, as the PDF export leaves it out; from a point and a half it is printed.
TEST_F(PrinterOutputTest, TextsBelowAPointOnTheSheetAreLeftOut)
{
    struct Case {
        const char* name;
        int dpi, cellHeight;
        bool printed;
    };
    const Case cases[] = {
        { "0.7 pt at 1200 dpi", 1200, 12, false },
        { "1.4 pt at 1200 dpi", 1200, 24, false },
        { "1.5 pt at 1200 dpi", 1200, 25, true },
        { "6 pt at 1200 dpi", 1200, 100, true },
        { "the same pixels at 300 dpi: 5.8 pt", 300, 24, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inked(c.dpi, c.cellHeight), c.printed);
    }
}

} // namespace
