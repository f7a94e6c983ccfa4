// A watcher of the undo steps as they open and close. The test programs install one that checks
// that every row an edit changes while its step is open is recorded by an entry of that step;
// the program installs none.
#pragma once

class UndoStepWatcher
{
public:
    virtual ~UndoStepWatcher() = default;
    // A step opens (begin_undoStep), before the edit writes anything.
    virtual void stepOpened() = 0;
    // The step whose entries start at undo list row `first` closes: kept as the current step, or
    // refused or discarded (its entries are made inactive).
    virtual void stepClosed(int first, bool kept) = 0;
};

// Installs `watcher` (nullptr: none); the caller keeps it alive. Returns the previous one.
UndoStepWatcher* installUndoStepWatcher(UndoStepWatcher* watcher);
