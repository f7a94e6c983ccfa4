// The editor state of this run.
#include "model/editor_state.h"

EditorState& editorState()
{
    static EditorState state;
    return state;
}
