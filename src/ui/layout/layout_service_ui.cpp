// The layout service of the running program.
#include "ui/layout/layout_service_ui.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "layout/layout_compare.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "ui/layout/select_layout.h"

namespace
{

constexpr int kToolPlaceLayoutSymbol = 200;

} // namespace

bool LayoutServiceUi::drawPageMacroLayout(bool checkMode)
{
    return draw_page_macroLayout(checkMode);
}

bool LayoutServiceUi::updateLayoutObjectsFromLibrary()
{
    return update_layout_objects_from_library();
}

bool LayoutServiceUi::buildTemplate(const LayoutSymbolInput& input)
{
    OpenPageState& open = doc().openPage;
    open.objektInserted = open.objektNasta;
    open.textInserted = open.textNasta;
    open.bmpInserted = open.bmpNasta;
    if (input.bibID > 0)
        return draw_macroLayout(false, false, 0, 0, input.bibID, input.bibID_ID, 0, input.rotation, 0, 0, 0);
    if (input.man_sizeX > 0 && input.man_sizeY > 0)
        return draw_macroLayout_outline(
            false, input.railBreak, 0, 0, input.rotation, input.man_sizeX, input.man_sizeY, input.texts);
    return false;
}

void LayoutServiceUi::insertLayoutObject(int way, qint32 bibID)
{
    (void)way;
    // Not built yet: the placed-symbol picker and the component picker as sources of a new
    // layout symbol's links; the dialog starts from the picked library layout symbol or none.
    cancel_tool();
    TselectLayout& dialog = selectLayout();
    if (dialog.runNew(bibID) != 1) {
        redraw_screen();
        return;
    }
    placing = dialog.input();
    if (!buildTemplate(placing)) {
        redraw_screen();
        return;
    }
    EditorState& s = editorState();
    s.grabbedObject = -1;
    s.toolMode = kToolPlaceLayoutSymbol;
    s.dragStart.setX(0);
    s.dragPoint.setX(-1);
    start_timer_moveOK();
}

void LayoutServiceUi::placeLayoutSymbol(QPoint click)
{
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr >= 1) {
        const int row = store_new_macroLayout(doc().openPage.objektNasta, click, placing);
        if (row > 0) {
            doc().pageModified = true;
            copy_pageMacroLayout(page.undoFile, row, 0, 0, undoTyp_created);
        }
        commit_undoStep();
    }
    oppnaSidaIgen(true);
}

LayoutServiceUi& layoutServiceUi()
{
    static LayoutServiceUi service;
    return service;
}

void install_layout_service()
{
    installLayoutService(&layoutServiceUi());
}
