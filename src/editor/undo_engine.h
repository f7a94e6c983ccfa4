// The undo and redo engines: they walk the undo steps of the undo list and apply them to the
// open page.
#pragma once

// Takes the current undo step back and makes the next lower step current.
void undo_lastStep();
// Re-applies the next undone step.
void redo_nextStep();
