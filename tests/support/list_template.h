// A list template for the tests whose list pages page their rows into sheets: a drawing header
// of a library in a slot, made for one list type.
#pragma once

#include "formats/library_fixture.h"
#include "model/bib_id.h"

// A new library in `slot` (unless `newLibrary` is false) with a template of `listType` holding
// `rowsPerSheet` rows a sheet and, when `firstSheetRows` is above 0, a first sheet of its own
// with that many rows; gives the template's bibID.
inline qint32 makeListTemplate(
    int slot, qint32 listType, qint32 rowsPerSheet, qint32 firstSheetRows = 0, bool newLibrary = true)
{
    if (newLibrary)
        makeLibrary(slot);
    constexpr qint32 kDrawingHeader = 198;
    symbolBib_v200 header = newHeader(kDrawingHeader, QStringLiteral("List %1").arg(listType));
    header.info_symID = listType;
    // info_groupAntal as stored, element 0 unused: rows per sheet in 2, the first-sheet flag in
    // 10 and its rows in 12.
    header.info_groupAntal[2] = rowsPerSheet;
    if (firstSheetRows > 0) {
        header.info_groupAntal[10] = 1;
        header.info_groupAntal[12] = firstSheetRows;
    }
    return bibID_make(slot, addObject(slot, header));
}
