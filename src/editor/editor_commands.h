// Drawing-editor commands of the main window: the clicks at the cursor point and ending the
// tool; the tool setters, insert commands and keyboard move come with their own headers.
#pragma once

#include "editor/keyboard_move.h"
#include "editor/tool_setters.h"

#include <QString>
#include <QtGlobal>

// Ends the current tool and the selection.
void cancel_tool();
