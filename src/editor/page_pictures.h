// Pictures placed on a page: storing a new or changed picture as a pageText row of typ 11,
// storing a moved one, and editing one through the picture dialog.
#pragma once

#include <QString>

// Stores the picture with corners (x1, yTop)-(xRight, yBottom) and file `fileName` into
// pageText row `row` (above 0: that row, keeping its undo id), else into the first free row or
// a new one. An undo id of 0 is drawn from row 0's counter, which then holds it. The row
// written, or 0 when `row` lies past the end of the table and nothing was written.
int store_bitmapObject(
    int row, int undoId, int x1, int yBottom, int xRight, int yTop, const QString& fileName);
// Writes picture i's corner back into its pageText row after a move.
void store_moved_bitmapObject(int i);
// Edits the picture stored in pageText row `row` with the picture dialog, as one undo step.
void edit_bitmapObject(int row);
