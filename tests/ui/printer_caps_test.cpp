// Tests of the printer's paper: the paper information shown in the print form and the scaling
// that fits the open page onto a sheet, turned when the sheet lies the other way, and centred.
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/transforms.h"
#include "ui/print/printer_caps.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace
{

constexpr int kA3Width = 4200000; // 420 mm in world units
constexpr int kA3Height = 2970000;

PrinterCaps sheet(int width, int height)
{
    PrinterCaps caps;
    caps.physicalWidth = width + 100;
    caps.physicalHeight = height + 100;
    caps.offsetX = 50;
    caps.offsetY = 50;
    caps.printableWidth = width;
    caps.printableHeight = height;
    caps.dpiX = 600;
    caps.dpiY = 600;
    return caps;
}

} // namespace

TEST(PrinterCapsTest, PageFillsTheSheetCentredAndTurnedWhenTheyLieDifferently)
{
    struct Case {
        const char* name;
        int sheetWidth, sheetHeight;
        int pageWidth, pageHeight;
        int rotation;
    };
    const Case cases[] = {
        { "landscape sheet, landscape page", 4000, 2800, kA3Width, kA3Height, 0 },
        { "landscape sheet, wide page", 4000, 2800, kA3Width, kA3Height / 2, 0 },
        { "landscape sheet, nearly square page", 4000, 2800, 3000000, 2900000, 0 },
        { "portrait sheet, landscape page", 2800, 4000, kA3Width, kA3Height, -90 },
        { "portrait sheet, portrait page", 2800, 4000, kA3Height, kA3Width, 0 },
        { "landscape sheet, portrait page", 4000, 2800, kA3Height, kA3Width, -90 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState() = {};
        doc().pageSetting.ritningsHuvudX = c.pageWidth;
        doc().pageSetting.ritningsHuvudY = c.pageHeight;
        doc().pageSetting.marginUse = false;
        print_get_paperScaling_from_printer(sheet(c.sheetWidth, c.sheetHeight));
        const RenderState& s = renderState();
        EXPECT_EQ(s.printRotation, c.rotation);
        renderState().outputMode = outputMode_printer;
        // The page's corners in printer pixels, before the turn: the sheet's sides exchange
        // when the page is turned onto it.
        const int w = (c.rotation == 0 ? c.sheetWidth : c.sheetHeight) - 1;
        const int h = (c.rotation == 0 ? c.sheetHeight : c.sheetWidth) - 1;
        const int left = world_to_device_x(0);
        const int right = world_to_device_x(c.pageWidth);
        const int top = world_to_device_y(0);
        const int bottom = world_to_device_y(c.pageHeight);
        // One side touches the sheet's edges, the other has equal space on both sides.
        EXPECT_TRUE((left == 0 && std::abs(right - w) <= 1) || (top == 0 && std::abs(bottom - h) <= 1));
        EXPECT_NEAR(left, w - right, 1);
        EXPECT_NEAR(top, h - bottom, 1);
    }
    renderState() = {};
}

TEST(PrinterCapsTest, PaperInformationInMillimetres)
{
    const PaperInfo landscape = grafik_get_paperInfo_from_printer(sheet(4000, 2800));
    EXPECT_NEAR(landscape.width, 4100 / 600.0 * 25.4, 0.01);
    EXPECT_NEAR(landscape.height, 2900 / 600.0 * 25.4, 0.01);
    EXPECT_NEAR(landscape.offsetX, 50 / 600.0 * 25.4, 0.01);
    // The long side is given first on a portrait sheet too.
    const PaperInfo portrait = grafik_get_paperInfo_from_printer(sheet(2800, 4000));
    EXPECT_NEAR(portrait.width, 4100 / 600.0 * 25.4, 0.01);
    EXPECT_NEAR(portrait.height, 2900 / 600.0 * 25.4, 0.01);
    PrinterCaps unusable = sheet(4000, 2800);
    unusable.dpiX = 0;
    EXPECT_EQ(grafik_get_paperInfo_from_printer(unusable).width, -1);
}

TEST(PrinterCapsTest, CapabilitiesOfAPdfPrinterMatchItsPaper)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const PrinterCaps caps = printer_caps(printer);
    ASSERT_GT(caps.dpiX, 0);
    EXPECT_NEAR(caps.physicalWidth / double(caps.dpiX) * 25.4, 210, 0.5);
    EXPECT_NEAR(caps.physicalHeight / double(caps.dpiY) * 25.4, 297, 0.5);
    EXPECT_LE(caps.printableWidth, caps.physicalWidth);
}
