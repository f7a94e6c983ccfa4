// The cable core list (list type 11) and the cable list (12): the project's cables with their
// cable types and the ends of their placed cores, the cable list's sort and sheet layout, and
// the texts of their cells.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// Inserts the blank rows that the cable list template asks for into the main-form rows of page
// `pageRow` (a blank row between cables, a cable kept on one sheet), writes the list page file
// and stores the count. False when the file could not be written.
bool lista12_layout_sheets(qint32 pageRow);
bool sort_lista12_main(qint32 pageRow, bool showProgress);
bool sort_lista12_subtables(qint32 pageRow, bool showProgress);

// The texts that field code `code` of a cable core list or cable list template shows; empty for
// a code the row record does not have.
QString lista11_cellText(qint32 code, const type1100& row);
QString lista12_cellText(qint32 code, const type1200& row);
QString lista12a_cellText(qint32 code, const type1200a& row);
QString lista12b_cellText(qint32 code, const type1200b& row);

// The fillers of a cable core list and a cable list sheet (0-based).
bool fill_lista11_page(qint32 sheetIndex);
bool fill_lista12_page(qint32 sheetIndex);
