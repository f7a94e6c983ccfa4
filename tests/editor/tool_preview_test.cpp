// Tests of the drawing area's mouse move: grid and grip snapping, the dimension arrow's drag
// limits and the distance texts of the drawing tools.
#include "editor/tool_preview.h"
#include "editor_page.h"
#include "render/status_panels.h"

#include <algorithm>

namespace
{

class ToolPreviewTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().pageSetting.ritningsHuvudX = 1000000;
        doc().pageSetting.ritningsHuvudY = 1000000;
        RenderState& r = renderState();
        r.viewRightX = r.visibleRightX = 1000000;
        r.viewBottomY = r.visibleBottomY = 1000000;
    }
};

TEST_F(ToolPreviewTest, PointsSnapToTheGridOrWithCtrlToTheNearestGripPerAxis)
{
    struct Case {
        const char* name;
        int gridStep;
        std::vector<QPoint> grips;
        bool ctrl;
        QPoint pixel;
        QPoint expected;
    };
    const Case cases[] = {
        { "grid off: every world unit", 1, {}, false, { 12, 34 }, { 12000, 34000 } },
        { "grid of 5000", 5000, {}, false, { 12, 34 }, { 10000, 35000 } },
        { "ctrl without grips falls back to the grid", 5000, {}, true, { 12, 34 }, { 10000, 35000 } },
        { "ctrl takes x and y from different grips", 5000, { { 11500, 90000 }, { 70000, 33300 } }, true,
            { 12, 34 }, { 11500, 33300 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().gridStep = c.gridStep;
        editorState().gripX.clear();
        editorState().gripY.clear();
        for (const QPoint& g : c.grips) {
            editorState().gripX.push_back(g.x());
            editorState().gripY.push_back(g.y());
        }
        EXPECT_EQ(snapped_point_at_pixel(c.pixel.x(), c.pixel.y(), c.ctrl), c.expected);
    }
}

TEST_F(ToolPreviewTest, ADimensionArrowStopsOneUnitInsideItsLimits)
{
    struct Case {
        const char* name;
        int value, current, low, high;
        int expected;
    };
    const Case cases[] = {
        { "inside", 500, 300, 100, 900, 500 },
        { "onto the low limit", 100, 300, 100, 900, 101 },
        { "past the high limit", 950, 300, 100, 900, 899 },
        // Limits that leave no place between them keep the arrow where it is.
        { "limits one apart", 500, 300, 100, 101, 300 },
        { "equal limits", 50, 300, 100, 100, 300 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clamp_to_drag_limits(c.value, c.current, c.low, c.high), c.expected);
    }
}

TEST_F(ToolPreviewTest, DistanceTextsOfTheDrawingTools)
{
    projectUnitText = QStringLiteral("mm");
    struct Case {
        const char* name;
        int mode;
        QPoint start;
        QPoint point;
        QString text;
    };
    const Case cases[] = {
        { "line", 2, { 10000, 10000 }, { 40000, 5000 }, QStringLiteral("dX: 3 mm  dY: -0.5 mm") },
        { "rectangle", 1, { 0, 0 }, { 25000, 12000 }, QStringLiteral("dX: 2.5 mm  dY: 1.2 mm") },
        { "no first point yet", 2, { -1, -1 }, { 40000, 5000 }, QString() },
        { "selection", 0, { 0, 0 }, { 40000, 5000 }, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editorState().toolMode = c.mode;
        editorState().dragStart = c.start;
        editorState().dragPoint = c.point;
        EXPECT_EQ(get_tool_distance_text(), c.text);
    }
    projectUnitText = QStringLiteral("?");
}

} // namespace
