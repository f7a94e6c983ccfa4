// DIN rails, cable ducts and engravings pasted onto a layout page from a paste source (a copy
// buffer or a macro file): their preview at the open page's insertion counters and their store
// at the drop, each read from its copy records.
#pragma once

#include "model/copy_record.h"

#include <QPoint>
#include <vector>

// Appends the preview of the rail (210), duct (217) or engraving (253) whose run starts at
// `index` at the insertion counters, relative to the copy origin; library references of a
// macro file are to library slot `librarySlot` (0: whole references). False, nothing appended,
// when the run cannot be read, names no definition, or is of another kind.
bool read_pastedLayoutObject(const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot);
// Stores that object on the open page at `drop` plus its place in the copy, with a new undo
// identity (a free engraving with its own engraving record). The row; 0 when nothing was stored.
int insert_pastedLayoutObject(
    const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot);
