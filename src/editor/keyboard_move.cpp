// The keyboard move of the cursor point over the grid and the grip points of the open page.
#include "editor/keyboard_move.h"

#include "editor/editor_services.h"
#include "editor/grips.h"
#include "model/editor_state.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"

namespace
{

bool insideX(int x)
{
    const RenderState& s = renderState();
    return x >= s.viewLeftX && x <= s.visibleRightX;
}

bool insideY(int y)
{
    const RenderState& s = renderState();
    return y >= s.viewTopY && y <= s.visibleBottomY;
}

// The first of the candidates that lies inside the view along its axis; the last one when none
// does (the cursor's own value, which the user could see before).
int firstInside(bool (*inside)(int), std::initializer_list<int> candidates)
{
    int last = 0;
    for (int c : candidates) {
        if (inside(c))
            return c;
        last = c;
    }
    return last;
}

} // namespace

void tangentBord_Move(int direction)
{
    if (!pageActive)
        return;
    const RenderState& view = renderState();
    if (!view.zoomReady || view.printingActive)
        return;
    const int step = qMax(view.gridStep, 1);
    const int startX = editorState().toolCursorPoint.x();
    const int startY = editorState().toolCursorPoint.y();
    int x = startX;
    int y = startY;
    // A step first puts an off-grid point (after a grip snap) on the grid, towards zero.
    if (direction >= 0 && direction <= 3 && step > 1) {
        x = x / step * step;
        y = y / step * step;
    }
    const int alignedX = x;
    const int alignedY = y;
    switch (direction) {
    case 0:
        y -= step;
        break;
    case 1:
        x += step;
        break;
    case 2:
        y += step;
        break;
    case 3:
        x -= step;
        break;
    case 10:
    case 12:
        y = next_gripPoint(direction, y);
        break;
    case 11:
    case 13:
        x = next_gripPoint(direction, x);
        break;
    default:
        return;
    }
    // A coordinate that would leave the view goes back to its grid-aligned value, and when the
    // alignment itself left the view (a coordinate the move did not touch) to where it was.
    x = firstInside(insideX, { x, alignedX, startX });
    y = firstInside(insideY, { y, alignedY, startY });
    // The status bar shows the tool's distance at the new point, as after a mouse move.
    const QString distance = move_cursor_to_point(x, y);
    if (!distance.isEmpty())
        statusPanels().setText(5, distance);
}
