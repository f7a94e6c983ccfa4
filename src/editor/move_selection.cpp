// The start of the selection move; the move itself comes with the move tool.
#include "editor/move_selection.h"

#include "model/editor_state.h"

#include <QtGlobal>

void start_move_selection(int grabbed, bool fromKeyboard)
{
    // Not built yet: marking the selected entries as moving, the rubber band and the keyboard
    // move come with the move tool; only the tool and the grabbed entry are set.
    Q_UNUSED(fromKeyboard);
    editorState().grabbedObject = grabbed;
    editorState().toolMode = 23;
}
