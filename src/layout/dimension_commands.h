// Creating and changing dimensions: the dimension tool, the record operations that the clicks,
// drags and popup commands complete with, and the popup commands with their undo steps.
#pragma once

#include "model/record_families_objects.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <functional>

// A dimension record as the editing reads it (arrow count and size preset held inside their
// arrays), and its write, which marks the page edited.
pageMattsattningTyp readDimension(int row);
void writeDimension(int row, const pageMattsattningTyp& d);
// After a change: a layout page is opened again, the dimensions of the library object open in
// the symbol editor are built again; elsewhere the page is redrawn.
void reopenOrRefresh();
// The reopen of the library object open in the symbol editor: with `dropChildren` the entries
// and texts built for every dimension are freed and all dimensions are built again, without it
// only the dimensions not built yet (a new one) are built. Then the tool ends, the drawing is
// redrawn and the library is marked changed.
void refresh_mattsattning_objects(bool dropChildren);
// One undo step around a change of the whole record of dimension `row`: before, the change,
// after; then, with `reopen`, the page is reopened. Nothing changes when no step can begin.
void changeWithUndo(int row, bool reopen, const std::function<void()>& change);

// Ends the current tool and arms the dimension tool (mode 220) with fresh settings.
void menu_newDimension();

// Copies a dimension's look, size, end lines, rotation, side and text height into the tool
// settings (manual texts also their position and justification).
void mattsattning_load_toolDefaults(int row);

// The first row from 1 that is not in use, 0 when every row is.
int next_free_pageMattsattning();

// Creates a dimension from two clicks: horizontal when it is wider than high. The row, or 0
// when the project's dimension table has no header row.
int create_mattsattning_from_points(qint32 x1, qint32 y1, qint32 x2, qint32 y2);

// Stores a pasted dimension (read from its copy records at the drop point) on the open page
// with a new undo identity, in the first free row or a new one; the row, or 0 when the
// project's dimension table has no header row.
int insert_pasted_mattsattning(pageMattsattningTyp dimension);

// Adds a further arrow (or chain segment) and writes the record; the new count, or 0 when the
// dimension has no room for another (100 arrows) or the row is not a dimension.
int mattsattning_add_pil(int row);
// Removes further arrow k (1-based) and writes the record.
void mattsattning_delete_pil(int row, int k);
// The distance arrow k shows.
qint32 mattsattning_get_pil_offset(bool horizontal, int row, int k);
bool mattsattning_get_pil_auto(int row, int k);
// Makes every text of the dimension automatic; true when one was manual. Writes only with
// `store`.
bool mattsattning_set_all_auto(bool store, int row);

// Completions of the handle drags for the main entry n (see the drag limits of EditorState).
int mattsattning_set_from_ends(int n, qint32 ax, qint32 ay, qint32 bx, qint32 by);
void mattsattning_set_mainText_position(int n, qint32 x, qint32 y);
void mattsattning_store_endlinjer(int n, qint32 a, qint32 b);

// A moved selection: the record follows its main entry n.
void store_moved_mattsattning(int n);
// Clears the record; the row stays, inactive.
void delete_mattsattning(int row);

// The dimension popup's commands on dimension `row` (pop5_7, pop5_8, pop5_9 with its arrow).
void pop5_7Click(int row);
void pop5_8Click(int row);
void popup_Pil_BortClick(int row, int arrow);
