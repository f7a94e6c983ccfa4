// The drawing editor's state that the shell reads and resets at start-up and on activation
// (its commands are in editor_commands.h). The tool modes themselves are the editor's.
#pragma once

#include <QPoint>

// The current tool of the drawing area; 0 = none.
extern int toolMode;
// A double click was taken; the mouse-down that follows it is skipped.
extern bool skipNextMouseDown;
// A mouse button is held on the drawing area.
extern bool mouseButtonDown;
// Cleared by the second start-up stage.
extern bool editCable_nextFreePart;
// The page point that move_cursor_to_point made current last.
extern QPoint toolCursorPoint;
// The remembered rubber-band preview positions (the DIN-rail and dimension drags, every other
// tool) and cursor position; -1, -1 when there is none.
extern QPoint previewPositionDrag;
extern QPoint previewPositionGeneral;
extern QPoint previewCursorPosition;

// The tool modes whose rubber band is the DIN-rail and dimension drag.
bool isDragPreviewToolMode(int mode);

// Makes a page point the current point.
void move_cursor_to_point(int x, int y);
