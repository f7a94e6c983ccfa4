// Undo and redo of the element entries of the symbol editor (undo kinds 1100 to 1103, 2101 and
// 2102): they change the element arrays of the library object open in the editor directly, by
// the entry's index in them (`objektNr`).
#pragma once

#include <QtGlobal>
#include <cstddef>

// Whether an undo kind is one of the symbol editor's element entries.
bool is_element_undoKind(qint32 undoTyp);

// Applies the element entry at `row` (undo when `undo`, else redo) and gives the row after the
// records of its element: a connection point's second record, a text's description record and
// language records are read with it.
std::size_t undo_applyElementEntry(std::size_t row, bool undo);
