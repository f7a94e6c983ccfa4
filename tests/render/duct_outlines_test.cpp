// Tests of cable duct outlines: the size label per label style and golden images of the outline
// with its hatch around the label box.
#include "model/project_document.h"
#include "render/duct_outlines.h"
#include "render/golden_image.h"
#include "render/output_modes.h"
#include "render/screen_output.h"
#include "render/transforms.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

namespace
{

using Picture = std::vector<std::string>;

class DuctLabelTest : public ShippedLanguage
{
protected:
    void TearDown() override
    {
        doc().projectSetting = {};
        ShippedLanguage::TearDown();
    }
};

TEST_F(DuctLabelTest, LabelPerStyle)
{
    // A duct 60 mm wide, 40 mm high and 2000 mm long; the project default is style 4.
    doc().projectSetting.kabelkanal_text = 4;
    struct Case {
        int style;
        int width;
        const char* label;
    };
    const Case cases[] = {
        { 0, 600000, "" },
        { -1, 600000, "" },
        { 1, 600000, "60x40" },
        { 2, 600000, "WxH: 60x40" },
        { 3, 600000, "WxHxL: 60x40x2000" },
        { 4, 600000, "60x40" },
        { 5, 600000, "60x40x2000" },
        { 4, 12345, "1.2345x40" },
        { 6, 600000, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(kanal_label_text(c.style, c.width, 400000, 20000000), shown_decimals(QString::fromLatin1(c.label)));
    }
}

class DuctOutlineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        make_sincos_tables();
        renderState() = {};
        renderState().outputMode = outputMode_screen;
        renderState().zoomFactor = 10000; // one pixel per millimetre
        doc().projectSetting = {};
    }
    void TearDown() override
    {
        renderState() = {};
        doc().projectSetting = {};
    }

    // A duct of 12 x 8 mm with label text 2 mm high: its label box of 4 x 4 pixels in the
    // middle leaves 3 x 3 pixels free.
    Picture drawDuct(int ductAppearance, int rotation = 0)
    {
        QImage image = blankImage(14, 10);
        ScreenOutput out(image, kGoldenInk);
        draw_kanal_outline(
            out, rotation, ductAppearance, 0, 10000, 10000, 130000, 90000, 80000, 20000, 120000, 0);
        return pictureOf(image);
    }
};

TEST_F(DuctOutlineTest, OutlineAndHatchLeaveTheLabelBoxFree)
{
    doc().projectSetting.kabelkanal_utseende = 3;
    struct Case {
        const char* name;
        int appearance;
        Picture picture;
    };
    const Case cases[] = {
        { "outline only", 0,
            { "..............", ".#############", ".#...........#", ".#...........#", ".#...........#",
                ".#...........#", ".#...........#", ".#...........#", ".#...........#", ".#############" } },
        { "horizontal hatch every 2 mm, the project default", 1,
            { "..............", ".#############", ".#...........#", ".#####...#####", ".#...........#",
                ".#####...#####", ".#...........#", ".#####...#####", ".#...........#", ".#############" } },
        { "rising hatch every 2 mm with the label box outlined", 6,
            { "..............", ".#############", ".##.#.#.#.#.##", ".#.#.#####.#.#", ".##.##...##.##",
                ".#.#.#...#.#.#", ".##.##...##.##", ".#.#.#####.#.#", ".##.#.#.#.#.##", ".#############" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawDuct(c.appearance), c.picture);
    }
}

} // namespace
