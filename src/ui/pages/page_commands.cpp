// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
#include "ui/pages/page_commands.h"

void openLastPage()
{
    // Not built yet: page navigation comes with the page view; no page is opened.
}

void openNextPage()
{
    // Not built yet: page navigation comes with the page view; no page is opened.
}

void openlastOpenedPage()
{
    // Not built yet: page navigation comes with the page view; no page is opened.
}

void zoom_e()
{
    // Not built yet: zooming comes with the page view; the view does not change.
}

void zoom_w()
{
    // Not built yet: the zoom-window tool comes with the page view and the drawing editor; no tool
    // is armed.
}

void zoom_in_step()
{
    // Not built yet: zooming comes with the page view; the view does not change.
}

void zoom_out_step()
{
    // Not built yet: zooming comes with the page view; the view does not change.
}

void zoom_last()
{
    // Not built yet: zooming comes with the page view; no view is remembered to go back to.
}

void mnu_origoSet()
{
    // Not built yet: the set-origin tool comes with the drawing editor; the origin stays where it
    // is.
}

void mnu_origoReset()
{
    // Not built yet: the coordinate origin comes with the page view; there is no origin to reset.
}

void mnu_newKrets()
{
    // Not built yet: the new-page dialog comes with the page commands; no circuit page is created.
}

void mnu_newLayout()
{
    // Not built yet: the new-page dialog comes with the page commands; no layout page is created.
}

void sb_openSida()
{
    // Not built yet: the page picker comes with the project tree and the page view; nothing is
    // opened.
}

void sb_EgenskaperSida()
{
    // Not built yet: the page and list properties dialogs come with the page commands; nothing is
    // shown.
}

void copy_erase_pages(int)
{
    // Not built yet: the selection of the project tree and the page copy come with the page
    // commands; no page is copied, cut or erased.
}

void editPages_dialog(bool)
{
    // Not built yet: the page list editor comes with the page commands; nothing is shown.
}

void edit_page_properties(int)
{
    // Not built yet: the page properties dialog comes with the page commands; the page is left as
    // it is.
}
