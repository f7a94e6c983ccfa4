// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
// Entry points that the page subsystem fills in; until then they do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Opens the previous page.
void openLastPage();
// Opens the next page.
void openNextPage();
// Reopens the page opened before the current one.
void openlastOpenedPage();
// Zooms to the extents of the page.
void zoom_e();
// Starts a zoom window.
void zoom_w();
// Zooms in one step.
void zoom_in_step();
// Zooms out one step.
void zoom_out_step();
// Goes back to the previous view.
void zoom_last();
// Sets the coordinate origin.
void mnu_origoSet();
// Resets the coordinate origin.
void mnu_origoReset();
// Creates a circuit page.
void mnu_newKrets();
// Creates a layout page.
void mnu_newLayout();
// Lets the user pick a page and opens it.
void sb_openSida();
// Shows the properties of the open page.
void sb_EgenskaperSida();
// Copies (0), cuts (1) or erases (2) the pages selected in the project tree.
void copy_erase_pages(int mode);
// The page list editor, for all pages or from the selected page.
void editPages_dialog(bool fromSelection);
// The page properties dialog of `pageSummary` row `pageRow`; applies the result and reopens
// the page.
void edit_page_properties(int pageRow);
