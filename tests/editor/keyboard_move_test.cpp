// Tests of the keyboard move of the cursor point: grid steps with their alignment, jumps to the
// next grip coordinate, and coordinates that would leave the view.
#include "editor/editor_windows.h"
#include "editor/keyboard_move.h"
#include "editor_page.h"
#include "editor/tool_preview.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"

namespace
{

// Remembers where the pointer was put.
class PointerRecorder : public EditorWindows
{
public:
    qint32 pickLibraryObject(int, qint32, qint32) override { return 0; }
    int pickConnectionType(int) override { return 0; }
    void putPointerAt(int x, int y) override { pointer = QPoint(x, y); }
    QPoint pointer { -1, -1 };
};

// A view from (0, 0) to (1000, 800) with a grid of 10 and the cursor at (100, 100).
class KeyboardMoveTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        pageActive = true;
        RenderState& s = renderState();
        s.zoomReady = true;
        s.viewLeftX = 0;
        s.viewTopY = 0;
        s.visibleRightX = 1000;
        s.visibleBottomY = 800;
        s.gridStep = 10;
        editorState().toolCursorPoint = QPoint(100, 100);
        installEditorWindows(&pointer);
    }
    void TearDown() override
    {
        installEditorWindows(nullptr);
        pageActive = false;
        EditorPageTest::TearDown();
    }
    static QPoint cursor() { return editorState().toolCursorPoint; }
    PointerRecorder pointer;
};

TEST_F(KeyboardMoveTest, StepsAlignToTheGridAndJumpsStopAtGripCoordinates)
{
    editorState().gripX = { 40, 130, 500 };
    editorState().gripY = { 60, 90, 300 };
    struct Case {
        const char* name;
        QPoint start;
        int gridStep;
        int direction;
        QPoint expected;
    };
    const Case cases[] = {
        { "up one step", { 100, 100 }, 10, 0, { 100, 90 } },
        { "right one step", { 100, 100 }, 10, 1, { 110, 100 } },
        { "down one step", { 100, 100 }, 10, 2, { 100, 110 } },
        { "left one step", { 100, 100 }, 10, 3, { 90, 100 } },
        { "grid off: one world unit", { 103, 107 }, 1, 1, { 104, 107 } },
        { "off the grid: aligned towards zero, then moved", { 107, 104 }, 10, 1, { 110, 100 } },
        { "off the grid, stepping back", { 107, 104 }, 10, 3, { 90, 100 } },
        { "jump up to the next grip y", { 100, 100 }, 10, 10, { 100, 90 } },
        { "jump down", { 100, 100 }, 10, 12, { 100, 300 } },
        { "jump right", { 100, 100 }, 10, 11, { 130, 100 } },
        { "jump left", { 100, 100 }, 10, 13, { 40, 100 } },
        { "a jump keeps an off-grid point", { 107, 104 }, 10, 11, { 130, 104 } },
        { "no grip beyond: unchanged", { 600, 100 }, 10, 11, { 600, 100 } },
        { "a step out of the view keeps the coordinate", { 1000, 100 }, 10, 1, { 1000, 100 } },
        { "a step above the top keeps the coordinate", { 100, 0 }, 10, 0, { 100, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().gridStep = c.gridStep;
        editorState().toolCursorPoint = c.start;
        tangentBord_Move(c.direction);
        EXPECT_EQ(cursor(), c.expected);
        EXPECT_EQ(pointer.pointer, c.expected);
    }
}

TEST_F(KeyboardMoveTest, TheUnmovedCoordinateKeepsItsValueWhenAlignmentLeavesTheView)
{
    // The view starts at x 1005: aligning x 1007 to the grid gives 1000, outside it. Moving down
    // must leave x where it was, not put it at 0 or anywhere else.
    renderState().viewLeftX = 1005;
    renderState().visibleRightX = 2000;
    editorState().toolCursorPoint = QPoint(1007, 104);
    tangentBord_Move(2);
    EXPECT_EQ(cursor(), QPoint(1007, 110));
}

// A tool that shows a distance shows it at the point the key moved to, as after a mouse move.
TEST_F(KeyboardMoveTest, TheStatusBarShowsTheToolsDistanceAtTheNewPoint)
{
    editorState().toolMode = 1;
    editorState().dragStart = QPoint(100, 100);
    editorState().dragPoint = QPoint(100, 100);
    statusPanels().setText(5, QStringLiteral("stale"));
    tangentBord_Move(1);
    tangentBord_Move(2);
    EXPECT_EQ(editorState().dragPoint, QPoint(110, 110));
    EXPECT_EQ(statusPanels().text(5), get_tool_distance_text());
    EXPECT_TRUE(statusPanels().text(5).startsWith(QStringLiteral("dX: "))) << statusPanels().text(5).toStdString();
    editorState().toolMode = 0;
    statusPanels().setText(5, QString());
}

TEST_F(KeyboardMoveTest, NothingMovesWithoutAnOpenPageOrWhilePrinting)
{
    pageActive = false;
    tangentBord_Move(1);
    EXPECT_EQ(cursor(), QPoint(100, 100));
    pageActive = true;
    renderState().printingActive = true;
    tangentBord_Move(1);
    EXPECT_EQ(cursor(), QPoint(100, 100));
    EXPECT_EQ(pointer.pointer, QPoint(-1, -1));
}

} // namespace
