// The selection of the drawing area as the copy commands take it: its origin and the copy of
// its objects into a copy target.
#pragma once

#include "model/copy_buffer_a.h"

#include <QString>
#include <QtGlobal>

// The value of both outputs of get_selection_origin when there is no object to take.
inline constexpr qint32 kNoSelectionOrigin = 2147483646;

// Which entries a copy or an origin takes: every selected object, or only the graphic object,
// text or picture with index `key` of the open page's arrays.
enum class SelectionScope { All = 0, Graphic = 1, Text = 2, Picture = 3 };

// The smallest x and y over the open page's active entries of the scope that are selected (or
// every active one when `all` is true), each kind by the points that bound it. Both are
// kNoSelectionOrigin when there is none. `mode` is a SelectionScope as an integer.
void get_selection_origin(qint32& x, qint32& y, bool all, int mode, int key);

// Copies the selected objects of the scope into copy buffer A or B or the file `fileTarget` as
// copy records, relative to the
// selection origin (absolute positions with `absolute`), graphic objects first, then texts, then
// pictures, each in index order; placed symbols are numbered 1, 2, 3 ... in that order. The
// destination becomes the current copy target. Without `keepTarget` the target is emptied and an
// undo step is opened (its number stamps the records) and closed again; with it, records are
// appended (behind a macro file's header). False, with nothing written, when nothing is selected,
// no undo step could be opened, the destination is the undo list, or the file cannot take the
// records (it is missing, of another kind, or cannot be replaced): a file gets all of them or
// none.
bool copy_selection(bool copy, bool keepTarget, CopyDestination destination, const QString& fileTarget,
    SelectionScope scope = SelectionScope::All, int key = 0, bool absolute = false);
