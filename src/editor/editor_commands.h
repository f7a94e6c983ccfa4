// Drawing-editor commands of the main window: the clicks at the cursor point, editing the
// selection in turn and ending the tool; the tool setters, insert commands and keyboard move
// come with their own headers.
#pragma once

#include "editor/keyboard_move.h"
#include "editor/tool_setters.h"

#include <QString>
#include <QtGlobal>

// Edits the selected objects one after another; `forward` 1 in order, 0 in reverse.
void edit_selected_in_turn(int forward);
// Ends the current tool and the selection.
void cancel_tool();
