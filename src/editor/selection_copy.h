// The selection of the drawing area as the copy commands take it: its origin and the copy of
// its objects into a copy target.
#pragma once

#include <QString>
#include <QtGlobal>

// The value of both outputs of get_selection_origin when there is no object to take.
inline constexpr qint32 kNoSelectionOrigin = 2147483646;

// The smallest x and y over the active graphic objects of the open page, only the selected ones
// when `all` is false. Both are kNoSelectionOrigin when there is none.
void get_selection_origin(qint32& x, qint32& y, bool all, int mode, int key);

// Where copy_selection writes: copy buffer A, copy buffer B, or the file `fileTarget`.
enum class CopyDestination { BufferA = 0, BufferB = 1, File = 2 };

// Copies (or cuts) the selected objects of the open page into the destination as copy records,
// relative to the selection origin; with `keepTarget` the target is not cleared first, and
// records go to the end of a file target.
bool copy_selection(bool copy, bool keepTarget, CopyDestination destination, const QString& fileTarget);
