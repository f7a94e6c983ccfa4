// The editor state the shell touches, with the least behaviour until the drawing editor is
// built on it.
#include "editor/editor_services.h"

bool isDragPreviewToolMode(int mode)
{
    return mode == 215 || mode == 229 || mode == 241 || mode == 245 || mode == 246;
}

void move_cursor_to_point(int x, int y)
{
    // Not built yet: the position display and the mouse pointer are moved by the drawing editor;
    // only the current point is remembered.
    editorState().toolCursorPoint = QPoint(x, y);
}
