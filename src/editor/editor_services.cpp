// The editor state the shell touches, with the least behaviour until the drawing editor is
// built on it.
#include "editor/editor_services.h"

int toolMode = 0;
bool skipNextMouseDown = false;
bool mouseButtonDown = false;
bool editCable_nextFreePart = false;
QPoint toolCursorPoint(-1, -1);
QPoint previewPositionDrag(-1, -1);
QPoint previewPositionGeneral(-1, -1);
QPoint previewCursorPosition(-1, -1);

bool isDragPreviewToolMode(int mode)
{
    return mode == 215 || mode == 229 || mode == 241 || mode == 245 || mode == 246;
}

void move_cursor_to_point(int x, int y)
{
    toolCursorPoint = QPoint(x, y);
}
