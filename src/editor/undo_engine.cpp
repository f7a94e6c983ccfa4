// The undo and redo engines.
#include "editor/undo_engine.h"

void undo_lastStep()
{
    // Not built yet: the undo engine that reverts the entries of the current step by undo kind
    // and object kind; nothing is taken back.
}

void redo_nextStep()
{
    // Not built yet: the redo engine that re-applies the entries of the next undone step;
    // nothing is re-applied.
}
