// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
#include "ui/pages/page_commands.h"

#include "editor/editor_commands.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "ui/main_window_widget.h"
#include "ui/pages/drawing_area.h"
#include "ui/shell/main_window.h"

#include <QCursor>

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

void zoom_w()
{
    // Not built yet: the zoom-window tool comes with the page view and the drawing editor; no tool
    // is armed.
}

void zoom_in_step()
{
    zoom_in();
}

void zoom_out_step()
{
    zoom_out();
}

void mnu_origoSet()
{
    const pageSetting_Memory& page = doc().pageSetting;
    if (!renderState().zoomReady || doc().projectFolder.isEmpty()
        || (page.nuSidaTyp != 1 && page.nuSidaTyp != 2))
        return;
    auto* form = qobject_cast<TMain_form*>(mainWindowWidget());
    if (!form)
        return;
    const QPoint pixel = form->drawingArea()->mapFromGlobal(QCursor::pos());
    // Chosen from the ribbon or a menu the pointer is off the page: the pick tool takes the
    // next click on the page instead.
    if (!set_coordOrigin_at_pixel(pixel.x(), pixel.y()))
        menu_newGraphics(19);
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
