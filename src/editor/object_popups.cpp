// The object popup menus of the drawing area and their property commands.
#include "editor/object_popups.h"

#include "editor/designation_rename.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_properties.h"
#include "editor/editor_windows.h"
#include "editor/graphic_object_edit.h"
#include "editor/grips.h"
#include "editor/library_element_edit.h"
#include "editor/library_pictures.h"
#include "editor/object_dialog_view.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/object_variants.h"
#include "editor/page_pictures.h"
#include "editor/placement_entry_points.h"
#include "editor/selection.h"
#include "editor/symbol_editor_points.h"
#include "editor/text_properties.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_type_caches.h"
#include "model/annotation_service.h"
#include "model/designations.h"
#include "model/editor_state.h"
#include "model/filters.h"
#include "model/layout_service.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "render/navigation_marker.h"
#include "render/page_open.h"
#include "render/page_open_steps.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <optional>

namespace
{

// Runs the object popup menus: it works out which items a clicked object offers and starts the
// dialog or change behind an item, choosing by the object's numeric kind. The clicked object
// arrives as editorState().grabbedObject, an index into the open page's graphics, text or bitmap
// array depending on the command. Changes made here sit between begin_undoStep and
// commit_undoStep, with the before state saved first. For a whole selection, build_edit_queue
// turns the selected objects into an ordered list of plain values, and runQueued finds each one
// again and opens its dialog, since an earlier dialog may have reopened the page.
bool inAny(int k, std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends of a range count, so { 145, 145 } matches exactly kind 145.
    return std::any_of(ranges.begin(), ranges.end(), [k](auto r) { return k >= r.first && k <= r.second; });
}

bool projectOpen()
{
    return !doc().projectFolder.isEmpty();
}

bool libraryOpen()
{
    return !openSymbibPath.isEmpty();
}

// Kind 144 (a cable part) and the editable text kinds 146 and 147 are left out of the range on
// purpose of the dispatch: 144 has its own dialog branch wherever this test is used to choose one.
bool isSymbolKind(int k)
{
    return k == 10 || inAny(k, { { 140, 143 }, { 145, 145 }, { 148, 149 } });
}

// Kind 6 is not among these, which leaves it free for build_edit_queue to mark a text with;
// runQueued relies on that.
bool isGraphicElement(int k)
{
    return inAny(k, { { 1, 3 }, { 5, 5 }, { 7, 8 }, { 18, 18 } });
}

bool isConnectionText(int k)
{
    return inAny(k, { { 90, 93 }, { 120, 123 } });
}

// Gives the grabbed object as a graphics entry, or null when the index lies outside the page's
// entries. The same index also serves texts and bitmaps, so call this only for commands on
// graphics. The pointer leads into the live page array; copy what is needed from it before
// anything that reopens the page.
const objektRecord* grabbedEntry()
{
    const OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (g < 0 || g >= p.objektNasta)
        return nullptr;
    return &p.e_gfx[g];
}

// The property dialogs of black-box connections, wire names and specifications, revision marks
// and the layout objects.
void edit_placed_object_properties(int index)
{
    const OpenPageState& open = doc().openPage;
    // The test is against the array's range and not against objektNasta, because scratchEntry
    // hands over the entry at exactly objektNasta. A test against the page's object count would
    // turn away queued connections and wire objects.
    if (open.e_gfx.inRange(index)) {
        const objektRecord& e = open.e_gfx[index];
        if (e.typ >= 80 && e.typ <= 83) {
            edit_blackBoxConnection_properties(e.filID, true);
            return;
        }
        if (e.typ >= 160 && e.typ <= 163) {
            edit_wireObject_properties(e.typ, e.filID, true);
            return;
        }
        // Without the service the kinds that need it match no branch, and the call ends without
        // doing anything.
        AnnotationService* annotations = annotationService();
        if (e.typ == 164 && annotations) {
            annotations->editRevision(e.filID);
            return;
        }
        if ((e.typ == 221 || e.typ == 224) && annotations) {
            annotations->dimensionPopupCommand(10, e.filID, 0);
            return;
        }
        LayoutService* layout = layoutService();
        if (e.typ == 211 && layout) {
            layout->editSkenaProperties(true, e.filID);
            return;
        }
        if (e.typ == 217 && layout) {
            layout->editKabelkanalProperties(true, e.filID);
            return;
        }
        if (e.typ == 253 && layout) {
            layout->editGravyrProperties(e.filID);
            return;
        }
    }
}

// The symbol editor's own elements: terminal connection points (124-127) and the component
// symbol (128), the grabbed entry.
void edit_symbol_editor_element(int kind)
{
    // Neither dialog takes an index; both work on the grabbed entry, so a caller must have set
    // grabbedObject first, as runQueued does.
    if (kind == 128)
        kompSymbol_edit_selected();
    else
        blackBoxAnslutning_edit_selected();
}

// The text object of a connection point of the symbol editor becomes grabbed and is edited.
void editConnectionText(int entry)
{
    // For these kinds filID is used as the index of the text object. After this call grabbedObject
    // no longer refers to the graphics entry that was clicked.
    editorState().grabbedObject = doc().openPage.e_gfx[entry].filID;
    edit_text_properties();
}

// The open page's designation of page `pageRow`.
QString relativePageDesignation(int pageRow)
{
    const int open = doc().pageSetting.ref_nuSida;
    // Row 0 is no page, so without a valid open page the designation is built against zeros
    // instead of the open page's own references.
    if (open < 1 || open >= familyRowCount<pageSummary>())
        return get_page_designation_relative(0, 0, 0, pageRow);
    const pageSummary s = get_pageSummary(open);
    return get_page_designation_relative(s.inst_Ref, s.loc_Ref, s.func_Ref, pageRow);
}

// Puts a reference-text entry into the jump list in caption order, after equal captions.
void insertSorted(int& n, const navigeringTyp& entry)
{
    // The list counts from 1 and slot n + 1 must exist, so callers check n against
    // kNavigationEntries first. With "A" and "C" listed and "B" coming in, the search starts at 3,
    // passes "C" and stops after "A" at 2; "C" then moves to 3 and "B" takes slot 2.
    int at = n + 1;
    while (at > 1 && navigeringList[at - 1].caption != entry.caption
        && !text_sorts_before(true, navigeringList[at - 1].caption, entry.caption))
        --at;
    for (int k = n + 1; k > at; --k)
        navigeringList[k] = navigeringList[k - 1];
    navigeringList[at] = entry;
    ++n;
}

// The jump list of a symbol: one entry per other page its reference texts point to.
void fillSymbolJumps(int& n, int owner)
{
    const OpenPageState& p = doc().openPage;
    for (int t = p.textStart; t < p.textNasta && n < kNavigationEntries; ++t) {
        const textRecord& txt = p.e_txt[t];
        // RefID is compared with the symbol's index in e_gfx, not with its store row, so `owner`
        // must be the entry index.
        if (!txt.Aktiv || txt.typ != 12 || txt.RefID != owner)
            continue;
        // Only the page decides whether a target is already listed. When two reference texts lead
        // to the same page, the position of the first one found is kept.
        bool known = false;
        for (int k = 1; k <= n; ++k)
            known = known || navigeringList[k].pageFilID == txt.refSida;
        if (known)
            continue;
        navigeringTyp e;
        e.caption = relativePageDesignation(txt.refSida);
        e.pageFilID = txt.refSida;
        // Every negative x becomes -1, so the list holds a single value for a target without a
        // usable x.
        e.x = txt.refX < 0 ? -1 : txt.refX;
        e.y = txt.refY;
        insertSorted(n, e);
    }
}

// The jump list of a cable part: the first placed part of each other conductor of its cable.
void fillCableJumps(int& n, int partRow)
{
    if (partRow < 1 || partRow >= familyRowCount<pageKabelPart>())
        return;
    const pageKabelPart clicked = get_pageKabelPart(partRow);
    if (clicked.cable_Ref < 1 || clicked.cable_Ref >= familyRowCount<daraCable>())
        return;
    const daraCable cable = get_daraCable(clicked.cable_Ref);
    int slot = kabelDB_cache_find(cable.kabel_bibID, cable.kabel_bibID_ID);
    // Slot 0 means that the cable type is not in the cache. It is loaded then, and the cache's
    // current slot is taken; if loading fails the jump list stays empty.
    if (slot == 0) {
        if (!kabelDB_cache_load(cable.kabel_bibID, cable.kabel_bibID_ID, 0))
            return;
        slot = kabelDBCache().current;
    }
    const kabelDBCacheSlot& type = kabelDBCache().slots[size_t(slot)];
    if (type.bibID == 0)
        return;
    const bool numbered = type.header.edit_gridOn;
    const projectSetting_Memory& ps = doc().projectSetting;
    // Adds one conductor unless it is the clicked one, the list is full or no active part of it is
    // placed. Entries are appended in conductor order, not sorted by caption as those of a symbol
    // are.
    const auto add = [&](int core, const QString& name) {
        if (core == clicked.core || n >= kNavigationEntries)
            return;
        const int row = findActiveRow<pageKabelPart>(
            [&](int, const pageKabelPart& r) { return r.cable_Ref == clicked.cable_Ref && r.core == core; });
        if (row == 0)
            return;
        const pageKabelPart part = get_pageKabelPart(row);
        navigeringTyp& e = navigeringList[++n];
        e.pageFilID = part.page_Ref;
        e.x = part.x1;
        e.y = part.y1;
        e.caption = name + QStringLiteral(": ") + relativePageDesignation(part.page_Ref);
    };
    const cableColourList& names = type.conductors;
    // A conductor beyond the colour list falls back to its number: with c5_value 5 and four
    // colours, conductor 5 is captioned "5". This also keeps the index k - 1 inside the list.
    for (int k = 1; k <= int(type.currentRow.c5_value); ++k)
        add(k,
            numbered || size_t(k) > names.kabelFarger.size() ? QString::number(k)
                                                             : names.kabelFarger[size_t(k - 1)]);
    // Ground and shield are stored as cores 101 and 102, apart from the counted conductors, and
    // are offered only when the cable type has them.
    if (type.currentRow.c6_flag)
        add(101, numbered ? ps.namn_Proj_Ground : names.kabelFarger_jord);
    if (type.currentRow.c7_flag)
        add(102, numbered ? ps.namn_Proj_Shield : names.kabelFarger_skarm);
}

// The entry of the open page's own objects of a kind range with store row `row`; -1 when the
// page no longer holds it.
int findEntryByRow(int row, int firstKind, int lastKind)
{
    const OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        const objektRecord& e = p.e_gfx[i];
        // Store rows are numbered per record family, so objects of different families can share a
        // row number. The kind range is what keeps them apart.
        if (e.aktiv && e.filID == row && e.typ >= firstKind && e.typ <= lastKind)
            return i;
    }
    return -1;
}

// A queued element found again: in a project by its store row and kind, in a library object
// (where elements have no store rows) by its index when it still holds that kind.
int refindElement(const EditQueueItem& q)
{
    const OpenPageState& p = doc().openPage;
    if (!projectOpen()) {
        // In a library object q.row holds the entry index and in a project q.a holds the store
        // row, as build_edit_queue fills them. The index could meanwhile belong to another
        // element, hence the test on activity and kind.
        const bool same = q.row >= p.objektStart && q.row < p.objektNasta && p.e_gfx[q.row].aktiv
            && p.e_gfx[q.row].typ == q.kind;
        return same ? q.row : -1;
    }
    return findEntryByRow(q.a, q.kind, q.kind);
}

// Writes a queued object into the scratch entry past the page's objects and gives its index; -1
// when the page's arrays are full.
int scratchEntry(const EditQueueItem& q)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(p.objektNasta))
        return -1;
    // objektNasta is not raised, so loops over the page's objects do not see this entry, and the
    // next call overwrites it. Its index is good only for the dialog opened right after.
    objektRecord& e = p.e_gfx[p.objektNasta];
    e = objektRecord();
    e.aktiv = true;
    e.typ = q.kind;
    e.filID = q.row;
    e.x1 = q.x;
    e.y1 = q.y;
    e.refID = q.owner;
    return p.objektNasta;
}

// The meaning of q.row and q.a depends on the kind, so each branch here must match the push_back
// for that kind in build_edit_queue.
void runQueued(const EditQueueItem& q)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int k = q.kind;
    if (k == 6) {
        for (int t = p.textStart; t < p.textNasta; ++t) {
            const textRecord& txt = p.e_txt[t];
            // Texts are recognised by row, owner and position together, as the array index may
            // have changed since the queue was built. A text that has been moved or removed in the
            // meantime is passed over.
            if (txt.Aktiv && (txt.typ == 1 || txt.typ == 5) && txt.FilID == q.row && txt.RefID == q.a
                && txt.X1 == q.x && txt.Y1 == q.y) {
                s.grabbedObject = t;
                edit_text_properties();
                return;
            }
        }
    } else if (isGraphicElement(k)) {
        if (const int i = refindElement(q); i >= 0)
            edit_graphicObject(i);
    } else if (isSymbolKind(k)) {
        edit_symbol_properties(q.row, true);
    } else if (k >= 150 && k <= 157) {
        // The whole range is searched and not just the queued kind, so a cross reference whose
        // kind has changed since it was queued is still found.
        if (const int i = findEntryByRow(q.row, 150, 157); i >= 0)
            edit_crossRef_properties(doc().openPage.e_gfx[i].filID, true);
    } else if (k == 11 && projectOpen()) {
        edit_bitmapObject(q.row);
    } else if (k == 12 && libraryOpen()) {
        // A library bitmap is addressed by its index in e_bmp, carried in q.a, where a project
        // bitmap above is addressed by its store row.
        selectE1bitmap_edit_selected(q.a);
    } else if (k >= 32 && k <= 52) {
        if (const int i = refindElement(q); i >= 0)
            change_connectionGraphic_kind(i);
    } else if (k >= 124 && k <= 128) {
        if (const int i = refindElement(q); i >= 0) {
            s.grabbedObject = i;
            edit_symbol_editor_element(k);
        }
    } else if (isConnectionText(k)) {
        if (const int i = refindElement(q); i >= 0)
            editConnectionText(i);
    } else if (k == 144) {
        // For a cable part q.row is the store row of the entry its refID points to, worked out
        // when the queue was built, and the scratch entry carries it as filID.
        if (const int i = scratchEntry(q); i >= 0)
            edit_cablePart_properties(doc().openPage.e_gfx[i].filID, i, true);
    } else if (inAny(k, { { 80, 83 }, { 160, 163 } })) {
        if (const int i = scratchEntry(q); i >= 0)
            edit_placed_object_properties(i);
    } else if (inAny(k,
                   { { 164, 164 }, { 200, 200 }, { 205, 205 }, { 211, 211 }, { 217, 217 }, { 221, 221 },
                       { 224, 224 }, { 253, 253 } })) {
        // The dialog opens only if the page still holds the object; one removed by an earlier
        // dialog of the same run is skipped.
        if (const int i = findEntryByRow(q.row, k, k); i >= 0) {
            LayoutService* layout = layoutService();
            if ((k == 200 || k == 205) && layout)
                layout->editLayoutSymbolProperties(q.row);
            else
                edit_placed_object_properties(i);
        }
    }
}

} // namespace

// Answers false only for a text of an open library object whose RefID is one of the five listed.
// Without a library object, or with an index out of range, the answer is true.
bool editStaticTextPopup()
{
    const OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (!libraryOpen() || g < 0 || g >= p.textNasta)
        return true;
    const int r = p.e_txt[g].RefID;
    return !(r == 113 || r == 141 || r == 142 || r == 160 || r == 162);
}

GfxPopupState editStaticGfxPopup()
{
    GfxPopupState st;
    const objektRecord* e = grabbedEntry();
    const int k = e ? e->typ : 0;
    // With a library object of type 158 open, only the drawn graphic elements keep their
    // properties; connection graphics, connection texts and connection points do not.
    const bool fixedSymbol = libraryOpen() && openSymbibObjectType == 158;
    st.propertiesEnabled
        = isGraphicElement(k) || (!fixedSymbol && inAny(k, { { 32, 52 }, { 90, 93 }, { 120, 128 } }));
    st.partOfComponent.visible
        = libraryOpen() && openSymbibObjectType == 145 && inAny(k, { { 1, 5 }, { 7, 9 }, { 18, 18 } });
    st.partOfComponent.checked = e && e->refID > 0;
    st.gapBox.visible = libraryOpen() && openSymbibObjectType == 200 && (k == 1 || k == 201);
    // Kind 201 is the checked form of kind 1, and gfx200Click switches between the two.
    st.gapBox.checked = k == 201;
    return st;
}

SymbolPopupState prepare_symbolPopup(int mode)
{
    SymbolPopupState st;
    // The list is shared, so it is emptied before anything else; otherwise entries of the
    // previously clicked object would remain for a popup that adds none.
    clear_navigation_list();
    int n = 0;
    const objektRecord* e = grabbedEntry();
    if (mode == 1 && e) {
        // A revision mark has no designation to rename.
        const bool crossRef = e->typ >= 150 && e->typ <= 158;
        st.renameSymbol = isSymbolKind(e->typ);
        st.renameCrossRef = crossRef;
        // The jumps of a symbol are looked up by entry index, while those of a cable part below
        // need the store row.
        fillSymbolJumps(n, editorState().grabbedObject);
    } else if (mode == 2 && e) {
        st.cableRename = true;
        fillCableJumps(n, e->filID);
    }
    st.turnEnabled = e && inAny(e->typ, { { 80, 83 }, { 140, 145 }, { 148, 158 } });
    st.navigationCount = n;
    return st;
}

std::array<PopupItemState, 8> sym_RotClick()
{
    std::array<PopupItemState, 8> items;
    const objektRecord* e = grabbedEntry();
    const int k = e ? e->typ : 0;
    const bool crossRef = k >= 150 && k <= 157;
    // Symbols and cable parts: basic, +90, +180, +270; black-box connections their own four;
    // cross references eight directions.
    const int firstCaption = crossRef ? kTurnCaptionCrossRef : (k >= 80 && k <= 83) ? 546 : 542;
    for (int v = 0; v < 8; ++v) {
        items[size_t(v)].captionText = v < 4 || crossRef ? firstCaption + v : 0;
        items[size_t(v)].visible = v < 4 || crossRef;
        items[size_t(v)].enabled = false;
    }
    // With nothing grabbed the first four items stay visible but disabled, as variant_menu_state
    // needs an entry to judge.
    if (!e)
        return items;
    const VariantMenuState state = variant_menu_state(editorState().grabbedObject);
    for (size_t v = 0; v < items.size(); ++v) {
        items[v].checked = state.checked[v];
        items[v].enabled = state.enabled[v];
    }
    return items;
}

bool layout_PopupPopup()
{
    const objektRecord* e = grabbedEntry();
    // Manual texts are asked about for kind 200 only, the same kind that pop6_7Click resets.
    if (!e || e->typ != 200)
        return false;
    LayoutService* layout = layoutService();
    return layout && layout->layoutSymbolHasManualTexts(e->filID);
}

void popup_Egenskaper()
{
    const int g = editorState().grabbedObject;
    const objektRecord* e = grabbedEntry();
    if (!e)
        return;
    const int k = e->typ;
    // Cable parts and the kinds handled by edit_placed_object_properties are passed on by entry
    // index as well or instead, since their dialogs read more than the store row.
    if (isSymbolKind(k))
        edit_symbol_properties(e->filID, true);
    else if (k == 144)
        edit_cablePart_properties(e->filID, g, true);
    else if (k >= 150 && k <= 157)
        edit_crossRef_properties(e->filID, true);
    else if (inAny(k, { { 80, 83 }, { 160, 164 } }))
        edit_placed_object_properties(g);
}

void Objekt_Egenskaper()
{
    const objektRecord* e = grabbedEntry();
    if (!e)
        return;
    if (e->typ == 200 || e->typ == 205) {
        if (LayoutService* layout = layoutService())
            layout->editLayoutSymbolProperties(e->filID);
    } else if (inAny(e->typ, { { 211, 211 }, { 217, 217 }, { 253, 253 } })) {
        edit_placed_object_properties(editorState().grabbedObject);
    }
}

void gfxEgenskaperClick()
{
    const int g = editorState().grabbedObject;
    const objektRecord* e = grabbedEntry();
    if (!e)
        return;
    const int k = e->typ;
    if (isGraphicElement(k))
        edit_graphicObject(g);
    else if (k >= 32 && k <= 52)
        change_connectionGraphic_kind(g);
    else if (k >= 124 && k <= 128)
        edit_symbol_editor_element(k);
    else if (isConnectionText(k))
        editConnectionText(g);
}

void click_BMP_properties()
{
    const OpenPageState& p = doc().openPage;
    // The grabbed index is read as one into e_bmp here, so it is checked against bmpNasta and not
    // against the graphics count.
    const int g = editorState().grabbedObject;
    if (g < 0 || g >= p.bmpNasta)
        return;
    if (projectOpen()) {
        edit_bitmapObject(p.e_bmp[g].filID);
    } else if (libraryOpen()) {
        selectE1bitmap_edit_selected(g);
    }
}

void gfx145BClick()
{
    OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (g < 0 || g >= p.objektNasta || !libraryOpen())
        return;
    pageSetting_Memory& s = doc().pageSetting;
    // Without an undo step nothing is changed, so an element is never altered in a way that undo
    // cannot take back.
    s.loggNr = begin_undoStep();
    if (s.loggNr < 1)
        return;
    // The first copy must come before the change and the second after it. The second carries the
    // same kind plus kUndoAfterChange, which tells the two states of the element apart.
    copy_objektRecord(s.undoFile, g, 0, undoTyp_element_changed, 0);
    objektRecord& e = p.e_gfx[g];
    e.refID = e.refID == 1 ? 0 : 1;
    symbib_set_changed(true);
    copy_objektRecord(s.undoFile, g, 0, undoTyp_element_changed + kUndoAfterChange, 0);
    commit_undoStep();
    redraw_screen();
}

void gfx200Click()
{
    OpenPageState& p = doc().openPage;
    const int g = editorState().grabbedObject;
    if (g < 0 || g >= p.objektNasta || !libraryOpen())
        return;
    objektRecord& e = p.e_gfx[g];
    // Tested before the undo step is opened, so that another kind leaves no empty step behind.
    if (e.typ != 1 && e.typ != 201)
        return;
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    if (s.loggNr < 1)
        return;
    copy_objektRecord(s.undoFile, g, 0, undoTyp_element_changed, 0);
    e.typ = e.typ == 1 ? 201 : 1;
    symbib_set_changed(true);
    copy_objektRecord(s.undoFile, g, 0, undoTyp_element_changed + kUndoAfterChange, 0);
    commit_undoStep();
}

namespace
{

// One undo step around the rename dialog: `save` records the object with the before kind and,
// after a rename, with the after kind; a cancelled dialog leaves no step.
template <class Save>
void renameWithUndo(qint32 cablePartRow, qint32 symbolRow, qint32 crossRefRow, Save save)
{
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    if (s.loggNr < 1)
        return;
    // The dialog itself writes the new designation, so the old state has to be saved before it
    // opens. The callers give exactly one of the three rows and leave the others 0.
    save(false);
    objectDialogView().refillDesignationCombos();
    // Only the result 1 counts as a rename. Anything else discards the step together with the
    // state just saved.
    if (objectDialogView().showDesignationRename(cablePartRow, symbolRow, crossRefRow) != 1) {
        discard_undoStep();
        return;
    }
    save(true);
    doc().pageModified = true;
    commit_undoStep();
    // Comes last, because it reopens the page from the renamed records; entry pointers taken
    // before are not to be used after it.
    oppnaSidaIgen(true);
}

// The rows the rename of symbol `symbolRow` or cross reference `crossRefRow` writes: the step
// records each of them before and after the dialog. Undo and redo rename by the designation
// the entries carry, so the entries are of rows the rename changes: a clicked offline symbol
// keeps its designation while the online ones that carry it are renamed. The clicked row alone
// when no row carries it online.
std::vector<qint32> renamedRows(qint32 symbolRow, qint32 crossRefRow)
{
    // The dialog's model is only loaded here, not shown, to learn which rows a rename would touch.
    TcableNameChangeModel d;
    d.eds_filID = symbolRow;
    d.edv_filID = crossRefRow;
    d.load();
    std::vector<qint32> rows = d.renamed_rows();
    if (rows.empty())
        rows.push_back(symbolRow > 0 ? symbolRow : crossRefRow);
    return rows;
}

} // namespace

void Click_byta_kabelNamn()
{
    const objektRecord* e = grabbedEntry();
    if (!e || e->filID < 1)
        return;
    // The row is copied out and captured by value, so the second save does not depend on the page
    // entry.
    const qint32 row = e->filID;
    renameWithUndo(row, 0, 0,
        [row](bool after) { undo_save_designation(144, row, after ? undoTyp_cable + 1000 : undoTyp_cable); });
}

void pop3_10Click()
{
    const objektRecord* e = grabbedEntry();
    if (!e || e->filID < 1)
        return;
    const qint32 row = e->filID;
    // Held by reference, so the saves read undoFile as it stands when they run, after
    // begin_undoStep, and not as it is here.
    const QString& target = doc().pageSetting.undoFile;
    if (e->typ >= 150 && e->typ <= 157) {
        // The rows are worked out while the lambda is made, before the dialog opens. Both saves
        // therefore cover the same rows; asked again after the rename, the old designation would
        // no longer lead to them.
        renameWithUndo(0, 0, row, [&target, rows = renamedRows(0, row)](bool after) {
            for (const qint32 r : rows)
                copy_crossRefSymbol(
                    target, r, 0, 0, after ? undoTyp_crossRef_record + 1000 : undoTyp_crossRef_record);
        });
        return;
    }
    if (!isSymbolKind(e->typ))
        return;
    renameWithUndo(0, row, 0, [&target, rows = renamedRows(row, 0)](bool after) {
        for (const qint32 r : rows)
            copy_pageSymbol(target, r, 0, 0, after ? undoTyp_symbol_record + 1000 : undoTyp_symbol_record, 0);
    });
}

void pop6_7Click()
{
    const objektRecord* e = grabbedEntry();
    if (!e || e->typ != 200)
        return;
    if (LayoutService* layout = layoutService())
        layout->resetLayoutSymbolTexts(e->filID);
}

bool change_connectionGraphic_kind_to(int index, int newKind)
{
    // A copy, since the page is reopened below. The index is not checked here;
    // change_connectionGraphic_kind does that before calling.
    const objektRecord e = doc().openPage.e_gfx[index];
    const int oldRow = e.filID;
    // Kind 0, which stands for no choice, is turned away here too, as is the kind the graphic
    // already has.
    if (newKind < 32 || newKind > 52 || newKind == e.typ || oldRow <= 0)
        return false;
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    if (s.loggNr <= 0)
        return false;
    // Must precede the deletion, as it records the old row while its data still exists.
    copy_pageConnection(s.undoFile, oldRow, 0, 0, undoTyp_deleted);
    const pageConnection old = get_pageConnection(oldRow);
    // The new graphic is created before the old one is deleted. If creation gives 0, the step is
    // discarded and the old graphic is still in place.
    const int newRow = create_connectionGraphic(0, newKind, old.x1, 0, old.y1);
    if (newRow <= 0) {
        discard_undoStep();
        return false;
    }
    delete_connectionGraphic(oldRow);
    copy_pageConnection(s.undoFile, newRow, 0, 0, undoTyp_created);
    commit_undoStep();
    doc().pageModified = true;
    oppnaSidaIgen(true);
    return true;
}

void change_connectionGraphic_kind(int i)
{
    OpenPageState& p = doc().openPage;
    if (i < 0 || i >= p.objektNasta)
        return;
    EditorWindows* windows = editorWindows();
    // Without a window service the kind is 0, which the change refuses, and the page is merely
    // redrawn.
    const int kind = windows ? windows->pickConnectionType(p.e_gfx[i].typ) : 0;
    if (!change_connectionGraphic_kind_to(i, kind))
        redraw_screen();
}

std::vector<EditQueueItem> build_edit_queue(bool forward)
{
    OpenPageState& p = doc().openPage;
    // The edit flags mark what this run has already queued. Flags left from an earlier run would
    // make the search skip those objects.
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        p.e_gfx[i].edit = false;
    for (int i = p.textStart; i < p.textNasta; ++i)
        p.e_txt[i].Edit = false;
    for (int i = 0; i < p.bmpNasta; ++i)
        p.e_bmp[i].edit = false;
    const bool symbolEditorCrossRef
        = libraryOpen() && openSymbibObjectType >= 150 && openSymbibObjectType <= 158;
    // Compares x first and y only for equal x. Forward, (100, 50) comes before (100, 80) and both
    // before (200, 10); backward the order is reversed. The comparison is strict, so at equal
    // positions the one found first wins: graphics, then texts, then bitmaps.
    const auto better = [forward](int x, int y, int bx, int by) {
        return forward ? (x < bx || (x == bx && y < by)) : (x > bx || (x == bx && y > by));
    };
    std::vector<EditQueueItem> queue;
    for (;;) {
        // Starts beyond any real position in the chosen direction, so the first candidate is
        // taken.
        int bx = forward ? INT_MAX : -INT_MAX;
        int by = bx;
        int gfx = -1, txt = -1, bmp = -1;
        for (int i = p.objektStart; i < p.objektNasta; ++i) {
            const objektRecord& e = p.e_gfx[i];
            if (!e.aktiv || !e.selekt || e.edit)
                continue;
            int x = 0, y = 0;
            if (isGraphicElement(e.typ)) {
                // Drawn elements are ordered by their reference point where they have one, else by
                // their first point.
                const std::optional<QPoint> ref = get_graphicObject_refPoint(i);
                x = ref ? ref->x() : e.x1;
                y = ref ? ref->y() : e.y1;
            } else if (inAny(e.typ,
                           { { 10, 11 }, { 32, 52 }, { 80, 83 }, { 90, 93 }, { 120, 128 }, { 140, 145 },
                               { 148, 157 }, { 160, 164 }, { 200, 200 }, { 205, 205 }, { 211, 211 },
                               { 217, 217 }, { 221, 221 }, { 224, 224 }, { 253, 253 } })) {
                x = e.x1;
                y = e.y1;
            } else {
                continue;
            }
            if (better(x, y, bx, by)) {
                bx = x;
                by = y;
                gfx = i;
            }
        }
        for (int t = p.textStart; t < p.textNasta; ++t) {
            const textRecord& e = p.e_txt[t];
            if (e.Aktiv && e.Selekt && !e.Edit && (e.typ == 1 || e.typ == 5) && better(e.X1, e.Y1, bx, by)) {
                bx = e.X1;
                by = e.Y1;
                txt = t;
                // Texts and bitmaps compete against the best position found so far, and a better
                // one clears the earlier choice. At most one of the three indexes is set at the
                // end of a round.
                gfx = -1;
            }
        }
        for (int b = 0; b < p.bmpNasta; ++b) {
            const bmpRecord& e = p.e_bmp[b];
            if (e.aktiv && e.selekt && !e.edit && better(e.x1, e.y1, bx, by)) {
                bx = e.x1;
                by = e.y1;
                bmp = b;
                gfx = txt = -1;
            }
        }
        EditorState& s = editorState();
        if (bmp >= 0) {
            bmpRecord& e = p.e_bmp[bmp];
            e.edit = true;
            s.grabbedObject = bmp;
            queue.push_back({ e.typ, e.filID, e.x1, e.y1, bmp, 0, 0 });
        } else if (txt >= 0) {
            textRecord& e = p.e_txt[txt];
            e.Edit = true;
            s.grabbedObject = txt;
            queue.push_back({ 6, e.FilID, e.X1, e.Y1, e.RefID, 0, 0 });
        } else if (gfx >= 0) {
            objektRecord& e = p.e_gfx[gfx];
            // Set even when no branch below queues the object, such as a connection text while a
            // cross reference symbol is open. Without it the same object would be found in every
            // round and the loop would not end.
            e.edit = true;
            s.grabbedObject = gfx;
            const int k = e.typ;
            if (k == 144) {
                // refID is the index of another entry, whose store row is queued: with refID 7 and
                // filID 42 in entry 7, the queue gets 42. An index outside the page gives 0.
                const int owner = e.refID >= 0 && e.refID < p.objektNasta ? p.e_gfx[e.refID].filID : 0;
                queue.push_back({ k, owner, e.x1, e.y1, 0, 0, 0 });
            } else if (k >= 80 && k <= 83) {
                queue.push_back({ k, e.filID, e.x1, e.y1, 0, 0, 0 });
            } else if (k >= 160 && k <= 164) {
                queue.push_back({ k, e.filID, e.x1, e.y1, 0, 0, e.refID });
            } else if (isGraphicElement(k) || (k >= 32 && k <= 52)
                || ((isConnectionText(k) || inAny(k, { { 124, 128 } })) && !symbolEditorCrossRef)) {
                // Elements keep their index (the symbol editor) and their store row (a project).
                queue.push_back({ k, gfx, e.x1, e.y1, e.filID, 0, 0 });
            } else if (inAny(k,
                           { { 10, 10 }, { 140, 143 }, { 145, 145 }, { 148, 157 }, { 200, 200 }, { 205, 205 },
                               { 211, 211 }, { 217, 217 }, { 221, 221 }, { 224, 224 }, { 253, 253 } })) {
                queue.push_back({ k, e.filID, e.x1, e.y1, 0, 0, 0 });
            }
        } else {
            // A round that finds nothing left to queue ends the search.
            break;
        }
    }
    return queue;
}

void edit_selection_in_turn(bool forward)
{
    editorState().toolMode = 0;
    // The queue is complete before the first dialog opens. A dialog may reopen the page, as
    // changing a connection's kind does, so the selection could not be relied on between two
    // objects.
    for (const EditQueueItem& q : build_edit_queue(forward))
        runQueued(q);
    set_undo_captions();
}
