// Tests of the patterned lines, rectangles, dashed axis lines and line directions: golden
// pictures drawn on the screen bitmap.
#include "render/golden_image.h"
#include "render/line_primitives.h"
#include "render/output_modes.h"
#include "render/screen_output.h"
#include "render/transforms.h"

#include <gtest/gtest.h>

namespace
{

// Draws lines, rectangles and obrounds into small blank images through ScreenOutput and compares
// the pixels with pictures written as text, '#' for ink. The fixture puts the global render state
// into screen mode at a fixed zoom and fills a table of line patterns, which the tests pass to the
// drawing functions. A pattern is walked as dash, gap, second dash, gap, and its lengths are
// distances between pixel positions, so a dash of 3 inks 4 pixels. Line directions are checked as
// plain numbers, without a picture.
class LinePrimitivesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderState() = {};
        renderState().outputMode = outputMode_screen;
        // Library line types depend on this zoom: 30000 and 20000 world units become 3 and 2
        // pixels, which gives type 101 the same picture as type 1.
        renderState().zoomFactor = 10000;
        make_sincos_tables();
        tables.lineTypeDash1[1] = 3; // dash 3, gap 2
        tables.lineTypeGap[1] = 2;
        tables.lineTypeDash1[2] = 4; // dash 4, gap 2, dash 1
        tables.lineTypeGap[2] = 2;
        tables.lineTypeDash2[2] = 1;
        tables.lineTypeDash1[3] = -1; // dots of radius 1 every 4 pixels
        tables.lineTypeGap[3] = 4;
        tables.lineTypeDash1[4] = 3; // no gap and no second dash: nothing
        tables.lineTypeDash1[5] = -1; // negative gaps cancel the second dash: never advances
        tables.lineTypeGap[5] = -1;
        // One round advances by gap, second dash and gap: -1 + 2 - 1 = 0. A walk without a check
        // for this would loop forever.
        tables.lineTypeDash2[5] = 2;
        tables.symbibLineTypes[1][1] = { 30000, 20000, 0 }; // library 1, type 1: world units
    }
    void TearDown() override { renderState() = {}; }

    // Each test gets a fixture object of its own, so changes a test makes to the tables do not
    // reach the next one.
    LineTypeTables tables;
};

// Type 1 on a line from 0 to 11 inks 0 to 3, 5 to 8 and 10 to 11, the last dash cut by the end.
// Lengths are measured along the line: on the slope to (8, 4), about 8.94 long, the second dash
// starts 5 along at (4.47, 2.24), pixel (4, 2).
TEST_F(LinePrimitivesTest, PatternedLinesDrawTheirDashesGapsAndDots)
{
    struct Case {
        const char* name;
        // Small codes index the pattern tables directly. From 101 on the hundreds name the library
        // and the rest its type, so 101 reads symbibLineTypes[1][1] and 1101 asks for library 11.
        int lineType;
        int x1, y1, x2, y2;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        { "solid", 0, 0, 0, 5, 0, { "######" } },
        { "dash and gap, last dash cut at the end", 1, 0, 0, 11, 0, { "####.####.##" } },
        { "drawn right to left as left to right", 1, 11, 0, 0, 0, { "####.####.##" } },
        { "two dashes, ending in a gap", 2, 0, 0, 14, 0, { "#####.##.#####." } },
        { "short dash with the default 5 and 2, vertical", lineType_shortDash, 0, 9, 0, 0,
            { "#", "#", "#", "#", "#", "#", ".", "#", "#", "#" } },
        { "dots", 3, 0, 1, 10, 1, { "#...#...#..", "##.###.###.", "#...#...#.." } },
        { "sloped", 1, 0, 0, 8, 4, { "##.......", "..##.....", "....#....", ".....##..", ".......#." } },
        { "library line type", 101, 0, 0, 11, 0, { "####.####.##" } },
        { "unknown code is solid", 55, 0, 0, 5, 0, { "######" } },
        { "library beyond the ten slots is solid", 1101, 0, 0, 5, 0, { "######" } },
        { "first dash without gap or second dash draws nothing", 4, 0, 0, 5, 0, { "......" } },
        { "a pattern that never advances is solid", 5, 0, 0, 5, 0, { "######" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture sets the image size, so ink beyond its edge goes unseen, as the left pixel
        // of the first dot, centred at x = 0 with radius 1.
        QImage image = blankImage(static_cast<int>(c.picture[0].size()), static_cast<int>(c.picture.size()));
        ScreenOutput out(image, kGoldenInk);
        draw_patterned_line(out, c.x1, c.y1, c.x2, c.y2, c.lineType, tables);
        EXPECT_EQ(pictureOf(image), c.picture);
    }
}

// A side from 0 to 5 inks 0 to 3 with its first dash, and the next would only begin at its end
// point. So (5, 0) gets its ink from the right side and (0, 5) from the bottom one, while no side
// starts at (5, 5) and that corner stays blank.
TEST_F(LinePrimitivesTest, RectanglesSolidAndPatterned)
{
    struct Case {
        const char* name;
        int lineType;
        std::vector<std::string> picture;
    };
    // Each patterned side runs from its smaller coordinate, so the gaps gather at the right
    // and the bottom.
    const Case cases[] = {
        { "solid", 0, { "######", "#....#", "#....#", "#....#", "#....#", "######" } },
        { "dash and gap", 1, { "####.#", "#....#", "#....#", "#....#", "......", "####.." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blankImage(6, 6);
        ScreenOutput out(image, kGoldenInk);
        draw_rect(out, 0, 0, 5, 5, c.lineType, tables);
        EXPECT_EQ(pictureOf(image), c.picture);
    }
}

// Here dash and gap count pixels: 3 and 2 give three inked and two blank, unlike the patterned
// lines. The walk also keeps the given direction: from 9 to 0 it inks 9 to 7 and 4 to 2.
TEST_F(LinePrimitivesTest, DashedAxisLines)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        bool startWithDash;
        int dash, gap;
        std::string row;
    };
    const Case cases[] = {
        { "starting with a dash", 0, 0, 9, 0, true, 3, 2, "###..###.." },
        { "starting with a gap", 0, 0, 9, 0, false, 3, 2, "..###..###" },
        { "walked from the right", 9, 0, 0, 0, true, 3, 2, "..###..###" },
        { "sloped lines draw nothing", 0, 0, 9, 1, true, 3, 2, ".........." },
        { "a gap of 0 is solid", 0, 0, 9, 0, true, 3, 0, "##########" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blankImage(10, 1);
        ScreenOutput out(image, kGoldenInk);
        draw_dashed_axis_line(out, c.x1, c.y1, c.x2, c.y2, c.startWithDash, c.dash, c.gap);
        EXPECT_EQ(pictureOf(image), std::vector<std::string> { c.row });
    }
}

// 1 is towards smaller x, 2 larger x, 3 larger y and 4 smaller y. Equal differences go to x, so
// (0, 0) to (3, 3) gives 2, and a line without length gives 0.
TEST(LineDirectionTest, TheLargerDifferenceDecides)
{
    struct Case {
        int x1, y1, x2, y2, direction;
    };
    const Case cases[] = { { 5, 0, 0, 0, 1 }, { 0, 0, 5, 0, 2 }, { 0, 0, 1, 5, 3 }, { 0, 5, 1, 0, 4 },
        { 0, 0, 3, 3, 2 }, { 3, 3, 3, 3, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(get_line_direction(c.x1, c.y1, c.x2, c.y2), c.direction)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

} // namespace

// A connection line: a 2-pixel stub, then an obround of radius 2 closed by half circles, with
// dashed sides (dash 1, gap 1) that start with a gap; turned to each direction of travel.
TEST_F(LinePrimitivesTest, ObroundLinesInEachDirection)
{
    tables.dashedLineDash = 1;
    tables.dashedLineGap = 1;
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        int width, height;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        { "towards larger x", 0, 2, 12, 2, 13, 5,
            { "....##.#.##..", "...#.......#.", "###.........#", "...#.......#.", "....##.#.##.." } },
        { "towards smaller x", 12, 2, 0, 2, 13, 5,
            { "..##.#.##....", ".#.......#...", "#.........###", ".#.......#...", "..##.#.##...." } },
        { "towards larger y", 2, 0, 2, 12, 5, 13,
            { "..#..", "..#..", "..#..", ".#.#.", "#...#", "#...#", ".....", "#...#", ".....", "#...#",
                "#...#", ".#.#.", "..#.." } },
        { "towards smaller y", 2, 12, 2, 0, 5, 13,
            { "..#..", ".#.#.", "#...#", "#...#", ".....", "#...#", ".....", "#...#", "#...#", ".#.#.",
                "..#..", "..#..", "..#.." } },
        { "a point draws nothing", 2, 2, 2, 2, 5, 5, { ".....", ".....", ".....", ".....", "....." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blankImage(c.width, c.height);
        ScreenOutput out(image, kGoldenInk);
        draw_obround_line(out, c.x1, c.y1, c.x2, c.y2, 2, 2, tables);
        EXPECT_EQ(pictureOf(image), c.picture);
    }
}
