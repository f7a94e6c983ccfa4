// Filling a list page: the cells of its template repeated for each row of the sheet shown,
// carrying the row's texts, as text objects of the open page.
#pragma once

#include <QtGlobal>

// Fills the open list page of list type `listType` for `sheet` (from 1) and `sheet2` (the sheet
// within a supplier of the company lists). On failure (no rows per sheet, or the page's text
// objects full) error 23 is shown with the list's name and the sheet's page designation and
// `failed` is set. True when an engraving list's plate shows a placeholder for its definition.
// A list page file refused for its size leaves the page without rows and is named in a message.
bool fill_lista_page(qint32 listType, qint32 sheet, qint32 sheet2, bool checkMode, bool& failed);

// The filler of the revision list for the 0-based sheet index; false when the sheet cannot be
// filled.
bool fill_lista14_page(qint32 sheetIndex);
