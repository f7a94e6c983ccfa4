// The undo and redo commands of the main window as the editor refreshes them: captions on the
// ribbon and in the Edit menu, and their enabled states.
#pragma once

#include "editor/undo_steps.h"

class UndoCommandsUi final : public UndoCommandsView
{
public:
    void showUndoCommands(const UndoCommandsState& state) override;
};

// The program's one instance, installed by start-up.
UndoCommandsUi& undoCommandsUi();
