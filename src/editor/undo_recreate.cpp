// Removing, writing back and re-creating objects from their undo record runs, per object group.
#include "editor/undo_recreate.h"

#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/layout_object_stores.h"
#include "editor/object_at_point.h"
#include "editor/object_dialog_common.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_steps.h"
#include "model/copy_buffer_a.h"
#include "model/designation_links.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/open_page_writers.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/undo_list.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace
{

struct KindRange {
    qint32 first;
    qint32 last;
    UndoGroup group;
};

// The object groups of the project page: which store family holds each kind.
constexpr std::array kGroups {
    KindRange { 1, 3, UndoGroup::Graphic },
    KindRange { 5, 5, UndoGroup::Graphic },
    KindRange { 6, 6, UndoGroup::Text },
    KindRange { 7, 8, UndoGroup::Graphic },
    KindRange { 10, 10, UndoGroup::Symbol },
    KindRange { 11, 11, UndoGroup::Picture },
    KindRange { 18, 18, UndoGroup::Graphic },
    KindRange { 32, 52, UndoGroup::ConnectionGraphic },
    KindRange { 53, 54, UndoGroup::ConnectionLine },
    KindRange { 80, 83, UndoGroup::BlackBoxConnection },
    KindRange { 140, 143, UndoGroup::Symbol },
    KindRange { 144, 144, UndoGroup::CablePart },
    KindRange { 145, 145, UndoGroup::Symbol },
    KindRange { 148, 149, UndoGroup::Symbol },
    KindRange { 150, 157, UndoGroup::CrossRef },
    KindRange { 160, 161, UndoGroup::WireName },
    KindRange { 162, 163, UndoGroup::WireSpec },
    KindRange { 164, 164, UndoGroup::Revision },
    KindRange { 200, 200, UndoGroup::LayoutSymbol },
    KindRange { 205, 205, UndoGroup::LayoutSymbol },
    KindRange { 210, 210, UndoGroup::Skena },
    KindRange { 217, 217, UndoGroup::Kanal },
    KindRange { 221, 221, UndoGroup::Dimension },
    KindRange { 224, 224, UndoGroup::Dimension },
    KindRange { 253, 253, UndoGroup::Engraving },
};

copyRecord_Memory entryAt(std::size_t row)
{
    copyRecord_Memory r;
    get_undoRecord(int(row), r);
    return r;
}

// The object on the open page: active, with the open page as its page.
template <class R> void placeOnOpenPage(R& r)
{
    r.aktiv = true;
    const qint32 page = doc().pageSetting.ref_nuSida;
    if constexpr (requires { r.page_Ref; })
        r.page_Ref = page;
    else if constexpr (requires { r.page_ref; })
        r.page_ref = page;
}

// Reads the run at `row` into an object that starts as the stored row it names, so that fields
// the run does not carry keep their stored values. `end` gets the row after the run.
template <class R, class Read> bool readRunAt(std::size_t row, R& object, Read read, std::size_t& end)
{
    CopyRunSource source { undoList(), row };
    if (!read(source, object)) {
        end = row + 1;
        return false;
    }
    end = source.index;
    return true;
}

template <class R>
bool readPlain(std::size_t row, bool (*read)(CopyRunSource&, R&), R& object, std::size_t& end)
{
    const copyRecord_Memory entry = entryAt(row);
    object = getRecord<R>(entry.undoFilID);
    const bool ok = readRunAt(row, object, read, end);
    placeOnOpenPage(object);
    // The text table keeps texts as kind 1 and pictures as 11; a run names a text 6.
    if constexpr (std::is_same_v<R, pageText>)
        object.typ = entry.typ == 11 ? 11 : 1;
    return ok;
}

template <class R> void writeBackPlain(std::size_t row, bool (*read)(CopyRunSource&, R&))
{
    const int storeRow = entryAt(row).undoFilID;
    R object;
    std::size_t end = 0;
    if (storeRow > 0 && readPlain(row, read, object, end))
        putRecord(storeRow, object);
}

// Stores the run's object in the row it had while that row is free, else in the first free row
// (or a new one), and re-points its entries.
template <class R> int recreatePlain(std::size_t row, bool (*read)(CopyRunSource&, R&))
{
    R object;
    std::size_t end = 0;
    if (!readPlain(row, read, object, end))
        return 0;
    const int newRow = putIntoFreeRowOrAdd(object, entryAt(row).undoFilID);
    if (newRow > 0 && newRow != entryAt(row).undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

// What the symbol dialog takes from every symbol's run: its place, designation, shown flags and
// undo identity, which the store keeps.
void loadRunDesignation(TeditSymbolModel& d, const copiedSymbol& c)
{
    const pageSymbol_Memory& s = c.symbol;
    d.ref_nuSida = doc().pageSetting.ref_nuSida;
    d.nuSida = d.ref_nuSida;
    d.x1 = s.x1;
    d.y1 = s.y1;
    d.installation = c.installation;
    d.location = c.location;
    d.symbolID = s.symbolID;
    d.plintNummer = s.plintNr;
    d.visaSymbolID = s.visaSymbolID;
    d.visaKorsreferens = s.visaKorsreferens;
    d.bbChild = s.bbChild;
    d.undoRedo = true;
    d.recreate_guid = s.guid;
    d.symbolUndoID = s.symbolUndoID;
}

// Engravings with their GUIDs, which the store gives back to the re-created rows, and components
// as the row kept them, also those the library no longer holds.
void loadRunEngravingsAndComponents(TeditSymbolModel& d, const copiedSymbol& c)
{
    const pageSymbol_Memory& s = c.symbol;
    d.reset_gravyr_grids();
    const int engravings = std::min(int(c.engravings.size()), kSymbolEngravings);
    d.gravyrSelekt.setRowCount(engravings + 1);
    for (int i = 1; i <= engravings; ++i) {
        const symbolGravyrTyp_v2& g = c.engravings[size_t(i - 1)].engraving;
        d.gravyrSelekt.setCell(i, 0, QString::number(g.gravyrID));
        d.gravyrMemory[size_t(i)] = { g.antal2, g.gravyrKommentar, g.textRad };
        d.undoRedo_gravyr_guid[size_t(i - 1)] = g.guid;
    }
    d.reset_kompLista();
    for (int k = 0, r = 1; k < kSymbolComponents && s.kompLista[size_t(k)] > 0; ++k, ++r) {
        if (r >= d.kompLista.rowCount() && !d.kompLista.setRowCount(r + 1))
            break;
        d.kompLista.setCell(r, 0, QString::number(s.kompLista[size_t(k)]));
        d.kompLista.setCell(r, 1, QString::number(s.kompAntal[size_t(k)]));
        d.kompLista.setCell(r, 2, QString::number(s.spareAntal[size_t(k)]));
    }
}

// Fills a dialog model, driven without its window, with the symbol of a run: the library's
// grids first (as a pasted symbol gets them), then the counts, connection and group names,
// editable texts, IO rows, engravings, components and DIP settings that the run carries, so
// that the dialog's store writes the symbol with every row it owns.
void loadSymbolRun(TeditSymbolModel& d, const copiedSymbol& c)
{
    const pageSymbol_Memory& s = c.symbol;
    activate_for_copied_symbol(d, s);
    loadRunDesignation(d, c);
    d.plintSides = { s.plint120, s.plint121, s.plint122, s.plint123 };

    // The run carries the placed symbol's IO and DIP counts; its connections, groups and
    // editable texts are counted from its logic rows. Where it carries none (a terminal's
    // connections) the library's counts stand.
    symbolBib_v200& h = d.symbol_Header;
    h.info_ioPunkter2 = s.ioPunkter2;
    h.info_ioAnslutningar = s.ioAnslutningar;
    h.info_DIPswitchar = std::clamp(s.info_DIP_switchar, 0, kSymbolDipSwitches);
    if (!c.logic.empty()) {
        const SymbolRunCounts counts = symbol_run_counts(c.logic);
        h.info_connections = counts.connections;
        h.info_groups = counts.groups;
        for (int j = 1; j <= kSymbolGroups; ++j)
            h.info_groupAntal[size_t(j)] = counts.groupSize[size_t(j)];
        h.info_editable = counts.editable;
    }

    // Connection names in their order; the library's reference stays where it gave one.
    int connection = 0;
    int lastGroup = 0, groupCol = 3;
    for (const copiedSymbolLogic& l : c.logic) {
        if (l.typ >= 120 && l.typ <= 124 && l.group == 0) {
            const int r = ++connection;
            if (r >= d.connectionGrid.rowCount() && !d.connectionGrid.setRowCount(r + 1))
                continue;
            if (d.connectionGrid.cell(r, 0).isEmpty())
                d.connectionGrid.setCell(r, 0, QStringLiteral("0"));
            d.connectionGrid.setCell(r, 1, QString::number(l.typ));
            d.connectionGrid.setCell(r, 3, l.text);
        } else if (l.typ == 112 && l.group >= 1 && l.group <= kSymbolGroups) {
            if (l.group >= d.grid1.rowCount() && !d.grid1.setRowCount(l.group + 1))
                continue;
            if (l.group != lastGroup) {
                lastGroup = l.group;
                groupCol = 3;
            }
            if (groupCol >= d.grid1.colCount())
                d.grid1.setColCount(groupCol + 1);
            d.grid1.setCell(l.group, groupCol++, l.text);
        } else if ((l.typ == 146 || l.typ == 147) && l.group >= 1 && l.group <= kSymbolEditableTexts) {
            if (l.group >= d.symbolTextGrid.rowCount() && !d.symbolTextGrid.setRowCount(l.group + 1))
                continue;
            d.symbolTextGrid.setCell(l.group, 0, QString::number(l.typ == 146 ? l.group : -l.group));
            d.symbolTextGrid.setCell(l.group, 2, l.languages[size_t(TeditSymbolModel::slotInUse())]);
            d.editable_texter[size_t(l.group)] = l.languages;
        }
    }
    // A library that gives more connections than the placed symbol had writes only the run's.
    if (connection > 0)
        d.connectionGrid.setRowCount(connection + 1);
    // IO rows by their number, of the kind the library gives the row; without the library the
    // IO points come first, as the placed symbol counted them.
    for (const copiedSymbolIO& io : c.io) {
        const int r = io.number;
        if (r < 1 || r > kSymbolIoRows || (r >= d.editModule.rowCount() && !d.editModule.setRowCount(r + 1)))
            continue;
        const int kind = d.editModule.cell(r, 0).toInt();
        if (kind != 114 && (kind < 120 || kind > 123))
            d.editModule.setCell(r, 0, r <= s.ioPunkter2 ? QStringLiteral("114") : QStringLiteral("120"));
        if (d.editModule.cell(r, 2).isEmpty())
            d.editModule.setCell(r, 2, QStringLiteral("0"));
        d.editModule.setCell(r, 4, io.row.IOplint);
        d.editModule.setCell(r, 5, io.row.IOplc);
        d.editModule.setCell(r, 6, io.row.IOsymbol);
        d.editModule.setCell(r, 7, io.row.IObeskrivning[size_t(TeditSymbolModel::slotInUse())]);
        d.IO_beskrivning_texter[size_t(r)] = io.row.IObeskrivning;
    }
    loadRunEngravingsAndComponents(d, c);
    const int switches = h.info_DIPswitchar;
    d.DIP_grid.setRowCount(switches + 1);
    for (int i = 1; i <= switches; ++i)
        d.DIP_grid.setCell(i, 1, s.DIP_setting[size_t(i - 1)] ? d.text_DIP_on : d.text_DIP_off);
}

// Fills the dialog model for a new black box from a run: the frame, label placement and line
// type its row keeps, the designation, components and engravings.
void loadBlackBoxRun(TeditSymbolModel& d, const copiedSymbol& c)
{
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.edit_symbolTyp = 10;
    d.symbol_bibID = c.symbol.symbol_bibID;
    d.symbol_bibID_ID = c.symbol.symbol_bibID_ID;
    d.symbol_RefID = 0;
    d.on_Activate();
    d.load_blackBox_settings(c.symbol);
    loadRunDesignation(d, c);
    loadRunEngravingsAndComponents(d, c);
}

// The symbol as its run gives it, with what the dialog's store owns taken from the stored row:
// the rows it wrote (logic, IO, engravings), the designation as stored, the counts and a black
// box's frame and label placement.
void mergeStoredSymbol(int row, pageSymbol_Memory merged)
{
    const pageSymbol_Memory stored = getRecord<pageSymbol_Memory>(row);
    merged.logicStart = stored.logicStart;
    merged.IOStart = stored.IOStart;
    merged.gravyrID = stored.gravyrID;
    merged.inst_Ref = stored.inst_Ref;
    merged.loc_Ref = stored.loc_Ref;
    merged.symbolID = stored.symbolID;
    merged.offline = stored.offline;
    merged.guid = stored.guid;
    merged.connections = stored.connections;
    merged.groups = stored.groups;
    merged.editableText = stored.editableText;
    merged.groupAntal = stored.groupAntal;
    putRecord(row, merged);
}

// The stored row that a symbol's run names, as the symbol comes back from: the row as the walk
// emptied it while it still holds that symbol, else an empty record, so that what the run does
// not carry (a terminal's sides on any other kind, the analysis flags) is never taken from
// another symbol that took the row meanwhile.
pageSymbol_Memory emptiedSymbolRow(const copyRecord_Memory& entry)
{
    const int row = entry.undoFilID;
    if (row <= 0 || row >= familyRowCount<pageSymbol_Memory>())
        return {};
    const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(row);
    const bool holdsIt = !s.aktiv && s.symbolUndoID == entry.symbolUndoID && s.typ == entry.typ;
    return holdsIt ? s : pageSymbol_Memory {};
}

// The engraving placements of a symbol that came back in another row follow it there: those
// that name its old row and carry its undo id (the old row may hold another symbol by now).
void followSymbolToRow(int oldRow, int newRow, qint32 undoId)
{
    if (undoId <= 0)
        return;
    forEachActiveRow<pageGravyr>([&](int placementRow, const pageGravyr& g) {
        if (g.symbol_Ref != oldRow || g.undoID != undoId)
            return;
        pageGravyr moved = g;
        moved.symbol_Ref = newRow;
        putRecord(placementRow, moved);
    });
}

int recreateSymbol(std::size_t row)
{
    const copyRecord_Memory entry = entryAt(row);
    copiedSymbol c;
    c.symbol = emptiedSymbolRow(entry);
    std::size_t end = 0;
    if (!readRunAt(row, c, read_pageSymbol, end))
        return 0;
    if (c.symbol.typ == 10) {
        // A black box has no library object; its run keeps the second corner where other
        // symbols keep theirs. It comes back as the black-box tool stores one, not with what
        // the emptied row holds.
        c.symbol.symbol_bibID = 0;
        c.symbol.symbol_bibID_ID = 1;
    }
    placeOnOpenPage(c.symbol);
    // Through the dialog's store, driven without a window: the symbol comes back with its logic
    // rows, editable texts, engravings, IO rows and components. The installation and location
    // are found or created by name. A symbol that stood offline comes back offline; one whose
    // designation another symbol holds comes back offline with its designation, as it stood
    // beside that symbol before (or as a paste stores it); a black box so refused is not created
    // (the store's error 15 or 16).
    TeditSymbolModel d;
    if (c.symbol.typ == 10)
        loadBlackBoxRun(d, c);
    else
        loadSymbolRun(d, c);
    d.offline_edit_symbol = true;
    d.recreate_row = entry.undoFilID;
    d.recreate_logicStart = c.symbol.logicStart;
    d.recreate_textRow = c.textRow;
    d.recreate_IOStart = c.symbol.IOStart;
    d.recreate_gravyrRows = c.symbol.gravyrID;
    trim_edits(d);
    if (!(c.symbol.typ == 10 ? store_blackBox(d) : store_symbol(d, c.symbol.offline)))
        return 0;
    const int newRow = d.EDS_filID;
    // What the store does not set (the page's analysis flags, the library revision, the
    // designation's number, the links of other pages) is the run's.
    mergeStoredSymbol(newRow, c.symbol);
    restore_subPage_links(SubPageLinkFamily::Symbol, row, end, newRow);
    if (newRow > 0 && newRow != entry.undoFilID) {
        repoint_undoEntries(int(row), newRow);
        followSymbolToRow(entry.undoFilID, newRow, c.symbol.symbolUndoID);
    }
    return newRow;
}

// A cable part comes back through the cable dialog's store, driven without a window: its cable
// is found by designation (or created again), the part takes its core (offline when another part
// took the core meanwhile) and its texts are written anew. A part whose cable has no type, which
// the store refuses, is written back as its run gives it.
int recreateCablePart(std::size_t row)
{
    const copyRecord_Memory entry = entryAt(row);
    copiedKabelPart c;
    c.part = getRecord<pageKabelPart>(entry.undoFilID);
    c.cable = getRecord<daraCable>(c.part.cable_Ref);
    std::size_t end = 0;
    if (!readRunAt(row, c, read_pageKabelPart, end))
        return 0;
    placeOnOpenPage(c.part);
    int newRow = 0;
    if (c.cable.kabel_bibID < 1 || c.cable.kabel_bibID_ID < 1 || c.part.core < 1) {
        newRow = putIntoFreeRowOrAdd(c.part, entry.undoFilID);
    } else {
        RunDesignation how;
        how.row = entry.undoFilID;
        how.installation = c.cable.inst_Ref > 0 ? get_instSummary_name(c.cable.inst_Ref) : QString();
        how.location = c.cable.loc_Ref > 0 ? get_locSummary_name(c.cable.loc_Ref) : QString();
        newRow = store_cablePart_from_run(c, how);
    }
    if (newRow > 0 && newRow != entry.undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

int recreateCrossRef(std::size_t row)
{
    crossRefSymbol c;
    std::size_t end = 0;
    if (!readPlain(row, read_crossRefSymbol, c, end))
        return 0;
    RunDesignation how;
    how.installation = designation_name(c.inst_Ref_not_used, true);
    how.location = designation_name(c.loc_Ref_not_used, false);
    how.row = entryAt(row).undoFilID;
    const int newRow = store_crossRef_from_run(c, how);
    if (newRow > 0)
        restore_subPage_links(SubPageLinkFamily::CrossRef, row, end, newRow);
    if (newRow > 0 && newRow != entryAt(row).undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

// The installation or location name that record `row` of a wire label's run carries; empty
// when the run ends before it.
QString runName(std::size_t row)
{
    copyRecord_Memory r;
    return get_undoRecord(int(row), r) ? r.text.trimmed() : QString();
}

// A wire name comes back with its undo id, number and format, its installation and location
// found by name (or created). Whether the name was offline and which way it stood come from the
// run where its entries carry them, else from the row the walk erased, which still holds the
// name; it comes back in that row and that state at the run's place (on its wire, or offline as
// the user had left it).
// Steps are taken back and done again in order, so the page around it is the page it stood on.
// Without that row it is placed again: on a named potential as a copy of that name; where no wire
// runs through its place as the run holds it (offline or not, its way and its kind) where the run
// carries that, else offline and upright. The page's analysis then links it to the potential it
// stands on.
int recreateWireName(std::size_t row)
{
    // The run alone: the row it names may hold another object by now.
    pageWire w;
    std::size_t end = 0;
    if (!readRunAt(row, w, read_pageWire, end))
        return 0;
    WireNamePlacement p;
    p.mode = WireNameMode::Recreated;
    p.x = w.x1;
    p.y = w.y1;
    p.undoID = w.symbolUndoID;
    p.wireNameDef = w.wireNameDef;
    p.bibID = w.symbol_bibID;
    p.instRef = instRowOf(runName(row + 1));
    p.locRef = locRowOf(runName(row + 2));
    p.number = w.wireNumber;
    const bool stateInRun = entryAt(row).specialInfo == kWireNameStateMark;
    if (stateInRun) {
        p.offlineWithoutWire = w.offline;
        p.variantWithoutWire = w.symbol_bibID_ID;
        p.kindWithoutWire = w.typ;
    }
    const int oldRow = entryAt(row).undoFilID;
    p.wantedRow = oldRow;
    const pageWire old
        = oldRow > 0 && oldRow < familyRowCount<pageWire>() ? getRecord<pageWire>(oldRow) : pageWire {};
    qint32 newRow = 0;
    const bool ownRow = !old.aktiv && w.symbolUndoID > 0 && old.symbolUndoID == w.symbolUndoID;
    // A name that stood offline comes back offline with its own number, also where a wire runs
    // through its place now or another object took its row meanwhile: placed anew it would take
    // the potential's number or a new one, which no step records.
    if (ownRow || (stateInRun && w.offline)) {
        // The run's state where it carries one: the erased row holds the name as the step left
        // it, which for a moved name is not how it stood before the move (a name moved onto a
        // wire is reconnected there).
        PageWireFields f;
        f.offline = stateInRun ? w.offline : old.offline;
        f.x = w.x1;
        f.y = w.y1;
        f.variant = stateInRun ? w.symbol_bibID_ID : old.symbol_bibID_ID;
        f.symbol_bibID = w.symbol_bibID;
        f.wireNameDef = w.wireNameDef;
        f.number = w.wireNumber;
        f.installation = p.instRef;
        f.location = p.locRef;
        f.undoID = w.symbolUndoID;
        f.typ = w.typ;
        f.wantedRow = oldRow;
        newRow = ownRow ? oldRow : 0;
        store_pageWire(newRow, f);
    } else {
        newRow = place_wireName(p);
    }
    if (newRow > 0 && newRow != entryAt(row).undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

// A wire specification comes back with its undo id, GUID, wire type, length and comments in
// every language, in the row it had while that row is free: on a potential that already carries
// one as a copy of it, else at its place on the wire that runs through it, upright where no wire
// runs (one moved there as it stood). One without a wire type is refused as the wire dialog refuses it (error
// 264).
int recreateWireSpec(std::size_t row)
{
    pageWireSpec w;
    std::size_t end = 0;
    if (!readRunAt(row, w, read_pageWireSpec, end))
        return 0;
    // One the walk wrote back in its row (a change taken back or done again) is there already.
    if (const int there = findActiveRow<pageWireSpec>([&](int, const pageWireSpec& s) {
            return w.symbolUndoID > 0 && s.symbolUndoID == w.symbolUndoID;
        });
        there > 0)
        return there;
    if (w.wire_bibID < 1 || w.wire_bibID_ID < 1) {
        errorMsg().visa(264);
        return 0;
    }
    // One moved where no wire runs stands as the move left it: nothing turns it there.
    const qint32 undoTyp = entryAt(row).undoTyp;
    const bool moved = undoTyp == undoTyp_moved || undoTyp == undoTyp_moved + kUndoAfterChange;
    const qint32 newRow
        = place_storedWireSpec(w, true, true, entryAt(row).undoFilID, moved ? w.symbol_bibID_ID : 0);
    if (newRow > 0 && newRow != entryAt(row).undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

int recreateConnection(std::size_t row, UndoGroup group)
{
    const copyRecord_Memory entry = entryAt(row);
    pageConnection c;
    std::size_t end = 0;
    if (!readPlain(row, read_pageConnection, c, end))
        return 0;
    const ConnectionRowsHad had { entry.undoFilID, c.logicStart };
    int newRow = 0;
    if (group == UndoGroup::ConnectionGraphic)
        newRow = create_connectionGraphic(0, c.typ, c.x1, c.undoID, c.y1, had);
    else if (group == UndoGroup::ConnectionLine)
        newRow = create_connectionLine(0, { c.x1, c.y1 }, { c.value1, c.value2 }, c.undoID, had);
    else
        // A black-box connection comes back with its logic row, named by the run's text.
        newRow = store_connectionGraphic(0, c.typ, c.x1, c.value2, c.value1, c.undoID, entry.text, c.y1, had);
    if (newRow > 0)
        restore_subPage_links(SubPageLinkFamily::Connection, row, end, newRow);
    if (newRow > 0 && newRow != entry.undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

} // namespace

SymbolRunCounts symbol_run_counts(const std::vector<copiedSymbolLogic>& logic)
{
    SymbolRunCounts counts;
    counts.groupSize.assign(size_t(kSymbolGroups) + 1, 0);
    for (const copiedSymbolLogic& l : logic) {
        if (l.typ >= 120 && l.typ <= 124 && l.group == 0)
            ++counts.connections;
        else if (l.typ == 112 && l.group >= 1 && l.group <= kSymbolGroups) {
            counts.groups = std::max(counts.groups, l.group);
            ++counts.groupSize[size_t(l.group)];
        } else if ((l.typ == 146 || l.typ == 147) && l.group >= 1)
            counts.editable = std::max(counts.editable, std::min(l.group, kSymbolEditableTexts));
    }
    return counts;
}

UndoGroup undoGroupOf(qint32 kind)
{
    for (const KindRange& r : kGroups)
        if (kind >= r.first && kind <= r.last)
            return r.group;
    return UndoGroup::None;
}

bool isLinkedSymbolKind(qint32 kind)
{
    return undoGroupOf(kind) == UndoGroup::Symbol && kind != 10;
}

std::size_t undo_runEnd(std::size_t row)
{
    std::size_t end = row + 1;
    switch (undoGroupOf(entryAt(row).typ)) {
    case UndoGroup::Graphic: {
        pageGrafik o;
        readRunAt(row, o, read_pageGrafik, end);
        break;
    }
    case UndoGroup::Text: {
        pageText o;
        readRunAt(row, o, read_pageText, end);
        break;
    }
    case UndoGroup::Picture: {
        pageText o;
        readRunAt(row, o, read_pageText_bitmap, end);
        break;
    }
    case UndoGroup::Symbol: {
        copiedSymbol o;
        readRunAt(row, o, read_pageSymbol, end);
        break;
    }
    case UndoGroup::CablePart: {
        copiedKabelPart o;
        readRunAt(row, o, read_pageKabelPart, end);
        break;
    }
    case UndoGroup::CrossRef: {
        crossRefSymbol o;
        readRunAt(row, o, read_crossRefSymbol, end);
        break;
    }
    case UndoGroup::ConnectionGraphic:
    case UndoGroup::ConnectionLine:
    case UndoGroup::BlackBoxConnection: {
        pageConnection o;
        readRunAt(row, o, read_pageConnection, end);
        break;
    }
    case UndoGroup::WireName: {
        pageWire o;
        readRunAt(row, o, read_pageWire, end);
        break;
    }
    case UndoGroup::WireSpec: {
        pageWireSpec o;
        readRunAt(row, o, read_pageWireSpec, end);
        break;
    }
    case UndoGroup::Revision: {
        revRefSymbol o;
        readRunAt(row, o, read_revRefSymbol, end);
        break;
    }
    case UndoGroup::LayoutSymbol: {
        pageMacroLayoutTyp o;
        readRunAt(row, o, read_pageMacroLayout, end);
        break;
    }
    case UndoGroup::Skena: {
        pageSkena o;
        readRunAt(row, o, read_pageSkena, end);
        break;
    }
    case UndoGroup::Kanal: {
        pageKanal o;
        readRunAt(row, o, read_pageKanal, end);
        break;
    }
    case UndoGroup::Dimension: {
        pageMattsattningTyp o;
        readRunAt(row, o, read_pageMattsattning, end);
        break;
    }
    case UndoGroup::Engraving: {
        copiedGravyr o;
        readRunAt(row, o, read_pageGravyr, end);
        break;
    }
    case UndoGroup::None:
        break;
    }
    return std::max(end, row + 1);
}

void undo_removeObject(std::size_t row)
{
    const copyRecord_Memory entry = entryAt(row);
    const int storeRow = entry.undoFilID;
    switch (undoGroupOf(entry.typ)) {
    case UndoGroup::Graphic:
        clear_pageGrafik_row(storeRow);
        break;
    case UndoGroup::Text:
    case UndoGroup::Picture:
        clear_pageText_row(storeRow);
        break;
    case UndoGroup::Symbol:
        delete_pageSymbol(storeRow, false);
        break;
    case UndoGroup::ConnectionGraphic:
    case UndoGroup::ConnectionLine:
    case UndoGroup::BlackBoxConnection:
        delete_connectionGraphic(storeRow);
        break;
    case UndoGroup::CrossRef:
        delete_crossRef(storeRow);
        break;
    case UndoGroup::CablePart:
        delete_kabelPart(storeRow);
        break;
    case UndoGroup::WireName:
        delete_pageWire(storeRow);
        break;
    case UndoGroup::WireSpec:
        delete_pageWireSpec(storeRow);
        break;
    case UndoGroup::Revision:
        layoutObjectStores().delete_revision(storeRow);
        break;
    case UndoGroup::LayoutSymbol:
        layoutObjectStores().delete_macroLayout(storeRow);
        break;
    case UndoGroup::Skena:
        layoutObjectStores().delete_skena(storeRow);
        break;
    case UndoGroup::Kanal:
        layoutObjectStores().delete_kabelkanal(storeRow);
        break;
    case UndoGroup::Dimension:
        layoutObjectStores().delete_mattsattning(storeRow);
        break;
    case UndoGroup::Engraving:
        layoutObjectStores().delete_gravyr(storeRow, entry.symbolUndoID);
        break;
    case UndoGroup::None:
        break;
    }
}

namespace
{

// A free engraving taken back gets its own record back, with the texts typed into it: its old
// row when that is still free or still its own (`held`: the record the placement standing in
// its row names, as after a move), else a free or new one.
void restoreFreeEngravingRecord(copiedGravyr& c, qint32 held)
{
    if (c.placement.symbol_Ref > 0 || c.engraving.gravyrID <= 0)
        return;
    c.engraving.aktiv = true;
    c.engraving.symbol_Ref = 0;
    int record = c.placement.value1;
    const bool oldRowFree = record > 0 && record < familyRowCount<symbolGravyrTyp_v2>()
        && (record == held || !getRecord<symbolGravyrTyp_v2>(record).aktiv);
    if (oldRowFree)
        putRecord(record, c.engraving);
    else
        record = putIntoFreeRowOrAdd(c.engraving);
    c.placement.value1 = record;
}

// A symbol's engraving hangs on the symbol that carries its undo id: the row the run names while
// that row still holds it, else the first active symbol with it (the symbol was itself brought
// back in another row). The placement then names that symbol, and the symbol's engraving record
// of the placement's number takes the run's count, lines and comment. False when no symbol has
// the undo id (error 311) or the symbol has no engraving of that number.
bool attachToSymbol(copiedGravyr& c)
{
    pageGravyr& p = c.placement;
    if (p.symbol_Ref <= 0)
        return true;
    const auto holds
        = [&p](int, const pageSymbol_Memory& s) { return s.aktiv && s.symbolUndoID == p.undoID; };
    int symbol = p.symbol_Ref;
    if (symbol >= familyRowCount<pageSymbol_Memory>() || !holds(symbol, getRecord<pageSymbol_Memory>(symbol)))
        symbol = findActiveRow<pageSymbol_Memory>(holds);
    if (symbol <= 0) {
        errorMsg().visa(311);
        return false;
    }
    const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(symbol);
    if (p.value1 < 1 || p.value1 > qint32(s.gravyrID.size()))
        return false;
    const int record = s.gravyrID[size_t(p.value1 - 1)];
    if (record <= 0 || record >= familyRowCount<symbolGravyrTyp_v2>())
        return false;
    symbolGravyrTyp_v2 g = getRecord<symbolGravyrTyp_v2>(record);
    g.gravyrID = c.engraving.gravyrID;
    g.antal2 = c.engraving.antal2;
    for (int i = 0; i < std::min(c.lines, int(g.textRad.size())); ++i)
        g.textRad[size_t(i)] = c.engraving.textRad[size_t(i)];
    g.gravyrKommentar = c.engraving.gravyrKommentar;
    putRecord(record, g);
    p.symbol_Ref = symbol;
    return true;
}

// Reads the engraving run at `row` onto the open page: a free engraving with its own record, a
// symbol's engraving on its symbol. False when the run cannot be read or has nothing to hang on.
bool readEngravingRun(std::size_t row, copiedGravyr& c)
{
    c.placement = getRecord<pageGravyr>(entryAt(row).undoFilID);
    const qint32 held = c.placement.aktiv && c.placement.symbol_Ref <= 0 ? c.placement.value1 : 0;
    std::size_t end = 0;
    if (!readRunAt(row, c, read_pageGravyr, end))
        return false;
    placeOnOpenPage(c.placement);
    restoreFreeEngravingRecord(c, held);
    return attachToSymbol(c);
}

} // namespace

void undo_writeBackObject(std::size_t row)
{
    const copyRecord_Memory entry = entryAt(row);
    switch (undoGroupOf(entry.typ)) {
    case UndoGroup::Graphic:
        writeBackPlain<pageGrafik>(row, read_pageGrafik);
        break;
    case UndoGroup::Text:
        writeBackPlain<pageText>(row, read_pageText);
        break;
    case UndoGroup::ConnectionGraphic:
        create_connectionGraphic(entry.undoFilID, entry.typ, entry.x1, entry.symbolUndoID, entry.y1);
        break;
    case UndoGroup::ConnectionLine:
        create_connectionLine(entry.undoFilID, { entry.x1, entry.y1 }, { entry.x2, entry.y2 }, -1);
        break;
    case UndoGroup::WireName:
        writeBackPlain<pageWire>(row, read_pageWire);
        break;
    case UndoGroup::WireSpec:
        writeBackPlain<pageWireSpec>(row, read_pageWireSpec);
        break;
    case UndoGroup::Revision:
        writeBackPlain<revRefSymbol>(row, read_revRefSymbol);
        break;
    case UndoGroup::LayoutSymbol:
        writeBackPlain<pageMacroLayoutTyp>(row, read_pageMacroLayout);
        break;
    case UndoGroup::Skena:
        writeBackPlain<pageSkena>(row, read_pageSkena);
        break;
    case UndoGroup::Kanal:
        writeBackPlain<pageKanal>(row, read_pageKanal);
        break;
    case UndoGroup::Dimension:
        writeBackPlain<pageMattsattningTyp>(row, read_pageMattsattning);
        break;
    case UndoGroup::Engraving: {
        copiedGravyr c;
        if (entry.undoFilID > 0 && readEngravingRun(row, c))
            putRecord(entry.undoFilID, c.placement);
        break;
    }
    default:
        break;
    }
}

int undo_recreateObject(std::size_t row)
{
    const UndoGroup group = undoGroupOf(entryAt(row).typ);
    switch (group) {
    case UndoGroup::Text:
        return recreatePlain<pageText>(row, read_pageText);
    case UndoGroup::Picture:
        return recreatePlain<pageText>(row, read_pageText_bitmap);
    case UndoGroup::Symbol:
        return recreateSymbol(row);
    case UndoGroup::CablePart:
        return recreateCablePart(row);
    case UndoGroup::CrossRef:
        return recreateCrossRef(row);
    case UndoGroup::ConnectionGraphic:
    case UndoGroup::ConnectionLine:
    case UndoGroup::BlackBoxConnection:
        return recreateConnection(row, group);
    case UndoGroup::WireName:
        return recreateWireName(row);
    case UndoGroup::WireSpec:
        return recreateWireSpec(row);
    case UndoGroup::Revision:
        return recreatePlain<revRefSymbol>(row, read_revRefSymbol);
    case UndoGroup::LayoutSymbol:
        return recreatePlain<pageMacroLayoutTyp>(row, read_pageMacroLayout);
    case UndoGroup::Skena:
        return recreatePlain<pageSkena>(row, read_pageSkena);
    case UndoGroup::Kanal:
        return recreatePlain<pageKanal>(row, read_pageKanal);
    case UndoGroup::Dimension:
        return recreatePlain<pageMattsattningTyp>(row, read_pageMattsattning);
    case UndoGroup::Engraving: {
        copiedGravyr c;
        if (!readEngravingRun(row, c))
            return 0;
        const int newRow = putIntoFreeRowOrAdd(c.placement, entryAt(row).undoFilID);
        if (newRow > 0 && newRow != entryAt(row).undoFilID)
            repoint_undoEntries(int(row), newRow);
        return newRow;
    }
    case UndoGroup::Graphic:
        undo_writeBackObject(row);
        return entryAt(row).undoFilID;
    case UndoGroup::None:
        break;
    }
    return 0;
}

void undo_save_gravyr_record(const copiedGravyr& c, int row, qint32 undoTyp)
{
    const int head = undoRecordCount();
    copy_gravyr_record(doc().pageSetting.undoFile, c, row, undoTyp);
    // The run does not carry a placement's page: its head keeps it in a field the run leaves
    // unused.
    copyRecord_Memory entry;
    if (c.placement.symbol_Ref <= 0 && get_undoRecord(head, entry)) {
        entry.textH = c.placement.page_Ref;
        put_undoRecord(head, entry);
    }
}

void undo_restore_gravyr_record(std::size_t row)
{
    const copyRecord_Memory entry = entryAt(row);
    copiedGravyr c;
    std::size_t end = 0;
    if (!readRunAt(row, c, read_pageGravyr, end))
        return;
    const int records = familyRowCount<symbolGravyrTyp_v2>();
    const bool defined = c.engraving.gravyrID > 0;
    symbolGravyrTyp_v2 engraving;
    if (defined) {
        engraving = c.engraving;
        engraving.aktiv = true;
    }
    if (c.placement.symbol_Ref > 0) {
        const int record = entry.undoFilID;
        const int symbolRow = c.placement.symbol_Ref;
        const qint32 number = c.placement.value1;
        if (record <= 0 || record >= records || symbolRow >= familyRowCount<pageSymbol_Memory>() || number < 1
            || number > qint32(kSymbolEngravings))
            return;
        if (defined)
            engraving.symbol_Ref = symbolRow;
        putRecord(record, engraving);
        pageSymbol_Memory s = getRecord<pageSymbol_Memory>(symbolRow);
        s.gravyrID[size_t(number - 1)] = defined ? record : 0;
        putRecord(symbolRow, s);
        return;
    }
    const int placementRow = entry.undoFilID;
    const int record = c.placement.value1;
    if (placementRow <= 0 || placementRow >= familyRowCount<pageGravyr>() || record <= 0 || record >= records)
        return;
    putRecord(record, engraving);
    pageGravyr placement;
    if (defined) {
        placement = c.placement;
        placement.aktiv = true;
        placement.typ = 253;
        placement.page_Ref = entry.textH;
    }
    putRecord(placementRow, placement);
}
int store_crossRef_from_run(const crossRefSymbol& c, const RunDesignation& how)
{
    // Through the dialog's store, driven without a window, so that the logic row comes too.
    TeditCrossRefModel& d = editCrossRef();
    const TeditCrossRefModel kept = d;
    d.load_crossRef(c, 0);
    d.installation = how.installation;
    d.location = how.location;
    d.visible = false;
    d.offline_edit_crossRef = false;
    d.aktivera();
    if (!how.paste) {
        d.recreate_row = how.row;
        d.recreate_logicRow = c.logicStart;
        d.asItStood = true;
    }
    bool offline = c.offline;
    if (how.paste) {
        // A pasted designation that this page already uses in the same direction is kept, but
        // offline, until the user gives it a free one.
        d.symbolUndoID = 0;
        offline = !d.kontrolleraCrossID(-1, -1, c.typ);
    }
    const int newRow = d.tryckOK(offline) ? d.filID_EDV : 0;
    const qint32 instRef = d.instRef, locRef = d.locRef;
    const QString symbolID = d.symbolID;
    d = kept;
    if (newRow > 0)
        link_crossRef_partners(instRef, locRef, symbolID);
    return newRow;
}

int store_cablePart_from_run(const copiedKabelPart& c, const RunDesignation& how)
{
    if (c.cable.kabel_bibID < 1 || c.cable.kabel_bibID_ID < 1 || c.part.core < 1)
        return 0;
    TeditCableModel d;
    d.undoRedo = !how.paste;
    d.kabelPartID = 0;
    d.kabelPartX = c.part.x1;
    d.kabelPartY = c.part.y1;
    d.kabelPart_SidaFilID = doc().pageSetting.ref_nuSida;
    d.visaKabelnamn = c.part.visaKabelnamn;
    d.symbol_bibID = c.part.symbol_bibID;
    d.symbol_bibID_ID = c.part.symbol_bibID_ID;
    d.installation = how.installation;
    d.location = how.location;
    d.kabelID = c.cable.symbolID;
    d.vald_kabel_bibID = c.cable.kabel_bibID;
    d.vald_kabel_bibID_ID = c.cable.kabel_bibID_ID;
    d.cabLength = c.cable.length / 10.0;
    d.kLista = c.cable.kabellista;
    d.beskrivning_text = c.cable.kommentar;
    d.offline_edit_cable = true;
    d.recreate_guid = how.paste ? QString() : c.textsGuid;
    d.recreate_row = how.paste ? 0 : how.row;
    d.recreate_textRow = how.paste ? 0 : c.part.editableStart;
    if (!how.paste) {
        // Undo and redo bring the part back onto its cable as the cable stands: the steps' own
        // cable entries give the cable its values, and the copy of the cable that the part's
        // entry carries can be older than a later change of the cable.
        const qint32 row = find_cable_by_designation(
            instRowOf(how.installation), locRowOf(how.location), d.kabelID);
        const daraCable cable = row > 0 ? get_daraCable(row) : daraCable {};
        if (cable.kabel_bibID > 0 && cable.kabel_bibID_ID > 0) {
            d.vald_kabel_bibID = cable.kabel_bibID;
            d.vald_kabel_bibID_ID = cable.kabel_bibID_ID;
            d.cabLength = cable.length / 10.0;
            d.kLista = cable.kabellista;
            d.beskrivning_text = cable.kommentar;
        }
    }
    const int texts = int(c.texts.size());
    d.symbol_Header.info_editable = texts;
    if (texts > 0)
        d.stGrid.setRowCount(texts + 1);
    for (int i = 1; i <= texts && i < d.stGrid.rowCount(); ++i)
        d.stGrid.setCell(i, 2, c.texts[size_t(i - 1)]);
    qint32 core = c.part.core;
    bool offline = c.part.offline;
    if (how.paste) {
        // A pasted part whose core another part of the cable holds goes onto a free core where
        // the computer setting asks for it, else it is stored offline on its own core.
        const qint32 inst = designation_row_created(how.installation, true);
        const qint32 loc = designation_row_created(how.location, false);
        offline = d.finnsPart(inst, loc, d.kabelID, core);
        if (offline && !how.pagePaste && programSettings().computerSetting.valjAutoPartVidPaste) {
            TeditCableModel cores = d;
            cores.load_cable_by_designation();
            if (cores.hittaLedigPart(1)) {
                core = cores.kabelPartSelect;
                offline = false;
            }
        }
    }
    if (!d.tryckOK(c.part.symbolUndoID, core, offline, true))
        return 0;
    return d.kabelPartID;
}
