// The entry points that placing and editing objects call for the objects placed through the small
// object dialogs (black-box connections, wire names, wire specifications), and the relinks that
// depend on a symbol's designation.
#include "editor/placement_entry_points.h"

#include "editor/black_box_connection_model.h"
#include "editor/edit_symbol_properties.h"
#include "editor/grips.h"
#include "editor/object_at_point.h"
#include "editor/object_dialog_common.h"
#include "editor/object_dialog_view.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "editor/wire_edit_spec_model.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/annotation_service.h"
#include "model/circuit_analysis_service.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/wire_numbers.h"
#include "render/page_open.h"

#include <algorithm>

namespace
{

QString kindName(qint32 kind)
{
    return lang_get_text(get_symbibObjekt_typ_name_textNr(kind), programSettings().languageIndex);
}

QString captionFor(int textNr, qint32 kind)
{
    return lang_get_text_params(textNr, programSettings().languageIndex, kindName(kind));
}

// Prepares the wire dialog for one wire name and one wire specification (0: none).
TwireEditSpecModel& prepareWireDialog(qint32 nameRow, qint32 specRow, qint32 symbolKind, qint32 bibID)
{
    TwireEditSpecModel& d = wireEditSpec();
    d.wireNameFilID = nameRow;
    d.wireNameNy = false;
    d.wireSpecFilID = specRow;
    d.wireSpecNy = false;
    d.symbol_bibID = bibID;
    d.symbol_bibID_typ = symbolKind;
    d.helpContext = 5020;
    return d;
}

// Stores the dialog's black-box connection at (x, y) in row `row` (0: a new one). The direction
// chosen picks the symbol's variant and with it the kind. A new point needs a variant with a
// connection element (error 610 and nothing stored otherwise); an edited one without such a
// variant keeps its kind and direction and takes the new name. The symbol chosen becomes the
// project's default for black-box connections.
qint32 storeDialogConnection(qint32 row, qint32 kind, qint32 variant, qint32 x, qint32 y)
{
    const TblackBoxAnslutningModel& d = blackBoxAnslutning();
    const int direction = d.getDirection();
    const int concrete = blackBox_connKind(d.symbol_bibID, direction);
    if (row == 0 && concrete == 0) {
        errorMsg().text1 = symbib_get_objekt_name(programSettings().computerSetting.showSID, d.symbol_bibID);
        errorMsg().visa(610);
        return 0;
    }
    store_default_symbol_bibID(80, d.symbol_bibID);
    if (concrete > 0) {
        kind = concrete;
        variant = direction;
    }
    return store_connectionGraphic(row, kind, x, variant, d.symbol_bibID, 0, d.anslutning, y);
}

} // namespace

int blackBox_connKind(qint32 symbol, int variant)
{
    int slot = symbolGraphicsCache_find(symbol, variant);
    if (slot == 0)
        slot = symbolGraphicsCache_load(symbol, variant, 0);
    if (slot == 0)
        return 0;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    for (int k = 0; k < cached.elementCount && size_t(k) < cached.elements.size(); ++k)
        if (cached.elements[size_t(k)].typ >= 80 && cached.elements[size_t(k)].typ <= 83)
            return cached.elements[size_t(k)].typ;
    return 0;
}

qint32 place_blackBoxConnection(qint32 kind, qint32 x, qint32 y, int direction, qint32 bibID)
{
    TblackBoxAnslutningModel& d = blackBoxAnslutning();
    d.typ = kind;
    d.symbol_bibID = bibID;
    d.anslutning.clear();
    d.helpContext = 5110;
    d.FormShow();
    d.setDirections(direction);
    objectDialogView().hideLibrarySearch();
    if (objectDialogView().showBlackBoxAnslutning(QPoint(x, y)) != 1)
        return 0;
    return storeDialogConnection(0, kind, 1, x, y);
}

bool edit_blackBoxConnection_properties(int row, bool reopen)
{
    if (row <= 0 || row >= familyRowCount<pageConnection>())
        return false;
    const pageConnection c = get_pageConnection(row);
    if (!c.aktiv || c.typ < 80 || c.typ > 83)
        return false;
    TblackBoxAnslutningModel& d = blackBoxAnslutning();
    d.typ = c.typ;
    d.symbol_bibID = c.value1;
    d.anslutning = c.logicStart > 0 && c.logicStart < familyRowCount<pageLogic>()
        ? get_pageLogic(c.logicStart).text.trimmed()
        : QString();
    d.helpContext = 5110;
    d.FormShow();
    d.setDirections(c.value2);
    ObjectDialogView& view = objectDialogView();
    const PropertyEdit edit = run_property_edit(
        [row](const QString& undoFile, qint32 undoTyp) { copy_pageConnection(undoFile, row, 0, 0, undoTyp); },
        [&] {
            view.showEditPointer(c.x1, c.y1);
            view.hideLibrarySearch();
            const int result = view.showBlackBoxAnslutning(std::nullopt);
            if (result == 1)
                storeDialogConnection(row, c.typ, c.value2, c.x1, c.y1);
            return result;
        });
    if (edit != PropertyEdit::Confirmed)
        return false;
    if (reopen)
        oppnaSidaIgen(true);
    else
        redraw_screen();
    return true;
}

qint32 insert_revision_at_point(qint32 x, qint32 y, qint32 bibID)
{
    AnnotationService* annotations = annotationService();
    return annotations ? annotations->insertRevisionAtPoint(x, y, bibID) : 0;
}

namespace
{

// The wire through the point as the last analysis paired its ends (none without an analysis).
CircuitAnalysis::WireThrough wireThrough(qint32 x, qint32 y)
{
    CircuitAnalysis* analysis = circuitAnalysis();
    return analysis ? analysis->wireThroughPoint(x, y) : CircuitAnalysis::WireThrough {};
}

// True (error 701 shown) when a stored object stands exactly at the point.
bool pointOccupied(qint32 x, qint32 y, int kind)
{
    if (find_object_at_point(x, y, kind) == 0)
        return false;
    errorMsg().visa(701);
    return true;
}

qint32 storeWireName(
    const WireNamePlacement& p, qint32 variant, bool offline, const QString& number, qint32 kind = 160)
{
    PageWireFields f;
    f.typ = kind;
    f.wantedRow = p.wantedRow;
    f.x = p.x;
    f.y = p.y;
    f.offline = offline;
    f.variant = variant;
    f.symbol_bibID = p.bibID;
    f.wireNameDef = p.wireNameDef;
    f.number = number;
    f.installation = p.instRef;
    f.location = p.locRef;
    f.undoID = p.undoID;
    qint32 row = 0;
    store_pageWire(row, f);
    return row;
}

bool wireNumberUsed(const WireNamePlacement& p, const QString& number)
{
    QString address;
    return find_wireNumber_used(0, p.instRef, p.locRef, number, address);
}

} // namespace

qint32 place_wireName(const WireNamePlacement& p)
{
    if (pointOccupied(p.x, p.y, 160))
        return 0;
    const CircuitAnalysis::WireThrough wire = wireThrough(p.x, p.y);
    const bool interactive = p.mode == WireNameMode::Interactive;
    TwireEditSpecModel& d = prepareWireDialog(0, 0, 160, p.bibID);
    d.wireNameNy = true;
    d.wireName_pos_x = p.x;
    d.wireName_pos_y = p.y;
    d.wire_inst_Ref = p.instRef;
    d.wire_loc_Ref = p.locRef;
    if (wire.orientation == 0) {
        if (interactive) {
            errorMsg().visa(33);
            return 0;
        }
        // A name placed without a wire keeps its place, offline until one runs there.
        d.wireNameEdit = p.number;
        d.wireNameDefEdit = p.wireNameDef;
        return storeWireName(p, p.variantWithoutWire, p.offlineWithoutWire, p.number, p.kindWithoutWire);
    }
    // A potential that already carries a name gives the new one its number and designations.
    CircuitAnalysis* analysis = circuitAnalysis();
    const qint32 named = analysis ? analysis->wireNameOnPotential(wire.back, wire.forw) : 0;
    if (named > 0) {
        PageWireFields f;
        f.wantedRow = p.wantedRow;
        f.templateRow = named;
        f.x = p.x;
        f.y = p.y;
        f.variant = wire.orientation;
        f.symbol_bibID = p.bibID;
        f.undoID = p.undoID;
        f.typ = 161;
        qint32 row = 0;
        store_pageWire(row, f);
        return row;
    }
    if (p.undoID > 0) {
        // Undo or redo brings a name back: its number unless another name took it meanwhile.
        QString number = wireNumberUsed(p, p.number) ? QString() : p.number;
        if (number.isEmpty()) {
            number = make_wireNumber(p.wireNameDef > 0 ? p.wireNameDef : -1, p.x, p.y, 0);
            if (!number.isEmpty())
                errorMsg().visa(28);
        }
        return storeWireName(p, wire.orientation, false, number);
    }
    if (p.mode == WireNameMode::Pasted) {
        // A pasted name keeps a number that no other name has, or takes the next one of its
        // numbering mode; one whose number is taken stays offline.
        if (p.wireNameDef > 0)
            return storeWireName(p, wire.orientation, false, make_wireNumber(p.wireNameDef, p.x, p.y, 0));
        if (!wireNumberUsed(p, p.number))
            return storeWireName(p, wire.orientation, false, p.number);
        return storeWireName(p, 1, true, p.number);
    }
    d.installation = designation_name(p.instRef, true);
    d.location = designation_name(p.locRef, false);
    d.caption = captionFor(1200, 160);
    ObjectDialogView& view = objectDialogView();
    view.refillDesignationCombos();
    view.hideLibrarySearch();
    d.FormShow();
    if (p.wireNameDef != d.wireNameDefEdit)
        d.wireNameDefEditChange(p.wireNameDef);
    if (view.showWireEditSpec() != 1)
        return 0;
    store_default_symbol_bibID(160, d.symbol_bibID);
    WireNamePlacement chosen = p;
    chosen.bibID = d.symbol_bibID;
    chosen.wireNameDef = d.wireNameDefEdit;
    chosen.instRef = d.wire_inst_Ref;
    chosen.locRef = d.wire_loc_Ref;
    chosen.undoID = 0;
    return storeWireName(chosen, wire.orientation, false, d.wireNameEdit);
}

qint32 place_wireSpec(const WireSpecPlacement& p)
{
    // A re-created specification stands where the step left it, also where another object stands.
    if (p.undoID == 0 && pointOccupied(p.x, p.y, 162))
        return 0;
    const CircuitAnalysis::WireThrough wire = wireThrough(p.x, p.y);
    if (wire.orientation == 0 && !p.withoutWire) {
        errorMsg().visa(33);
        return 0;
    }
    CircuitAnalysis* analysis = circuitAnalysis();
    const qint32 leading
        = wire.orientation != 0 && analysis ? analysis->wireSpecOnPotential(wire.back, wire.forw) : 0;
    qint32 row = 0;
    TwireEditSpecModel& d = wireEditSpec();
    if (leading > 0) {
        // A further specification of a potential copies the leading one's type, length and
        // comments; a re-created one keeps its GUID.
        store_pageWireSpec(row, leading, p.x, p.y, 163, wire.orientation, p.bibID, p.undoID, p.wantedRow);
        if (p.undoID > 0 && !d.recreate_guid.isEmpty()) {
            pageWireSpec s = get_pageWireSpec(row);
            s.guid = d.recreate_guid;
            put_pageWireSpec(row, s);
        }
        return row;
    }
    if (wire.orientation == 0 || p.undoID > 0 || p.wireType > 0) {
        // One that comes with its wire type (pasted or re-created) is stored as given, with the
        // dialog's comments, instead of asking again; a re-created one keeps its GUID.
        const qint32 withoutWire = p.variantWithoutWire > 0 ? p.variantWithoutWire : 1;
        store_pageWireSpec(row, 0, p.x, p.y, 162, wire.orientation == 0 ? withoutWire : wire.orientation,
            p.bibID, p.undoID, p.wantedRow);
        pageWireSpec s = get_pageWireSpec(row);
        s.wire_bibID = p.wireType;
        s.wire_bibID_ID = p.wireTypeVariant;
        s.wireLength = p.length;
        s.wireKommentar = d.wireKommentar_texter;
        if (p.undoID > 0 && !d.recreate_guid.isEmpty())
            s.guid = d.recreate_guid;
        put_pageWireSpec(row, s);
        return row;
    }
    prepareWireDialog(0, 0, 162, p.bibID);
    d.wireSpecNy = true;
    d.reset_wireKommentar_texter();
    d.caption = captionFor(1200, 197);
    ObjectDialogView& view = objectDialogView();
    view.hideLibrarySearch();
    d.FormShow();
    if (view.showWireEditSpec() != 1 || d.wireSpecFilID <= 0)
        return 0;
    store_default_symbol_bibID(162, d.symbol_bibID);
    row = d.wireSpecFilID;
    store_pageWireSpec(row, 0, p.x, p.y, 162, wire.orientation, d.symbol_bibID, 0);
    return row;
}

qint32 place_storedWireSpec(
    const pageWireSpec& s, bool withoutWire, bool keepIdentity, qint32 wantedRow, qint32 variantWithoutWire)
{
    WireSpecPlacement p;
    p.wantedRow = wantedRow;
    p.withoutWire = withoutWire;
    p.x = s.x1;
    p.y = s.y1;
    p.undoID = keepIdentity ? s.symbolUndoID : 0;
    p.variantWithoutWire = variantWithoutWire;
    p.wireType = s.wire_bibID;
    p.wireTypeVariant = s.wire_bibID_ID;
    p.length = s.wireLength;
    p.bibID = s.symbol_bibID;
    TwireEditSpecModel& d = wireEditSpec();
    d.wireKommentar_texter = s.wireKommentar;
    d.recreate_guid = keepIdentity ? s.guid : QString();
    const qint32 row = place_wireSpec(p);
    // The GUID belongs to this specification alone: a later new one must not take it.
    d.recreate_guid.clear();
    return row;
}

bool edit_wire_properties(qint32 wireNameRow, qint32 wireSpecRow, qint32 kind, bool reopen)
{
    const bool name = wireNameRow > 0 && wireNameRow < familyRowCount<pageWire>();
    const bool spec = wireSpecRow > 0 && wireSpecRow < familyRowCount<pageWireSpec>();
    if (!name && !spec)
        return false;
    const pageWire w = name ? get_pageWire(wireNameRow) : pageWire {};
    const pageWireSpec s = spec ? get_pageWireSpec(wireSpecRow) : pageWireSpec {};
    const qint32 bibID = kind == 160 ? w.symbol_bibID : s.symbol_bibID;
    TwireEditSpecModel& d = prepareWireDialog(name ? wireNameRow : 0, spec ? wireSpecRow : 0, kind, bibID);
    d.wire_inst_Ref = w.inst_Ref;
    d.wire_loc_Ref = w.loc_Ref;
    d.installation = designation_name(w.inst_Ref, true);
    d.location = designation_name(w.loc_Ref, false);
    d.caption = captionFor(1202, 197);
    ObjectDialogView& view = objectDialogView();
    const PropertyEdit edit = run_property_edit(
        [&](const QString& undoFile, qint32 undoTyp) {
            if (name)
                copy_pageWire(undoFile, wireNameRow, 0, 0, undoTyp);
            if (spec)
                copy_pageWireSpec(undoFile, wireSpecRow, 0, 0, undoTyp);
        },
        [&] {
            view.refillDesignationCombos();
            view.showEditPointer(kind == 160 ? w.x1 : s.x1, kind == 160 ? w.y1 : s.y1);
            view.hideLibrarySearch();
            d.FormShow();
            const int result = view.showWireEditSpec();
            if (result == 1)
                store_default_symbol_bibID(kind, d.symbol_bibID);
            return result;
        });
    if (edit != PropertyEdit::Confirmed)
        return false;
    if (reopen)
        oppnaSidaIgen(true);
    else
        redraw_screen();
    return true;
}

bool edit_wireObject_properties(qint32 kind, qint32 row, bool reopen)
{
    // The wire name or specification on the same wire comes along, found through the logic row
    // that the analysis linked the chosen one to.
    const auto linkedOn = [](qint32 logicRow, bool spec) -> qint32 {
        if (logicRow <= 0 || logicRow >= familyRowCount<pageLogic>())
            return 0;
        const pageLogic l = get_pageLogic(logicRow);
        return std::max(spec ? l.wireSpecRef : l.wireRef, 0);
    };
    if (kind == 160 || kind == 161) {
        if (row <= 0 || row >= familyRowCount<pageWire>())
            return false;
        return edit_wire_properties(row, linkedOn(get_pageWire(row).logic_back, true), 160, reopen);
    }
    if (row <= 0 || row >= familyRowCount<pageWireSpec>())
        return false;
    return edit_wire_properties(linkedOn(get_pageWireSpec(row).logic_back, false), row, 162, reopen);
}

void rebuild_parentChild_links(qint32 row)
{
    const pageSymbol_Memory r = get_pageSymbol_Memory(row);
    rebuild_parentChild_links(r.inst_Ref, r.loc_Ref, r.symbolID);
}

void rebuild_IOlist_links(qint32 row, bool ioList)
{
    const pageSymbol_Memory r = get_pageSymbol_Memory(row);
    rebuild_IOlist_links(row, r.inst_Ref, r.loc_Ref, r.symbolID, ioList);
}
