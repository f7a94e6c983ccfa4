// Moving the selection with the mouse or the keyboard: the move tool that a grip or an anchor
// point starts.
#pragma once

// Starts moving the selected objects, taken at e_gfx entry `grabbed`.
void start_move_selection(int grabbed, bool fromKeyboard);
