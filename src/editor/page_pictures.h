// Pictures placed on a page: storing a new or changed picture as a pageText row of typ 11,
// storing a moved one, and editing one through the picture dialog.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// Stores the picture with corners (x1, yTop)-(xRight, yBottom) and file `fileName` into
// pageText row `row` (above 0: that row, keeping its undo id), else into the first free row or
// a new one. An undo id of 0 is drawn from row 0's counter, which then holds it. The row
// written, or 0 when `row` lies past the end of the table and nothing was written.
int store_bitmapObject(
    int row, int undoId, int x1, int yBottom, int xRight, int yTop, const QString& fileName);
// Writes picture i's corner back into its pageText row after a move.
void store_moved_bitmapObject(int i);
// Edits the picture stored in pageText row `row` with the picture dialog, as one undo step
// (the row before and after, 1002 and 2002); the page is reopened after OK, redrawn after cancel.
void edit_bitmapObject(int row);

// The picture dialog's data: the project's picture folder and the chosen file name.
struct TeditBitmapModel {
    QString folder; // with a trailing "/"
    // In: the file to preselect; out: the chosen file's name without its folder; emptied by cancel.
    QString bitmap_selected;
    int helpContext = 410;

    // The picture files (JPEG, PNG, BMP) of the folder, sorted by name.
    QStringList files() const;
    // The file selected when the dialog shows: bitmap_selected when the folder holds it, else
    // the first file; empty for an empty folder.
    QString preselected(const QStringList& files) const;
    // Whether `path` is a picture file of the folder: the page keeps only the file's name and
    // draws it from the folder, so a file anywhere else would leave an empty frame (or draw
    // another file of the same name).
    bool holds(const QString& path) const;
    // OK with `path` selected: false when nothing is selected or the file is no picture file of
    // the folder, else bitmap_selected becomes the file name without its folder.
    bool accept(const QString& path);
};
// The dialog's one model, its folder set to the open project's picture folder.
TeditBitmapModel& editBitmap();

// Tool mode 11 on a project page: two clicks give the picture's corners, the picture dialog
// gives its file, one undo step stores it; a stretched picture (grabbedObject, its e_bmp
// index) keeps its file and gets the new rectangle.
void click_picture_tool(const QPoint& click);
