// The undo and redo engines: a walk over the undo list that applies the entries of one step,
// chosen by undo kind and object group, then places wire names and wire specifications again
// and reopens the page.
#include "editor/undo_engine.h"

#include "editor/layout_object_stores.h"
#include "editor/object_operations.h"
#include "editor/undo_elements.h"
#include "editor/undo_recreate.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "formats/page_undo_file.h"
#include "model/copy_buffer_a.h"
#include "model/designation_links.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/page_open.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace
{

using Row = std::size_t;

enum class Direction { Undo, Redo };

// What one walk carries from entry to entry.
struct Walk {
    Direction direction;
    bool wireFlag = false;
    // Redo: the designation a symbol had before its change, noted from its 1002 run.
    SymbolDesignation noted;
};

copyRecord_Memory entryAt(Row row)
{
    copyRecord_Memory r;
    get_undoRecord(int(row), r);
    return r;
}

bool isWireGroup(UndoGroup g)
{
    return g == UndoGroup::WireName || g == UndoGroup::WireSpec;
}

// The designation a symbol or cross-reference run carries. Its ID stands in the designation
// record after the main record. A cross reference keeps its installation and location there
// too; a symbol's references stand in the switch record that follows (the designation record
// holds 0 for them).
SymbolDesignation designationOfRun(Row main)
{
    const copyRecord_Memory designation = entryAt(main + 1);
    SymbolDesignation d { designation.x1, designation.y1, designation.text };
    copyRecord_Memory switchRecord;
    if (undoGroupOf(entryAt(main).typ) == UndoGroup::Symbol && get_undoRecord(int(main + 2), switchRecord)
        && switchRecord.typ == -1) {
        d.installation = switchRecord.x2;
        d.location = switchRecord.y2;
    }
    return d;
}

// The rename entries: `main` is the run of the designation before; the run of the designation
// after is the next entry of the after kind. Undo gives the after designation back the before
// one, redo the other way round.
void applyRename(Row main, const copyRecord_Memory& entry, Direction direction)
{
    const qint32 afterKind = entry.undoTyp + kUndoAfterChange;
    Row after = 0;
    for (Row row = main + 1; row < Row(undoRecordCount()); ++row) {
        const copyRecord_Memory r = entryAt(row);
        if (r.aktiv && r.undoTyp == afterKind) {
            after = row;
            break;
        }
    }
    if (after == 0)
        return;
    SymbolDesignation from = designationOfRun(after);
    SymbolDesignation to = designationOfRun(main);
    if (direction == Direction::Redo)
        std::swap(from, to);
    if (entry.undoTyp == undoTyp_symbol_record)
        restore_symbol_rename(from, to);
    else
        restore_crossRef_rename(from.symbolID, to.symbolID);
}

bool isIoKind(qint32 kind)
{
    return kind == 148 || kind == 149;
}

// The links of designation `d`, which a symbol of `kind` left or takes: its contacts and main
// symbols, and for an IO module or IO point the IO rows.
void rebuildLinks(const SymbolDesignation& d, qint32 kind)
{
    rebuild_parentChild_links(d.installation, d.location, d.symbolID);
    if (isIoKind(kind))
        rebuild_IOlist_links(0, d.installation, d.location, d.symbolID, false);
}

// The links of the symbol in `symbolRow`, as its store through the symbol dialog makes them: an
// IO point also hands its IO texts to the module rows it links to.
void rebuildLinksOfRow(int symbolRow)
{
    if (symbolRow <= 0)
        return;
    const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(symbolRow);
    rebuild_parentChild_links(s.inst_Ref, s.loc_Ref, s.symbolID);
    if (isIoKind(s.typ))
        rebuild_IOlist_links(symbolRow, s.inst_Ref, s.loc_Ref, s.symbolID, s.typ == 149);
}

// The single designation entry of a move: the position (a black box also its second corner).
void restorePosition(
    UndoGroup group, const copyRecord_Memory& entry, qint32 x, qint32 y, qint32 x2, qint32 y2)
{
    const int row = entry.undoFilID;
    if (group == UndoGroup::Symbol)
        store_moved_position<pageSymbol_Memory>(row, x, y, [&](pageSymbol_Memory& s) {
            if (s.typ == 10) {
                s.groupAntal[0] = x2;
                s.groupAntal[1] = y2;
            }
        });
    else if (group == UndoGroup::CrossRef)
        store_moved_position<crossRefSymbol>(row, x, y);
    else if (group == UndoGroup::CablePart)
        store_moved_position<pageKabelPart>(row, x, y);
}

bool hasSinglePositionEntry(UndoGroup g)
{
    return g == UndoGroup::Symbol || g == UndoGroup::CrossRef || g == UndoGroup::CablePart;
}

// Removes the object and creates it again from the run (a change taken back or re-applied).
void replaceObject(Row row, UndoGroup group, Walk& walk)
{
    const copyRecord_Memory entry = entryAt(row);
    undo_removeObject(row);
    if (group == UndoGroup::Symbol && walk.direction == Direction::Redo && isLinkedSymbolKind(entry.typ))
        rebuildLinks(walk.noted, entry.typ);
    const int newRow = undo_recreateObject(row);
    if (group == UndoGroup::Symbol && isLinkedSymbolKind(entry.typ))
        rebuildLinksOfRow(newRow);
}

// Brings an object back that the step removed (or that redo creates again).
void createAgain(Row row, UndoGroup group, Walk& walk)
{
    if (isWireGroup(group)) {
        walk.wireFlag = true;
        return;
    }
    const copyRecord_Memory entry = entryAt(row);
    const int newRow = undo_recreateObject(row);
    if (group == UndoGroup::Symbol && isLinkedSymbolKind(entry.typ))
        rebuildLinksOfRow(newRow);
}

// Puts an object back into the state its run holds, in its own row.
void writeBack(Row row, UndoGroup group, Walk& walk)
{
    switch (group) {
    case UndoGroup::Graphic:
    case UndoGroup::Text:
    case UndoGroup::ConnectionGraphic:
    case UndoGroup::ConnectionLine:
    case UndoGroup::WireName:
    case UndoGroup::WireSpec:
    case UndoGroup::LayoutSymbol:
    case UndoGroup::Skena:
    case UndoGroup::Kanal:
    case UndoGroup::Dimension:
    case UndoGroup::Engraving:
        undo_writeBackObject(row);
        break;
    case UndoGroup::None:
        break;
    default:
        replaceObject(row, group, walk);
        break;
    }
}

// A moved object recorded by its run: graphic elements and texts whole, wire labels placed
// again after the walk. (Symbols, cross references and cable parts record a single entry.)
void applyMove(Row row, UndoGroup group, Walk& walk)
{
    // A moved object keeps its row: its record takes the position of the entry back. Revision
    // marks, dimensions and engravings are moved as records of their own as well.
    if (group == UndoGroup::Graphic || group == UndoGroup::Text || group == UndoGroup::Revision
        || group == UndoGroup::Dimension || group == UndoGroup::Engraving)
        undo_writeBackObject(row);
    else if (isWireGroup(group)) {
        undo_removeObject(row);
        walk.wireFlag = true;
    }
}

// The one-entry kinds of layout positions and dimensions. Undo restores the values before
// (`x1`, `y1`, flag in `objektNr`), redo those after (`x2`, `y2`, flag in `specialInfo`).
void applySingle(const copyRecord_Memory& e, Direction direction)
{
    const bool undo = direction == Direction::Undo;
    const qint32 x = undo ? e.x1 : e.x2;
    const qint32 y = undo ? e.y1 : e.y2;
    const qint32 flag = undo ? e.objektNr : e.specialInfo;
    const int row = e.undoFilID;
    const bool dimension = undoGroupOf(e.typ) == UndoGroup::Dimension;
    switch (e.undoTyp) {
    case undoTyp_cable:
    case undoTyp_cable + kUndoAfterChange:
        restore_cable_record(e);
        break;
    case undoTyp_macroLayout_position:
        if (e.typ == 206)
            restore_macroLayout_position(e.textH, row, x, flag, y);
        else if (undoGroupOf(e.typ) == UndoGroup::LayoutSymbol)
            restore_macroLayout_position(0, row, x, 0, y);
        break;
    case undoTyp_mattsattning_first:
        if (dimension)
            restore_mattsattning_point(row, e.textH, x, flag, y);
        break;
    case undoTyp_mattsattning_first + 1:
        if (dimension)
            restore_mattsattning_arrow(row, e.textH, x, y);
        break;
    case undoTyp_mattsattning_first + 2:
        if (dimension)
            restore_mattsattning_end(row, e.textH, x, y);
        break;
    case undoTyp_mattsattning_first + 3:
        if (dimension)
            restore_mattsattning_endlinjer(row, x, y);
        break;
    case undoTyp_mattsattning_last:
        if (dimension && undo)
            remove_mattsattning_arrow(row);
        else if (dimension)
            add_mattsattning_arrow(row, e.x2);
        break;
    default:
        break;
    }
}

bool isSingleEntryKind(qint32 undoTyp)
{
    return (undoTyp >= undoTyp_cable && undoTyp <= undoTyp_mattsattning_last)
        || undoTyp == undoTyp_cable + kUndoAfterChange || undoTyp == undoTyp_designation_created
        || undoTyp == undoTyp_wireName_designation
        || undoTyp == undoTyp_wireName_designation + kUndoAfterChange;
}

// A symbol, cross reference or cable part moved: one entry with the place before and after.
bool isSinglePositionMove(const copyRecord_Memory& e)
{
    return hasSinglePositionEntry(undoGroupOf(e.typ))
        && (e.undoTyp == undoTyp_moved || e.undoTyp == undoTyp_moved + kUndoAfterChange);
}

// The row after the entry at `row`: a one-entry kind is that entry alone, every other kind the
// run of its object.
Row entryEnd(Row row)
{
    const copyRecord_Memory e = entryAt(row);
    return isSinglePositionMove(e) || isSingleEntryKind(e.undoTyp) ? row + 1 : undo_runEnd(row);
}

// Applies the entry at `row` in the walk's direction; the row after what it consumed.
Row applyEntry(Row row, Walk& walk)
{
    const copyRecord_Memory e = entryAt(row);
    const bool undo = walk.direction == Direction::Undo;
    if (is_element_undoKind(e.undoTyp))
        return undo_applyElementEntry(row, undo);
    const UndoGroup group = undoGroupOf(e.typ);
    if (isSinglePositionMove(e)) {
        if (e.undoTyp == (undo ? undoTyp_moved : undoTyp_moved + kUndoAfterChange))
            restorePosition(group, e, e.x1, e.y1, e.x2, e.y2);
        return row + 1;
    }
    if (e.undoTyp == undoTyp_wireName_designation
        || e.undoTyp == undoTyp_wireName_designation + kUndoAfterChange) {
        // A pair: undo takes the designation before, redo the designation after.
        if (e.undoTyp
            == (undo ? undoTyp_wireName_designation : undoTyp_wireName_designation + kUndoAfterChange))
            restore_wireName_designation(e);
        return row + 1;
    }
    if (e.undoTyp == undoTyp_designation_created) {
        // The first of its two entries; the second (its GUID) does nothing by itself.
        if (e.x1 != 0)
            restore_designation_created(e, entryAt(row + 1), undo);
        return row + 1;
    }
    if (isSingleEntryKind(e.undoTyp)) {
        // A cable rename is a pair: undo takes the entry before, redo the entry after.
        const bool otherCableEntry = e.undoTyp == (undo ? undoTyp_cable + kUndoAfterChange : undoTyp_cable);
        if (!otherCableEntry)
            applySingle(e, walk.direction);
        return row + 1;
    }
    const Row end = entryEnd(row);
    if (e.undoTyp == undoTyp_gravyr_record || e.undoTyp == undoTyp_gravyr_record + kUndoAfterChange) {
        // Undo puts back the state before, redo the state after.
        if (e.undoTyp == (undo ? undoTyp_gravyr_record : undoTyp_gravyr_record + kUndoAfterChange))
            undo_restore_gravyr_record(row);
        return end;
    }
    if (e.undoTyp == undoTyp_crossRef_record || e.undoTyp == undoTyp_symbol_record) {
        applyRename(row, e, walk.direction);
        return end;
    }
    if (group == UndoGroup::None)
        return end;
    // The mirror kinds: what undo does for a deletion, redo does for a creation, and redo takes
    // the after entries where undo takes the before entries.
    const qint32 kind = undo                              ? e.undoTyp
        : e.undoTyp == undoTyp_created                    ? undoTyp_deleted
        : e.undoTyp == undoTyp_deleted                    ? undoTyp_created
        : e.undoTyp == undoTyp_moved + kUndoAfterChange   ? undoTyp_moved
        : e.undoTyp == undoTyp_changed + kUndoAfterChange ? undoTyp_changed
        : e.undoTyp == undoTyp_changed                    ? undoTyp_changed + kUndoAfterChange
                                                          : 0;
    if (!undo && e.undoTyp == undoTyp_changed) {
        // Redo notes the symbol's designation before the change, whose links the re-applied
        // change must rebuild.
        if (isLinkedSymbolKind(e.typ))
            walk.noted = designationOfRun(row);
        return end;
    }
    switch (kind) {
    case undoTyp_created:
        undo_removeObject(row);
        break;
    case undoTyp_moved:
        applyMove(row, group, walk);
        break;
    case undoTyp_changed:
        writeBack(row, group, walk);
        break;
    case undoTyp_changed + kUndoAfterChange:
        // Undo of a symbol change: the links of the designation after the change are rebuilt,
        // since the symbol takes its designation before back.
        if (undo && isLinkedSymbolKind(e.typ))
            rebuildLinks(designationOfRun(row), e.typ);
        break;
    case undoTyp_deleted:
        createAgain(row, group, walk);
        break;
    default:
        break;
    }
    return end;
}

// Redo: gives the step's wire names again the designations the page's analysis gave them after
// the step's own writes (a moved name that agrees with the name of its potential). The first
// pass found no name to rename where the walk had taken the name away to place it again, which
// left the name with the number its place gave and the next analysis choosing between the two.
void renameWireNamesAgain(Row first, qint32 step)
{
    for (Row row = first; row > 0 && row < Row(undoRecordCount());) {
        const copyRecord_Memory e = entryAt(row);
        if (!e.aktiv || e.loggNr != step)
            break;
        if (e.undoTyp == undoTyp_wireName_designation + kUndoAfterChange)
            restore_wireName_designation(e);
        row = entryEnd(row);
    }
}

// Places the wire names and wire specifications of the step again, after the first pass,
// on the reopened page whose logic the first pass changed.
void placeWireLabels(Row first, qint32 step, Direction direction)
{
    const bool undo = direction == Direction::Undo;
    Row row = first;
    while (row > 0 && row < Row(undoRecordCount())) {
        const copyRecord_Memory e = entryAt(row);
        if (!e.aktiv || e.loggNr != step)
            break;
        const Row end = entryEnd(row);
        const bool placed = undo
            ? (e.undoTyp == undoTyp_moved || e.undoTyp == undoTyp_changed || e.undoTyp == undoTyp_deleted)
            : (e.undoTyp == undoTyp_created || e.undoTyp == undoTyp_moved + kUndoAfterChange
                || e.undoTyp == undoTyp_changed + kUndoAfterChange);
        if (placed && isWireGroup(undoGroupOf(e.typ))) {
            oppnaSidaIgen(false);
            undo_recreateObject(row);
        }
        row = end;
    }
    if (!undo)
        renameWireNamesAgain(first, step);
}

// The first row of `step` and the rows of its entries that created an object, in their order.
// A step of the symbol editor's elements creates no object of the page: its entries are not
// looked at past the first.
struct StepEntries {
    Row first = 0;
    std::vector<Row> created;
};

StepEntries stepEntries(qint32 step)
{
    StepEntries entries;
    for (Row row = 1; row < Row(undoRecordCount());) {
        const copyRecord_Memory e = entryAt(row);
        if (!e.aktiv || e.loggNr != step) {
            ++row;
            continue;
        }
        if (entries.first == 0)
            entries.first = row;
        if (is_element_undoKind(e.undoTyp))
            break;
        if (e.undoTyp == undoTyp_created)
            entries.created.push_back(row);
        row = entryEnd(row);
    }
    return entries;
}

// Applies an entry of the step being walked: the page is changed from here on, and the first
// such entry is where the step starts. The row after what the entry consumed.
Row applyStepEntry(Row row, Walk& walk, Row& firstRow)
{
    doc().pageModified = true;
    if (firstRow == 0)
        firstRow = row;
    return applyEntry(row, walk);
}

// The header after a walk: the current step (`y1`), the step redo would take (`x2`) and the
// first row of the step undo would take (`y2`).
struct HeaderSteps {
    qint32 current;
    qint32 redoRow;
    qint32 undoRow;
};

// Places the step's wire labels when the walk removed some, and writes the header.
void finishWalk(const Walk& walk, qint32 step, Row firstRow, const HeaderSteps& steps)
{
    if (walk.wireFlag)
        placeWireLabels(firstRow, step, walk.direction);
    copyRecord_Memory header;
    get_undoRecord(0, header);
    header.y1 = steps.current;
    header.x2 = steps.redoRow;
    header.y2 = steps.undoRow;
    put_undoRecord(0, header);
    save_page_undoFile(doc().pageSetting.undoFile);
}

void reopenAfterWalk()
{
    if (doc().pageSetting.nuSidaTyp == 64 && (openSymbibObjectType == 194 || openSymbibObjectType == 200)) {
        // The walk took the elements back; the dimensions of the engraving or layout symbol open
        // in the symbol editor are built again from their records, and the drawing redrawn.
        layoutObjectStores().refresh_mattsattning_objects(1);
        return;
    }
    oppnaSidaIgen(true);
}

} // namespace

void undo_lastStep()
{
    undoListOwner().analysisStep = 0;
    copyRecord_Memory header;
    if (get_undoRecord(0, header) && header.y1 >= 1) {
        Walk walk { Direction::Undo, false, {} };
        const qint32 step = header.y1;
        // The objects the step created are taken back first, then the rest in order: a step
        // that replaced an object gave the new one rows the old one had, which the old one
        // takes back.
        const StepEntries entries = stepEntries(step);
        Row firstRow = entries.first;
        for (const Row row : entries.created)
            applyStepEntry(row, walk, firstRow);
        qint32 lowerStep = 0;
        Row lowerRow = 0;
        for (Row row = 1; row < Row(undoRecordCount());) {
            const copyRecord_Memory e = entryAt(row);
            if (e.aktiv && e.loggNr == step) {
                const bool taken
                    = std::find(entries.created.begin(), entries.created.end(), row) != entries.created.end();
                row = taken ? entryEnd(row) : applyStepEntry(row, walk, firstRow);
                continue;
            }
            if (e.aktiv && e.loggNr < step && e.loggNr > lowerStep) {
                lowerStep = e.loggNr;
                lowerRow = row;
            }
            ++row;
        }
        finishWalk(walk, step, firstRow, { lowerStep, qint32(firstRow), qint32(lowerRow) });
    }
    reopenAfterWalk();
}

void redo_nextStep()
{
    undoListOwner().analysisStep = 0;
    copyRecord_Memory header;
    if (get_undoRecord(0, header) && header.x2 >= 1) {
        Walk walk { Direction::Redo, false, {} };
        const Row count = Row(undoRecordCount());
        qint32 step = 0;
        Row firstRow = 0;
        Row nextRow = 0;
        for (Row row = Row(header.x2); row < count;) {
            const copyRecord_Memory e = entryAt(row);
            if (e.aktiv && step == 0)
                step = e.loggNr;
            if (e.aktiv && e.loggNr == step) {
                row = applyStepEntry(row, walk, firstRow);
                continue;
            }
            if (e.aktiv && e.loggNr > step) {
                nextRow = row;
                break;
            }
            ++row;
        }
        finishWalk(walk, step, firstRow, { step, qint32(nextRow), qint32(firstRow) });
    }
    reopenAfterWalk();
}
