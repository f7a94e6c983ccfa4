// Tests of the dimension preview: arrows inside or outside by the measured length, the
// direction measured, the limits of the moving end, the text's place and justification.
#include "model/project_document.h"
#include "render/dimension_preview.h"
#include "render/output_modes.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

namespace
{

// Sets the arrow size that the expected coordinates build on. Lengths are in units of 1/10000 mm,
// so 100000 is 10 mm.
class DimensionPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderState() = {};
        doc().projectSetting = {};
        // Arrows 10 mm long and 4 mm wide.
        doc().projectSetting.pilStorlekX[0] = 100000;
        doc().projectSetting.pilStorlekY[0] = 40000;
    }
    void TearDown() override
    {
        renderState() = {};
        doc().projectSetting = {};
    }
};

// Each arrow is a pair of its tip and a second point, one arrow length along the line and one
// arrow width across it. Inside arrows shorten the line to their bases: for 310000 it runs from
// 100000 to 310000 - 100000 = 210000. Outside arrows point back in from beyond the ends, and the
// line keeps its full length.
TEST_F(DimensionPreviewTest, ArrowsLineAndEndLines)
{
    struct Case {
        const char* name;
        int kind, x1, y1, x2, y2;
        int upperLimit;
        const char* text;
        QPoint lineFrom, lineTo;
        std::vector<std::pair<QPoint, QPoint>> arrows;
        int rotation;
    };
    // Only the larger extent is measured, so the 1000 of sideways movement in the first case
    // leaves the line level at y 0. In the last case the end at 400000 is held one unit below the
    // limit of 320000, at 319999, which gives the text 31.9999.
    const Case cases[] = {
        { "25 mm with 10 mm arrows: outside", 220, 0, 0, 250000, 1000, 0, "25", { 0, 0 }, { 250000, 0 },
            { { { 0, 0 }, { -100000, 40000 } }, { { 250000, 0 }, { 350000, 40000 } } }, 0 },
        { "31 mm: inside, the line between their bases", 220, 0, 0, 310000, 0, 0, "31", { 100000, 0 },
            { 210000, 0 }, { { { 0, 0 }, { 100000, 40000 } }, { { 310000, 0 }, { 210000, 40000 } } }, 0 },
        { "drawn leftwards: the ends in order", 220, 310000, 0, 0, 0, 0, "31", { 100000, 0 }, { 210000, 0 },
            { { { 0, 0 }, { 100000, 40000 } }, { { 310000, 0 }, { 210000, 40000 } } }, 0 },
        { "taller than wide: vertical, text turned", 220, 0, 0, 1000, 310000, 0, "31", { 0, 100000 },
            { 0, 210000 }, { { { 0, 0 }, { 40000, 100000 } }, { { 0, 310000 }, { 40000, 210000 } } }, 90 },
        { "stretching keeps within the upper limit", 227, 0, 0, 400000, 0, 320000, "31.9999", { 100000, 0 },
            { 219999, 0 }, { { { 0, 0 }, { 100000, 40000 } }, { { 319999, 0 }, { 219999, 40000 } } }, 45 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DimensionTool tool;
        // The call writes the rotation back into the tool. Starting from 45 shows which kinds do
        // so: 220 replaces it with 0 or 90 to suit the direction, while 227 leaves it alone.
        tool.textRotation = 45;
        tool.upperLimit = c.upperLimit;
        const DimensionPreview p = dimension_preview_geometry(tool, c.kind, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(p.text, shown_decimals(QString::fromLatin1(c.text)));
        EXPECT_EQ(p.lineFrom, c.lineFrom);
        EXPECT_EQ(p.lineTo, c.lineTo);
        EXPECT_EQ(p.arrows, c.arrows);
        EXPECT_EQ(tool.textRotation, c.rotation);
        ASSERT_EQ(p.endLines.size(), 2u);
    }
}

TEST_F(DimensionPreviewTest, ArrowStylesChooseTheEnds)
{
    struct Case {
        int style;
        size_t arrows;
    };
    // Only the number of arrows is compared, so for styles 2 and 3 the test does not tell which
    // end carries the arrow. The 50 mm length leaves ample room for two arrows inside.
    const Case cases[] = { { 1, 2 }, { 2, 1 }, { 3, 1 }, { 4, 0 }, { 5, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        DimensionTool tool;
        tool.arrowStyle = c.style;
        EXPECT_EQ(dimension_preview_geometry(tool, 220, 0, 0, 500000, 0).arrows.size(), c.arrows);
    }
}

TEST_F(DimensionPreviewTest, ATextLongerThanTheLineStandsBeyondItsEnd)
{
    // Vertical, 2 mm long with arrows outside: the 2.5 mm turned text is longer than the line,
    // so it stands two arrow lengths past the end, offset to the side.
    DimensionTool tool;
    tool.textOffsetX = 5000;
    const DimensionPreview p = dimension_preview_geometry(tool, 220, 0, 0, 0, 20000);
    // Two arrow lengths past the end is 20000 + 2 * 100000 = 220000. The offset of 5000 goes to
    // negative x here and to positive x once textSide is set, and the justification changes from 8
    // to 2 with it.
    EXPECT_EQ(p.textAt, QPoint(-5000, 220000));
    EXPECT_EQ(p.textJust, 8);
    tool.textSide = true;
    const DimensionPreview side = dimension_preview_geometry(tool, 220, 0, 0, 0, 20000);
    EXPECT_EQ(side.textAt, QPoint(5000, 220000));
    EXPECT_EQ(side.textJust, 2);
}

TEST_F(DimensionPreviewTest, RotationToDirection)
{
    struct Case {
        bool horizontal, side;
        int rotation, just;
    };
    // Changing the side or turning the text by 180 degrees swaps 2 with 8 and 4 with 6, so the two
    // values add up to 10: horizontal at 0 degrees gives 2 on one side and 8 on the other. The
    // last case, 45 degrees, is not a quarter turn and gives 0.
    const Case cases[] = { { true, true, 0, 2 }, { true, true, 90, 6 }, { true, true, 180, 8 },
        { true, true, 270, 4 }, { true, false, 0, 8 }, { true, false, 90, 4 }, { true, false, 180, 2 },
        { true, false, 270, 6 }, { false, true, 0, 4 }, { false, false, 0, 6 }, { false, true, 90, 2 },
        { false, false, 90, 8 }, { false, true, 180, 6 }, { false, false, 180, 4 }, { false, true, 270, 8 },
        { false, false, 270, 2 }, { true, true, 45, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.side << c.rotation);
        EXPECT_EQ(rotation_to_direction(c.horizontal, c.side, c.rotation), c.just);
    }
}

} // namespace
