// The engraving list: the texts of its template cells.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// The text that field code `code` of an engraving list template shows for `row`; empty for a
// code the list does not have.
QString lista15_cellText(qint32 code, const type1500& row);

// Draws the plates of sheet `sheetIndex` (from 0) of the open engraving list from their
// definitions, with the template's cells placed in each plate's box. A plate whose definition is
// obsolete also gets a marker for the plate check. True when some plate's definition is missing,
// obsolete or empty, so that it shows a placeholder text. With `checkLogging` (the project check
// opens the page) a cell whose template text lacks its translation is logged.
bool fill_lista15_page(qint32 sheetIndex, bool checkLogging);

// The plate check after the open engraving list page was filled: asks, plate by plate, about
// each engraving whose definition the library has withdrawn, and deletes it or links it to the
// replacement by the answer. True when the project was changed, so the list must be generated
// again. In `checkMode` (the project check opens the page) it asks nothing and changes nothing:
// each such plate is logged (2122) at its place on the list page.
bool lista15_plate_check(bool checkMode = false);
