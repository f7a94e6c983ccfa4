// The selection of the drawing area as the copy commands take it: its origin and the copy of
// its objects into a copy target.
#pragma once

#include "model/copy_buffer_a.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <optional>

// The value of both outputs of get_selection_origin when there is no object to take.
inline constexpr qint32 kNoSelectionOrigin = 2147483646;

// Which entries a copy or an origin takes: every selected object, or only the graphic object,
// text or picture with index `key` of the open page's arrays.
enum class SelectionScope { All = 0, Graphic = 1, Text = 2, Picture = 3 };

// Whether entry `index` of the array that `which` names takes part in a scope: it is active, and
// either the scope takes every selected entry (every entry with `all`) or it names this one, which
// is taken whether or not it is selected.
bool selection_entry_taken(
    bool aktiv, bool selekt, bool all, SelectionScope scope, SelectionScope which, int key, int index);

// The smallest x and y over the open page's active entries of the scope that are selected (or
// every active one when `all` is true), each kind by the points that bound it. Both are
// kNoSelectionOrigin when there is none. `mode` is a SelectionScope as an integer.
void get_selection_origin(qint32& x, qint32& y, bool all, int mode, int key);
// The same as a point; nothing when the scope holds no entry.
std::optional<QPoint> selection_origin(bool all, SelectionScope scope, int key);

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

// What take_selection did: nothing (no selection or no undo step), a copy alone, or a cut that
// removed only plain graphic elements (1, 2, 3, 5, 7, 8, 18: a redraw shows it) or also other
// kinds (the page must be reloaded).
enum class TakeResult { None, Taken, CutPlain, CutReload };

// copy_selection with cutting: with `cut` every taken object is also recorded in the page's undo
// list as deleted (undo kind 1003) and removed from the project, and the page is marked
// modified. Without `copy` nothing is written to a copy target and no undo step is opened: the
// caller opens and closes it (erase). Kinds that are never copied (marks, generated parts) are
// never cut either.
TakeResult take_selection(bool copy, bool cut, bool keepTarget, CopyDestination destination,
    const QString& fileTarget, SelectionScope scope = SelectionScope::All, int key = 0,
    bool absolute = false);
