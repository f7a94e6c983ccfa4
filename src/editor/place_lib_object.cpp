// The placing click of a library object: wire names, wire specifications, black-box connections
// and revision marks directly, symbols through the symbol dialog, cross references and cable
// parts through their dialogs; each creation one undo step, then the page reopened.
#include "editor/place_lib_object.h"

#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_properties.h"
#include "editor/grips.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_steps.h"
#include "model/designations.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_redraw.h"

namespace
{

// Moves the template's graphics from the insertion point to the click and shows them there.
void showTemplateAt(const QPoint& click)
{
    OpenPageState& open = doc().openPage;
    for (int i = open.objektNasta + 1; i < open.objektInserted; ++i) {
        if (!open.e_gfx.inRange(i))
            break;
        objektRecord& e = open.e_gfx[i];
        e.x1 += click.x();
        e.y1 += click.y();
        e.x2 += click.x();
        e.y2 += click.y();
    }
    ritaOm(outputMode_screen, true);
}

void rearm(qint32 bibID)
{
    if (programSettings().computerSetting.editContinueNewSymbol && bibID > 0)
        start_libObject_placement(bibID, 0);
}

void reopen()
{
    oppnaSidaIgen(true);
}

// Places an object that needs no symbol dialog: `place` gives its row; `record` writes it into
// the undo list.
template <class Place, class Record> void placeDirectly(qint32 bibID, Place place, Record record)
{
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr >= 1) {
        const qint32 row = place();
        if (row < 1) {
            redraw_screen();
        } else {
            doc().pageModified = true;
            record(page.undoFile, row);
            reopen();
        }
    }
    commit_undoStep();
    rearm(bibID);
}

void placeSymbol(qint32 kind, qint32 bibID, const QPoint& click)
{
    const int language = programSettings().languageIndex;
    ObjectDialogView& view = objectDialogView();
    // 1., 2.
    prepare_editSymbol(click.x(), click.y());
    TeditSymbolModel& d = editSymbol();
    d.caption = lang_get_text_params(1200, language, lang_get_text(200, language));
    d.edit_nySymbol = editSymbol_new;
    d.symbol_bibID = bibID;
    d.symbol_bibID_ID = 1;
    d.symbol_RefID = 0;
    d.edit_symbolTyp = kind;
    // A symbol placed from a component carries that component from the dialog's first show.
    d.add_komponent_bibID = editorState().placingComponentBibID;
    view.refillDesignationCombos();
    d.installation = doc().pageSetting.nuInstallation;
    d.location = doc().pageSetting.nuLocation;
    d.on_Activate();
    // 3., 4.
    showTemplateAt(click);
    view.hideLibrarySearch();
    const int result = d.modalResult == 2 ? 2 : view.showEditSymbol();
    // 6.
    if (result != 1 || d.EDS_filID <= 0) {
        redraw_screen();
        return;
    }
    // 5.
    const qint32 row = d.EDS_filID;
    doc().pageModified = true;
    if (kind == 142)
        store_default_symbol_bibID(142, d.symbol_bibID);
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr >= 1) {
        copy_pageSymbol(page.undoFile, row, 0, 0, undoTyp_created, 0);
        commit_undoStep();
    }
    rebuild_parentChild_links(row);
    if (kind == 148 || kind == 149)
        rebuild_IOlist_links(row, kind == 149);
    reopen();
    if (programSettings().computerSetting.editContinueNewSymbol) {
        start_libObject_placement(d.symbol_bibID, 0);
        d.keepSymbolID = true;
    }
}

void placeCrossRef(qint32 kind, qint32 bibID, const QPoint& click)
{
    const int language = programSettings().languageIndex;
    ObjectDialogView& view = objectDialogView();
    // 1.
    TeditCrossRefModel& d = editCrossRef();
    d.caption = lang_get_text_params(1200, language, lang_get_text(211, language));
    d.x1 = click.x();
    d.y1 = click.y();
    d.installation = doc().pageSetting.nuInstallation;
    d.location = doc().pageSetting.nuLocation;
    d.symbolTyp = kind;
    d.filID_EDV = 0;
    d.symbolUndoID = 0;
    d.symbol_bibID = bibID;
    d.symbolID = make_symbolID_name(bibID, click.x());
    d.symbolNummer = 0;
    d.modalResult = 0;
    // 2.
    showTemplateAt(click);
    d.helpContext = 5030;
    view.refillDesignationCombos();
    view.hideLibrarySearch();
    d.on_Activate();
    if (view.showEditCrossRef() != 1) {
        // 4.
        redraw_screen();
        return;
    }
    // 3.
    store_default_symbol_bibID(150, d.symbol_bibID);
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr >= 1) {
        doc().pageModified = true;
        copy_crossRefSymbol(page.undoFile, d.filID_EDV, 0, 0, undoTyp_created);
        commit_undoStep();
    }
    link_crossRef_partners(d.instRef, d.locRef, d.symbolID);
    reopen();
    rearm(d.symbol_bibID);
}

// A cable part at the click: through the cable dialog, or, while a cable is being continued,
// straight onto its next free core.
void placeCablePart(qint32 bibID, const QPoint& click)
{
    EditorState& state = editorState();
    // 1.
    TeditCableModel& d = editCable();
    d.symbol_bibID = bibID;
    d.symbol_bibID_ID = 1;
    d.kabelPartX = click.x();
    d.kabelPartY = click.y();
    d.kabelPart_SidaFilID = doc().pageSetting.ref_nuSida;
    d.filID_EC1 = 0;
    d.kabelPartID = 0;
    d.offline_edit_cable = false;
    d.modalResult = 0;
    showTemplateAt(click);
    // 4. The step opens before the store, so that it records the cable and the designations the
    // store writes as well as the part.
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    bool created = false;
    if (state.editCable_nextFreePart) {
        // 2. The dialog keeps the cable of the last part; its next free core was selected then.
        d.kabelPartSelect = 0;
        created = d.tryckOK(0, d.coreOfRow(d.partSelektRow), false, false);
    } else {
        // 3.
        const int language = programSettings().languageIndex;
        ObjectDialogView& view = objectDialogView();
        d.kLista = true;
        d.visaKabelnamn = true;
        d.undoRedo = false;
        d.kabelPartSelect = 0;
        // The installation, location, cable type, length and comment stay as the dialog showed
        // them last: a run of cables is placed one after the other. The automatic designation
        // brings the values of its cable where it names one.
        view.refillDesignationCombos();
        d.kabelID = make_symbolID_name(bibID, d.kabelPartX);
        d.on_Activate();
        d.FormShow();
        d.caption = lang_get_text_params(1200, language, lang_get_text(207, language));
        d.helpContext = 5040;
        view.hideLibrarySearch();
        if (view.showEditCable() == 1) {
            store_default_symbol_bibID(144, d.symbol_bibID);
            created = true;
        }
    }
    if (!created) {
        discard_undoStep();
        state.editCable_nextFreePart = false;
        redraw_screen();
        return;
    }
    if (page.loggNr >= 1) {
        doc().pageModified = true;
        copy_pageKabelPart(page.undoFile, d.kabelPartID, 0, 0, undoTyp_created);
        commit_undoStep();
    }
    const qint32 selectedRow = d.partSelektRow;
    reopen();
    if (!programSettings().computerSetting.fortsattPartVidInfoga)
        return;
    const projectSetting_Memory& ps = doc().projectSetting;
    const qint32 next
        = ps.cable_continue_symbol_bibID >= 1 ? ps.cable_continue_symbol_bibID : ps.cable_symbol_bibID;
    if (next > 0 && symbib_get_header_by_id(next).typ == 144)
        d.symbol_bibID = next;
    d.visaKabelnamn = false;
    // The grid shows the stored part's core as used from now on.
    d.filID_EC1 = get_pageKabelPart(d.kabelPartID).cable_Ref;
    d.kabelPartSelect = get_pageKabelPart(d.kabelPartID).core;
    d.show_cable_type();
    d.partSelektRow = selectedRow;
    if (d.hittaLedigPart(selectedRow + 1)) {
        start_libObject_placement(d.symbol_bibID, 0);
        state.editCable_nextFreePart = true;
    } else {
        state.editCable_nextFreePart = false;
    }
}

} // namespace

void place_libObject_at_click()
{
    const OpenPageState& open = doc().openPage;
    if (!open.e_gfx.inRange(open.objektNasta))
        return;
    const qint32 k = open.e_gfx[open.objektNasta].typ;
    const qint32 b = editorState().placingBibID;
    const QPoint click = editorState().dragPoint;
    const pageSetting_Memory& page = doc().pageSetting;

    if (k >= 80 && k <= 83) {
        placeDirectly(
            b, [&] { return place_blackBoxConnection(k, click.x(), click.y(), 1, b); },
            [](const QString& target, qint32 row) {
                copy_pageConnection(target, row, 0, 0, undoTyp_created);
            });
    } else if (k == 164) {
        placeDirectly(
            b, [&] { return insert_revision_at_point(click.x(), click.y(), b); },
            [](const QString& target, qint32 row) { copy_revRefSymbol(target, row, 0, 0, undoTyp_created); });
    } else if (k == 160 || k == 162) {
        pageSetting_Memory& p = doc().pageSetting;
        p.loggNr = begin_undoStep();
        if (p.loggNr >= 1) {
            WireNamePlacement name;
            name.x = click.x();
            name.y = click.y();
            name.bibID = b;
            name.instRef = page.ref_nuInstallation;
            name.locRef = page.ref_nuLocation;
            name.wireNameDef = doc().projectSetting.wireNameDef;
            WireSpecPlacement spec;
            spec.x = click.x();
            spec.y = click.y();
            spec.bibID = b;
            const qint32 row = k == 160 ? place_wireName(name) : place_wireSpec(spec);
            if (row > 0) {
                doc().pageModified = true;
                if (k == 160)
                    copy_pageWire(p.undoFile, row, 0, 0, undoTyp_created);
                else
                    copy_pageWireSpec(p.undoFile, row, 0, 0, undoTyp_created);
            }
        }
        editorState().dragStart.setX(-1);
        commit_undoStep();
        reopen();
        rearm(b);
    } else if ((k >= 140 && k <= 143) || k == 145 || k == 148 || k == 149) {
        placeSymbol(k, b, click);
    } else if (k >= 150 && k <= 158) {
        placeCrossRef(k, b, click);
    } else if (k == 144) {
        placeCablePart(b, click);
    }
}
