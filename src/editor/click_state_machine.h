// The left click on the drawing area: a state machine over the tool mode that hit-tests and
// selects in mode 0, closes a selection window, collects the points of new objects and stores
// them as one undo step, zooms to a window and hands placing clicks over.
#pragma once

#include <functional>

// The message shown when a click would place an object on a point that is taken.
inline constexpr int kOccupiedPointError = 701;

// A left click: in modes 0 and -102 at the surface pixel editorState().cursorPixel, in every
// other mode at the snapped point editorState().toolCursorPoint. fromKeyboard (the click
// command) lets the grab test take unselected objects; shiftHeld adds to the selection.
void Tavla_Click_Enter(bool fromKeyboard, bool shiftHeld = false);

// The test that tells whether a placing click hits an object: find_object_at_point unless
// another one was put in (the tests put in their own page).
using ObjectAtPointTest = std::function<int(int x, int y, int kind)>;
ObjectAtPointTest& object_at_point_test();
