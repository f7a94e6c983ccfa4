// The dialogs of the page commands: a new drawing page, the properties of a list page and the
// grid of a page. The page properties of a drawing page are edit_page_properties.
#pragma once

#include "session/page_properties.h"

// A new drawing page of type 1 (circuit), 2 (layout) or 3 (other drawing page); `fromTree`
// presets the designation of the project tree's selection, else that of the open page.
void new_page_dialog(int type, bool fromTree);
// Fills the dialog from page `row` (types 1 to 3); returns the fields as the dialog shows them.
NewEditPageFields fill_newEditPage_from_page(int row);
// The fields the dialog, filled from page `row` as `shown`, writes to the page now: what it
// holds, but a layout size the user left as it was shown keeps the size the page stores.
NewEditPageFields newEditPage_fields_to_store(int row, const NewEditPageFields& shown);
// The properties of list page `row` of list type `type`.
void lista_properties_dialog(int row, int type);
// The grid dialog of page `row`; on OK stores the grid, opens the page again where it was and
// updates the status bar.
void page_grid_dialog(int row);
// The grid dialog of the library object open in the symbol editor; on OK the object takes the
// grid and true is returned.
bool libObject_grid_dialog();
// Opens the open page again, its view kept where it was, redraws it and shows its grid in the
// status bar.
void reopen_page_keep_view();
