// Moving the selection with the mouse or the keyboard: the lift that the move command, a grip or
// an anchor point starts (the move tool, 23), and the drop that stores the moved objects.
#pragma once

#include "editor/selection_copy.h"

// Lifts the entries of the scope (the selected ones, or every active one with `all`) out of the
// page: they are marked as moving with their coordinates relative to the selection origin, which
// becomes the drag start, together with the generated parts, texts and pictures of the groups
// they own; then arms the move tool. False, with nothing changed, when the scope holds nothing.
bool start_move_scope(SelectionScope scope, int key, bool all);

// The end of every lift: redraws the page without the lifted entries, arms the move tool (23)
// with no drop point yet and puts the pointer on the move origin `o`.
void arm_move_tool(QPoint o);

// Starts moving the selected objects, taken at e_gfx entry `grabbed`.
void start_move_selection(int grabbed, bool fromKeyboard);

// The drop of the move tool at the drag point: every moving entry gets the drag point added back
// and its object is stored there, recorded as moved in one undo step; then the page is reloaded
// (or only redrawn when nothing but graphic elements and texts moved). Nothing happens without an
// undo list.
void drop_moved_selection();
