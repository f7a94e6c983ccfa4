// The component lists: the component list (list type 13), the spare-parts list (74) and the
// bill of materials by placement (75), built from the components of placed symbols and layout
// symbols; the texts their template cells show and their fillers.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

QString lista13_cellText(qint32 code, const type1300& row);
QString lista74_cellText(qint32 code, const type7400& row);
QString lista75_cellText(qint32 code, const type7500& row);

// The fillers for the 0-based sheet index; false when the sheet cannot be filled.
bool fill_lista13_page(qint32 sheetIndex);
bool fill_lista74_page(qint32 sheetIndex);
// Lists every row when the template has a placement cell (7504 to 7509), else only the head
// rows of the components.
bool fill_lista75_page(qint32 sheetIndex);

// Reads the rows of bill by placement page `pageRow` and puts them in order again by the page's
// sort keys, renumbering the positions; the caller saves them. False when the user cancelled.
bool resort_lista75(qint32 pageRow, bool showProgress);
