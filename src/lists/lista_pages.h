// The table of pages: one row per drawing page and per list sheet in the list page's scope, each
// with a snapshot of the page's drawing, and the filling of its sheets with a grid of cells that
// show the pages' miniatures and texts.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// The text that field code `code` of a table of pages template shows for `row`; empty for a code
// the list does not have. 7305 is the page's designation seen from the open list page.
QString lista73_cellText(qint32 code, const type7300& row);

// The snapshot file of table-of-pages page `pageRow`: named like its "B" list page file.
QString lista73_snapshot_file_name(qint32 pageRow);

// Sorts table-of-pages rows by the sort keys of page `pageRow`, stably: 1 to 3 the installation,
// location and function, 4 the page number and sheet, 5 and 6 the creation and change stamps,
// 7 the pages' order in the project tree.
void sort_lista73_rows(std::vector<type7300>& rows, qint32 pageRow);

// Sorts the rows of table-of-pages page `pageRow` again by its sort keys and writes them; each
// row keeps its miniature. False when the file could not be written.
bool resort_lista73(qint32 pageRow);

// Forgets the snapshot file kept for the sheets of a table of pages (tens of megabytes in a large
// project): for a project's close.
void forget_lista73_snapshots();

// Fills sheet `sheetIndex` (from 0) of the open table of pages: its rows in the template's grid of
// cells. False (error 23 follows) when the snapshot file is missing or unreadable or the template
// has no rows per sheet.
bool fill_lista73_page(qint32 sheetIndex);
