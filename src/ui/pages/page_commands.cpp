// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
#include "ui/pages/page_commands.h"

#include "editor/editor_commands.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "session/page_properties.h"
#include "ui/main_window_widget.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/pages/page_dialogs.h"
#include "ui/projectsetup/designation_combos.h"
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
    new_page_dialog(1, false);
}

void mnu_newLayout()
{
    new_page_dialog(2, false);
}

void sb_openSida()
{
    // Not built yet: the page picker comes with the project tree and the page view; nothing is
    // opened.
}

void sb_EgenskaperSida()
{
    const pageSetting_Memory& page = doc().pageSetting;
    if (page.nuSidaTyp <= 0 || page.ref_nuSida <= 0)
        return;
    if (page.nuSidaTyp <= 9)
        edit_page_properties(page.ref_nuSida);
    else if (page.nuSidaTyp <= 19 || (page.nuSidaTyp >= 70 && page.nuSidaTyp <= 79))
        lista_properties_dialog(page.ref_nuSida, page.nuSidaTyp);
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

void edit_page_properties(int pageRow)
{
    const pageSummary old = get_pageSummary(pageRow);
    if (pageRow <= 0 || !old.aktiv)
        return;
    fill_newEditPage_from_page(pageRow);
    TnewEditPage& form = newEditPage();
    fill_instLocFunc_combos();
    form.helpContext = 250;
    form.filID_EDP = pageRow;
    form.FormShow();
    if (form.showCentred() != 1)
        return;
    if (apply_newEditPage(pageRow, old.typ, form.fields()) <= 0)
        return;
    const pageSummary now = get_pageSummary(pageRow);
    if (old.typ == 1
        && (now.inst_Ref != old.inst_Ref || now.loc_Ref != old.loc_Ref || now.sidnummer != old.sidnummer)) {
        // Not built yet: the cross-reference partners of the page's designations are found again
        // with the cross references; until then their addresses follow at the next analysis.
    }
    if (doc().pageSetting.ref_nuSida > 0)
        reopen_page_keep_view();
}
