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
// obsolete or empty, so that it shows a placeholder text.
bool fill_lista15_page(qint32 sheetIndex);
