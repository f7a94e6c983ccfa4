// The IO list (list type 18), the cable duct list (19) and the DIN rail list (70): their
// generators' cell texts and fillers.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

QString lista18_cellText(qint32 code, const type1800& row);
QString lista19_cellText(qint32 code, const type1900& row);
QString lista70_cellText(qint32 code, const type7000& row);

// The fillers for the 0-based sheet index; false when the sheet cannot be filled.
bool fill_lista18_page(qint32 sheetIndex);
bool fill_lista19_page(qint32 sheetIndex);
bool fill_lista70_page(qint32 sheetIndex);
