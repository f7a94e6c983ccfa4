// Copy buffer A: the copy records of the last library object copied, read back by its paste.
#pragma once

#include "model/copy_record.h"

#include <vector>

std::vector<copyRecord_Memory>& copyBufferA();
// Empties the buffer; false when it cannot be emptied.
bool clear_copyTarget();
// Writes record `index`, or appends it for -1 or an index at the end; false for an index
// beyond the end.
bool put_copyRecord_A(int index, const copyRecord_Memory& record);
// Record `index`; false when the index lies outside the buffer.
bool get_copyRecord_A(int index, copyRecord_Memory& record);
