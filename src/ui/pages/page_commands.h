// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
// The whole-page, last-view and origin-reset commands are the page view's own (zoom_e,
// zoom_last, mnu_origoReset); the rest are here.
#pragma once

#include "render/page_view.h"

#include <QString>
#include <QtGlobal>

// Opens the previous page.
void openLastPage();
// Opens the next page.
void openNextPage();
// Reopens the page opened before the current one.
void openlastOpenedPage();
// Starts a zoom window.
void zoom_w();
// Zooms in one step.
void zoom_in_step();
// Zooms out one step.
void zoom_out_step();
// Sets the coordinate origin at the grid point under the mouse; with the mouse off the drawing
// area (on the ribbon, say) the next click on the page sets it.
void mnu_origoSet();
// Creates a circuit page.
void mnu_newKrets();
// Creates a layout page.
void mnu_newLayout();
// Lets the user pick a page and opens it.
void sb_openSida();
// Shows the properties of the open page.
void sb_EgenskaperSida();
// Copies (into copy buffer A), cuts or erases page `row`, or with row 0 every page marked in
// the project tree; erasing asks first. The open page is reopened, or the view closed when it
// was erased.
void copy_erase_pages(int row, bool copy, bool erase);
// The same for the marked pages: copy (0), cut (1) or erase (2).
void copy_erase_pages(int mode);
// The page list editor, for all pages or from the selected page.
void editPages_dialog(bool fromSelection);
// The page properties dialog of `pageSummary` row `pageRow`; applies the result and reopens
// the page.
void edit_page_properties(int pageRow);
