// The layout service of the running program.
#include "ui/layout/layout_service_ui.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "layout/engravings.h"
#include "layout/layout_compare.h"
#include "layout/rails_ducts.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/store_rows.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "ui/layout/gravyr2layout.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/layout/select_layout.h"
#include "ui/layout/select_skena.h"
#include "ui/library/search_symbib_form.h"

namespace
{

constexpr int kToolPlaceLayoutSymbol = 200;
constexpr int kHelpComponentPicker = 5400;
constexpr int kHelpPlacedSymbolPicker = 610;
// The library search window's category of layout symbols.
constexpr int kSearchLayoutSymbols = 12;

} // namespace

bool LayoutServiceUi::updateLayoutObjectsFromLibrary()
{
    return update_layout_objects_from_library();
}

// A variant takes precedence over the outline: with bibID above 0 the manual sizes are not looked
// at, and a failed draw is returned as it is, with no attempt at the outline.
bool LayoutServiceUi::buildTemplate(const LayoutSymbolInput& input)
{
    empty_placing_template();
    if (input.bibID > 0)
        return draw_macroLayout(false, false, 0, 0, input.bibID, input.bibID_ID, 0, input.rotation, 0, 0, 0);
    // Both sides must be above 0. A size of 60 by 0 falls through to false, and insertLayoutObject
    // then arms no tool.
    if (input.man_sizeX > 0 && input.man_sizeY > 0)
        return draw_macroLayout_outline(
            false, input.railBreak, 0, 0, input.rotation, input.man_sizeX, input.man_sizeY, input.texts);
    return false;
}

// Goes through the way's picker, the dialog, the template and the tool in that order; leaving at a
// stage skips the later ones. The caller's bibID counts only for SearchPick, as the other ways
// overwrite it.
void LayoutServiceUi::insertLayoutObject(LayoutObjectWay way, qint32 bibID)
{
    TselectLayout& dialog = selectLayout();
    // A pick in a search window kept open while the dialog is up belongs to the dialog.
    if (dialog.isVisible())
        return;
    // Comes after the visibility test, so a pick made while the dialog is up leaves the current
    // tool alone.
    cancel_tool();
    // What the way's picker gives; the layout symbol of a component the dialog takes itself.
    qint32 component = 0;
    qint32 symbol = 0;
    switch (way) {
    case LayoutObjectWay::SearchPick:
        if (bibID <= 0)
            return;
        break;
    case LayoutObjectWay::FromPlacedSymbol: {
        TselectKompLayout& picker = selectKompLayout();
        // Both results are set to -1 before the run, so values from an earlier run cannot pass for
        // this pick.
        picker.valdSymbolID = -1;
        picker.layout_bibID = -1;
        if (picker.run(PickerMode::Components, kHelpPlacedSymbolPicker) != 1)
            return;
        symbol = picker.valdSymbolID;
        component = picker.kompID;
        bibID = 0;
        break;
    }
    case LayoutObjectWay::FromComponent: {
        TselectKomp& picker = selectKomp();
        // Component 0 matches no row, so the picker opens with nothing preselected; the layoutInfo
        // filter is on and the logikInfo filter off.
        if (picker.run(0, true, false, kHelpComponentPicker) != 1 || picker.filID < 1)
            return;
        component = picker.filID;
        bibID = 0;
        break;
    }
    case LayoutObjectWay::FromLibrary:
        // Kept open, the window shows modeless and its pick comes back as a search pick.
        bibID = searchSymbib_pick_to_place(kSearchLayoutSymbols, 0, 0);
        if (bibID <= 0)
            return;
        break;
    case LayoutObjectWay::WithoutComponent:
        bibID = 0;
        break;
    }
    if (dialog.runNew(bibID, component, symbol) != 1) {
        redraw_screen();
        return;
    }
    // The accepted input is stored first and the template built from the stored copy, so the
    // floating objects and the placement input agree.
    layoutPlacementInput() = dialog.input();
    if (!buildTemplate(layoutPlacementInput())) {
        redraw_screen();
        return;
    }
    arm_placing_tool(kToolPlaceLayoutSymbol);
}

// True only when the record differs afterwards; OK without a change still commits an undo step but
// gives false. Row 0 is refused, so with a row count of 5 the valid rows are 1 to 4.
bool LayoutServiceUi::editLayoutSymbolProperties(int row)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>() || !get_pageMacroLayoutTyp(row).aktiv)
        return false;
    TselectLayout& dialog = selectLayout();
    const pageMacroLayoutTyp shown = get_pageMacroLayoutTyp(row);
    objectDialogView().showEditPointer(shown.x1, shown.y1);
    if (dialog.runEdit(row) != 1) {
        redraw_screen();
        return false;
    }
    // The step is opened only after OK, so a cancelled dialog leaves none behind. A number below 1
    // means no step, and the record is then left untouched.
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr < 1)
        return false;
    copy_pageMacroLayout(page.undoFile, row, 0, 0, undoTyp_changed);
    // Read after the dialog has closed, and kept unchanged for the comparison that gives the
    // result.
    const pageMacroLayoutTyp before = get_pageMacroLayoutTyp(row);
    pageMacroLayoutTyp m = before;
    const LayoutSymbolInput in = dialog.input();
    m.komp_till_lista = in.kompInList;
    m.komp_till_spare2 = in.kompSpare;
    m.skena_bryt = in.railBreak;
    m.rotation = in.rotation;
    m.bibID = in.bibID;
    m.bibID_ID = in.bibID_ID;
    m.filID_EDS = in.filID_EDS;
    m.komp_Ref = in.komp_bibID;
    // A variant or a component gives typ 200, neither gives 205. The typed size is taken only
    // without a variant: bibID 0 with komp_Ref 70 and 80 by 120 stores 80 by 120, while bibID 12
    // keeps the sizes already in the record.
    if (m.bibID != 0 || m.komp_Ref != 0) {
        m.typ = 200;
        if (m.bibID == 0 && m.komp_Ref >= 1) {
            m.sizeX = in.man_sizeX;
            m.sizeY = in.man_sizeY;
        }
    } else {
        m.typ = 205;
        m.sizeX = in.man_sizeX;
        m.sizeY = in.man_sizeY;
    }
    macroLayout_take_texts(m, in.texts);
    put_pageMacroLayoutTyp(row, m);
    doc().pageModified = true;
    copy_pageMacroLayout(page.undoFile, row, 0, 0, kUndoAfterChange + undoTyp_changed);
    commit_undoStep();
    oppnaSidaIgen(true);
    return !(m == before);
}

bool LayoutServiceUi::layoutSymbolHasManualTexts(int row)
{
    return macroLayout_has_manual_texts(row);
}

bool LayoutServiceUi::resetLayoutSymbolTexts(int row)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return false;
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr < 1)
        return false;
    // The old state must be copied before the reset is tried, since only the reset tells whether
    // it succeeded. When it gives false the step is discarded and the page is not marked as
    // modified.
    copy_pageMacroLayout(page.undoFile, row, 0, 0, undoTyp_changed);
    if (!reset_macroLayout_texts(row)) {
        discard_undoStep();
        return false;
    }
    copy_pageMacroLayout(page.undoFile, row, 0, 0, kUndoAfterChange + undoTyp_changed);
    doc().pageModified = true;
    commit_undoStep();
    oppnaSidaIgen(true);
    return true;
}

// This method and those down to editGravyrProperties only hand over to the dialog functions and
// return their results unchanged.
void LayoutServiceUi::insertSkena()
{
    infoga_skena_dialog();
}

void LayoutServiceUi::insertKabelkanal()
{
    infoga_kabelkanal_dialog();
}

bool LayoutServiceUi::editSkenaProperties(bool withUndo, int row)
{
    return edit_skena_properties(withUndo, row);
}

bool LayoutServiceUi::editKabelkanalProperties(bool withUndo, int row)
{
    return edit_kabelkanal_properties(withUndo, row);
}

void LayoutServiceUi::insertGravyr()
{
    infoga_gravyr_dialog();
}

void LayoutServiceUi::insertSymbolGravyr()
{
    infoga_symbol_gravyr_dialog();
}

bool LayoutServiceUi::editGravyrProperties(int row)
{
    return edit_gravyr_properties(row);
}

// Made at the first call and kept until the program ends, so the pointer given to
// installLayoutService stays valid and must not be deleted.
LayoutServiceUi& layoutServiceUi()
{
    static LayoutServiceUi service;
    return service;
}

void install_layout_service()
{
    installLayoutService(&layoutServiceUi());
}
