// The drawing editor's state that the shell reads and resets at start-up and on activation
// (its commands are in editor_commands.h). The tool modes themselves are the editor's.
#pragma once

#include "model/editor_state.h"

#include <QPoint>
#include <QString>

// The current tool of the drawing area; 0 = none.
// A double click was taken; the mouse-down that follows it is skipped.
// A mouse button is held on the drawing area.
// Cleared by the second start-up stage.
// The page point that move_cursor_to_point made current last.
// The remembered rubber-band preview positions (the DIN-rail and dimension drags, every other
// tool) and cursor position; -1, -1 when there is none.

// The tool modes whose rubber band is the DIN-rail and dimension drag.
bool isDragPreviewToolMode(int mode);

// Makes a page point the current point; the active tool's distance text at it (empty when the
// tool shows none or the point is the one shown last).
QString move_cursor_to_point(int x, int y);
