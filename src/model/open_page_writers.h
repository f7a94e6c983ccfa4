// Writing the open page's graphic elements and texts back into the project store, and clearing
// their rows. The open page is the one whose pageSummary row is pageSetting.ref_nuSida.
#pragma once

#include <QtGlobal>

// Writes graphic element n of the open page into pageGrafik: appended when `row` is not a
// stored row (0 for a new element), else written into `row`; the element's FilID gets the
// row. False when n is not an element of the open page.
bool store_objektRecord(int n, int row);
// Marks a pageGrafik row inactive and keeps its other values. Row 0 (the header) and rows
// past the end are left alone.
void clear_pageGrafik_row(int row);

// Writes text object n of the open page into pageText and returns its row (0 when n is not a
// text object of the open page). `row` 0 stores a new text in the first inactive row, or
// appends it; an existing row keeps its own undo identity, whatever `undoID` says. `undoID`
// 0 hands out the next identity from row 0's counter. With `allSlots` the 16 text slots are
// written; otherwise the stored ones stay. The text object's slot 0 is then refreshed with the
// text of the slot in use.
int store_textRecord(int n, int row, qint32 undoID, bool allSlots);
// The undo identity of a new text or picture stored by other means (a paste): the next one of
// row 0's counter, which texts and pictures share and which it advances.
qint32 take_textUndoID();
// Overwrites a pageText row with the empty record. Row 0 (the header) and rows past the end
// are left alone.
void clear_pageText_row(int row);
