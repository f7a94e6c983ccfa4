// Opening the symbol dialog for a placed symbol, with its undo step, relinks and redraw, and the
// project's default library objects.
#include "editor/edit_symbol_properties.h"

#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/grips.h"
#include "editor/move_selection.h"
#include "editor/object_dialog_common.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_steps.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/language_texts.h"
#include "model/placed_object_editing.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/page_open.h"

namespace
{

class SymbolPropertiesEditing : public PlacedObjectEditing
{
public:
    bool editSymbolProperties(int row, bool reopen) override { return edit_symbol_properties(row, reopen); }
    bool editCrossRefProperties(int row, bool reopen) override
    {
        return edit_crossRef_properties(row, reopen);
    }
    bool editCablePartProperties(int row, int graphicIndex, bool reopen) override
    {
        return edit_cablePart_properties(row, graphicIndex, reopen);
    }
    void moveObject(int index) override { start_move_scope(SelectionScope::Graphic, index, true); }
};

SymbolPropertiesEditing symbolPropertiesEditing;

} // namespace

void prepare_editSymbol(qint32 x, qint32 y)
{
    prepare_editSymbol(editSymbol(), x, y);
}

void prepare_editSymbol(TeditSymbolModel& d, qint32 x, qint32 y)
{
    d.ref_nuSida = doc().pageSetting.ref_nuSida;
    d.nuSida = doc().pageSetting.nuSida;
    d.x1 = x;
    d.y1 = y;
    d.undoRedo = false;
    for (QString& guid : d.undoRedo_gravyr_guid)
        guid.clear();
    d.reset_editable_text_memory();
    d.reset_IObeskrivning_text_memory();
    // The project's line types may have been renamed since the last opening.
    d.applyLanguageTexts();
}

bool run_editSymbol_blackBox(int i)
{
    const OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(i))
        return false;
    const objektRecord& e = p.e_gfx[i];
    TeditSymbolModel& d = editSymbol();
    prepare_editSymbol(e.x1, e.y1);
    d.x2 = e.x2;
    d.y2 = e.y2;
    const int language = programSettings().languageIndex;
    d.caption = lang_get_text_params(1200, language, lang_get_text(201, language));
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.symbol_RefID = 0;
    d.edit_symbolTyp = 10;
    // A black box has no library object: nothing of the symbol edited before is taken over.
    d.symbol_bibID = 0;
    d.symbol_bibID_ID = 1;
    d.symbolUndoID = 0;
    d.EDS_filID = 0;
    redraw_screen();
    d.on_Activate();
    d.symbolID = make_symbolID_name(0, e.x1);
    ObjectDialogView& view = objectDialogView();
    view.refillDesignationCombos();
    const int result = d.modalResult == 2 ? 2 : view.showEditSymbol();
    if (result != 1 || d.EDS_filID <= 0) {
        redraw_screen();
        return false;
    }
    return true;
}

namespace
{

// Whether another black box holds the designation typed in `d`. An installation or location
// that does not exist yet holds nothing.
bool blackBoxDesignationTaken(const TeditSymbolModel& d)
{
    const int inst = find_instSummary(d.installation);
    const int loc = find_locSummary(d.location);
    if ((!d.installation.isEmpty() && inst <= 0) || (!d.location.isEmpty() && loc <= 0))
        return false;
    return kontrolleraFinnsInnan(d, 10, inst, 0, QString(), d.symbolID, loc) > 0;
}

} // namespace

int run_editSymbol_blackBox_pasted(BlackBoxPaste mode, CopyRunSource source)
{
    copiedSymbol box;
    if (!read_pageSymbol(source, box) || box.symbol.typ != 10)
        return 0;
    TeditSymbolModel d;
    prepare_editSymbol(d, box.symbol.x1, box.symbol.y1);
    // Activated as a new black box, so that every grid starts empty, then filled from the run.
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.edit_symbolTyp = 10;
    d.symbol_RefID = 0;
    d.symbolUndoID = 0;
    d.on_Activate();
    d.edit_nySymbol = editSymbol_pasteBlackBox;
    d.load_blackBox_from_source(box);
    if (mode == BlackBoxPaste::PagePaste && blackBoxDesignationTaken(d)) {
        // The next number after the last one used with the designation's letters.
        while (!d.symbolID.isEmpty() && d.symbolID.back().isDigit())
            d.symbolID.chop(1);
        d.sistaIDhamta();
    }
    return tryckOK(d, false) ? d.EDS_filID : 0;
}

bool edit_symbol_properties(int row, bool reopen)
{
    TeditSymbolModel& d = editSymbol();
    const int language = programSettings().languageIndex;
    // 1.
    const pageSymbol_Memory s = get_pageSymbol_Memory(row);
    if (!s.aktiv)
        return false;
    prepare_editSymbol(s.x1, s.y1);
    // 2.
    const bool blackBox = s.typ == 10;
    if (blackBox) {
        d.caption = lang_get_text_params(1202, language, lang_get_text(201, language));
        d.edit_nySymbol = editSymbol_editBlackBox;
        d.reset_All(true);
        // 4.
        d.load_blackBox_settings(s);
    } else {
        d.caption = lang_get_text_params(1202, language, lang_get_text(200, language));
        d.edit_nySymbol = editSymbol_edit;
    }
    // 3.
    d.symbol_bibID = s.symbol_bibID;
    d.symbol_bibID_ID = s.symbol_bibID_ID;
    d.visaSymbolID = s.visaSymbolID;
    d.visaKorsreferens = s.visaKorsreferens;
    d.bbChild = s.bbChild;
    d.symbol_RefID = row;
    d.edit_symbolTyp = s.typ;
    const std::array<bool, 4> sidesBefore { s.plint120, s.plint121, s.plint122, s.plint123 };
    d.symbolID = s.symbolID;
    // 5., 6.
    d.installation = designation_name(s.inst_Ref, true);
    d.location = designation_name(s.loc_Ref, false);
    if (s.typ == 142)
        d.plintNummer = s.plintNr;
    // 7.
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr <= 0)
        return false;
    copy_pageSymbol(page.undoFile, row, 0, 0, undoTyp_changed, 0);
    // 8.
    ObjectDialogView& view = objectDialogView();
    view.refillDesignationCombos();
    d.on_Activate();
    // The terminal keeps the sides it has: the library's open sides are only a new terminal's.
    if (s.typ == 142)
        d.plintSides = sidesBefore;
    view.showEditPointer(d.x1, d.y1);
    view.hideLibrarySearch();
    d.offline_edit_symbol = s.offline;
    const int result = d.modalResult == 2 ? 2 : view.showEditSymbol();
    if (result != 1) {
        // 10.
        discard_undoStep();
        redraw_screen();
        return false;
    }
    // 9.
    if (s.typ == 142)
        store_default_symbol_bibID(142, d.symbol_bibID);
    copy_pageSymbol(page.undoFile, row, 0, 0, undoTyp_changed + kUndoAfterChange, 0);
    commit_undoStep();
    doc().pageModified = true;
    const pageSymbol_Memory after = get_pageSymbol_Memory(row);
    const bool renamed
        = after.inst_Ref != s.inst_Ref || after.loc_Ref != s.loc_Ref || after.symbolID != s.symbolID;
    // The links of the old designation are rebuilt without the symbol, which has left it: its
    // contacts or main symbol no longer link to it.
    if (renamed) {
        rebuild_parentChild_links(s.inst_Ref, s.loc_Ref, s.symbolID);
        if (s.typ == 148 || s.typ == 149)
            rebuild_IOlist_links(0, s.inst_Ref, s.loc_Ref, s.symbolID, false);
    }
    rebuild_parentChild_links(row);
    if (after.typ == 148 || after.typ == 149)
        rebuild_IOlist_links(row, after.typ == 149);
    const std::array<bool, 4> sidesAfter { after.plint120, after.plint121, after.plint122, after.plint123 };
    if (reopen || (after.typ == 142 && sidesAfter != sidesBefore))
        oppnaSidaIgen(true);
    else
        redraw_screen();
    return true;
}

void store_default_symbol_bibID(qint32 kind, qint32 bibID)
{
    projectSetting_Memory& p = doc().projectSetting;
    qint32* field = nullptr;
    switch (kind) {
    case 80:
        field = &p.blackbox_symbol_bibID;
        break;
    case 142:
        field = &p.terminal_symbol_bibID;
        break;
    case 144:
        field = &p.cable_symbol_bibID;
        break;
    case 150:
        field = &p.crossRef_symbol_bibID;
        break;
    case 160:
        field = &p.wireName_symbol_bibID;
        break;
    case 162:
        field = &p.wireSpec_symbol_bibID;
        break;
    case 164:
        field = &p.rev_symbol_bibID;
        break;
    default:
        break;
    }
    // A default once set stays: later objects of the kind do not replace it.
    if (field && bibID > 0 && *field < 1) {
        *field = bibID;
        projektChanged(true);
    }
    objectDialogView().updateQuickInsertPanels();
}

void installPlacedSymbolEditing()
{
    installPlacedObjectEditing(&symbolPropertiesEditing);
}
