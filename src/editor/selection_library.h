// The one symbol library that the selected objects of the open page use: a macro file may draw
// on one library only, and its header names that library.
#pragma once

#include <QtGlobal>

// One merge step: a result of 0 becomes the slot, an equal slot keeps it, a different slot
// makes it -1, and -1 stays.
qint32 merge_library_index(qint32 result, qint32 slot);
// Merges the library slot of one library reference; a reference of 0 or less names no library
// object and is skipped.
qint32 merge_library_reference(qint32 result, qint32 bibID);
// The library slot (1 to 10) of every library reference of the active, selected objects of
// the open page; 0 when they hold none; -1 when they use more than one library.
qint32 selection_library_index();
