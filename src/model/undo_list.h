// The undo list: the copy records of the open page's undo steps, kept in memory for the
// program's run. Row 0, once the list has been reset, is the header of the steps.
#pragma once

#include "model/copy_record.h"

#include <vector>

std::vector<copyRecord_Memory>& undoList();
// Empties the list and gives it a fresh header: a reset record whose `typ` is the project id
// while undo runs per page, else 0.
void reset_undoList();
int undoRecordCount();
// Row `index`; false, with `record` untouched, when the row does not exist.
bool get_undoRecord(int index, copyRecord_Memory& record);
// -1 appends a row, an existing row is overwritten; any other index writes nothing (false).
bool put_undoRecord(int index, const copyRecord_Memory& record);
