// Drawing-editor commands of the main window: the clicks at the cursor point and ending the
// tool; the tool setters, insert commands and keyboard move come with their own headers.
#pragma once

#include "editor/keyboard_move.h"
#include "editor/tool_setters.h"

#include <QString>
#include <QtGlobal>

// Ends the current tool and the selection.
void cancel_tool();

// Makes the paste tool current, the staged copies hanging at the pointer: no drop point yet and
// nothing of them drawn, so that the next point draws them, also the point the last preview was
// shown at (a duplicate puts the pointer on the object it copied, where the previous duplicate
// of it was shown).
void arm_paste_tool();
