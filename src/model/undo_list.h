// The undo list: the copy records of the open page's undo steps, kept in memory for the
// program's run as the third of the copy-record tables (model/copy_buffer_a.h, which also
// reads and writes its rows with get_undoRecord and put_undoRecord). Row 0, once the list has
// been reset, is the header of the steps.
#pragma once

#include "model/copy_record.h"

#include <QString>
#include <vector>

std::vector<copyRecord_Memory>& undoList();
// Empties the list and gives it a fresh header: a reset record whose `typ` is the project id
// while undo runs per page, else 0.
void reset_undoList();
int undoRecordCount();

// Whose steps the undo list holds.
struct UndoListOwner {
    // The drawing page that used the shared list last; 0 for none.
    qint32 sharedUndoPage = 0;
    // With per-page undo: the file of the page whose steps the list holds; empty for none.
    QString pageUndoFile;
    // The step last committed on drawing page `analysisPage`, to which the analysis of the
    // page's reopen after it adds the wire names it renames; 0 once another step begins or
    // undo or redo runs.
    qint32 analysisStep = 0;
    qint32 analysisPage = 0;
};
UndoListOwner& undoListOwner();
// The document closes: the list is emptied and belongs to no page, so that no step of one
// document is ever undone or redone in the next, nor written into the old page's file.
void forget_undoList();
// Whether the steps of the list are those of what the drawing area shows: the library object
// of the symbol editor, or the drawing page whose steps the list holds. A list page, or
// another page than the list's, has no step to undo or redo there. A list that belongs to no
// page yet holds no page's steps.
bool undoList_serves_open_page();
