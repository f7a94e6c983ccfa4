// The editor state the shell touches: which tools drag a preview, and moving the cursor point
// (position display, tool preview and the mouse pointer) to a page point.
#include "editor/editor_services.h"

#include "editor/editor_windows.h"
#include "editor/tool_preview.h"

bool isDragPreviewToolMode(int mode)
{
    return mode == 215 || mode == 229 || mode == 241 || mode == 245 || mode == 246;
}

QString move_cursor_to_point(int x, int y)
{
    editorState().toolCursorPoint = QPoint(x, y);
    // The position display and the current tool's preview follow the point, then the pointer is
    // put on it (mouse moves pause briefly so that the pointer's own move is not taken as the
    // user's).
    QString distance = tavla_mouseMove_position(x, y);
    if (EditorWindows* windows = editorWindows())
        windows->putPointerAt(x, y);
    return distance;
}
