// Designation merging: the references of pages, placed symbols, cables, cross references and
// wire names are checked first and moved only when none of them collides, so a refused merge
// leaves the project exactly as it was.
#include "model/designation_merge.h"

#include "model/column_store.h"
#include "model/crossref_addresses.h"
#include "model/designation_links.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/page_numbers.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "model/translation_slots.h"

#include <algorithm>
#include <functional>

namespace
{

// The description dialog's refusals: an empty name, a name another designation has.
constexpr int kEmptyDesignationNameError = 367;
constexpr int kNameInUseError = 314;

// One shape for the three record types, used for reading only. It carries no GUID, so
// writeDesignationTexts starts from the full stored record instead of from this one.
struct DesignationRecord {
    bool aktiv = false;
    QString name;
    translationArray15 beskrivning1;
};

// The switches on the kind treat everything except Installation and Location as Function, so a new
// kind would end up in the function table unless each switch is extended.
StoreFamily familyOf(DesignationKind kind)
{
    switch (kind) {
    case DesignationKind::Installation:
        return StoreFamily::instSummary;
    case DesignationKind::Location:
        return StoreFamily::locSummary;
    default:
        return StoreFamily::funcSummary;
    }
}

int rowCountOf(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

DesignationRecord readDesignation(DesignationKind kind, int row)
{
    switch (kind) {
    case DesignationKind::Installation: {
        const instSummary r = get_instSummary(row);
        return { r.aktiv, r.installation, r.beskrivning1 };
    }
    case DesignationKind::Location: {
        const locSummary r = get_locSummary(row);
        return { r.aktiv, r.location, r.beskrivning1 };
    }
    default: {
        const funcSummary r = get_funcSummary(row);
        return { r.aktiv, r.func, r.beskrivning1 };
    }
    }
}

// Writes name and description of slot `slot`, keeping the other slots and the GUID.
void writeDesignationTexts(
    DesignationKind kind, int row, const QString& name, const QString& description, int slot)
{
    switch (kind) {
    case DesignationKind::Installation: {
        instSummary r = get_instSummary(row);
        r.installation = name;
        r.beskrivning1[size_t(slot)] = description;
        put_instSummary(row, r);
        break;
    }
    case DesignationKind::Location: {
        locSummary r = get_locSummary(row);
        r.location = name;
        r.beskrivning1[size_t(slot)] = description;
        put_locSummary(row, r);
        break;
    }
    default: {
        funcSummary r = get_funcSummary(row);
        r.func = name;
        r.beskrivning1[size_t(slot)] = description;
        put_funcSummary(row, r);
        break;
    }
    }
    projektChanged(true);
}

// Empties the row so that a new designation may take it.
void freeDesignation(DesignationKind kind, int row)
{
    switch (kind) {
    case DesignationKind::Installation: {
        instSummary r;
        reset_instSummary(r);
        put_instSummary(row, r);
        break;
    }
    case DesignationKind::Location: {
        locSummary r;
        reset_locSummary(r);
        put_locSummary(row, r);
        break;
    }
    default: {
        funcSummary r;
        reset_funcSummary(r);
        put_funcSummary(row, r);
        break;
    }
    }
}

// The reference of the kind in an object's installation and location columns.
qint32& placeRef(DesignationKind kind, qint32& instRef, qint32& locRef)
{
    // The result refers to the caller's own copy of the record, so an assignment through it
    // reaches the project only when that copy is put back. Function would yield the location, so
    // callers must keep that kind out, as passesOf and designation_used_rows do.
    return kind == DesignationKind::Installation ? instRef : locRef;
}

void showConflict(int error, const QString& text1, const QString& text2)
{
    TerrorMsg& msg = errorMsg();
    msg.text1 = text1;
    msg.text2 = text2;
    msg.visa(error);
}

// Each pass of a merge visits the objects that refer to the old row. With `apply` false it
// only looks for collisions (showing one error per colliding object) and returns false when
// it found any; with `apply` true it moves the references.
bool crossRefPass(DesignationKind kind, int from, int to, bool apply)
{
    // There is no collision to look for: several cross references share one designation by design,
    // since that is how partners are found. The pass therefore returns true in both modes.
    for (int row = 1; row < rowCountOf(StoreFamily::crossRefSymbol); ++row) {
        crossRefSymbol c = get_crossRefSymbol(row);
        if (!c.aktiv || c.offline)
            continue;
        qint32& ref = placeRef(kind, c.inst_Ref_not_used, c.loc_Ref_not_used);
        if (ref == from && apply) {
            ref = to;
            put_crossRefSymbol(row, c);
        }
    }
    return true;
}

// A cable that would get the designation of another cable is a collision only when that other
// cable is placed on a page. An unplaced one is emptied when the merge is applied.
bool cablePass(DesignationKind kind, int from, int to, bool apply)
{
    bool ok = true;
    for (int row = 1; row < rowCountOf(StoreFamily::daraCable); ++row) {
        daraCable c = get_daraCable(row);
        if (!c.aktiv || placeRef(kind, c.inst_Ref, c.loc_Ref) != from)
            continue;
        daraCable moved = c;
        placeRef(kind, moved.inst_Ref, moved.loc_Ref) = to;
        // The lookup has to come before the moved cable is stored; afterwards two rows would carry
        // the same designation and the search could return either.
        const qint32 existing = find_cable_by_designation(moved.inst_Ref, moved.loc_Ref, moved.symbolID);
        const bool existingPlaced = existing > 0 && existing != row && find_pageKabelPart_row(existing) != 0;
        if (!apply && existingPlaced) {
            ok = false;
            showConflict(kind == DesignationKind::Installation ? 365 : 366, get_cable_designation(row),
                get_cable_designation(existing));
            continue;
        }
        if (!apply)
            continue;
        put_daraCable(row, moved);
        // An unplaced cable of the target designation gives way to the merged one.
        if (existing > 0 && existing != row) {
            daraCable empty;
            reset_daraCable(empty);
            put_daraCable(existing, empty);
        }
    }
    return ok;
}

// Unlike placeRef this covers all three kinds, because a page also refers to a function.
qint32& pageRef(DesignationKind kind, pageSummary& page)
{
    switch (kind) {
    case DesignationKind::Installation:
        return page.inst_Ref;
    case DesignationKind::Location:
        return page.loc_Ref;
    default:
        return page.func_Ref;
    }
}

bool pagePass(DesignationKind kind, int from, int to, bool apply)
{
    bool ok = true;
    for (int row = 1; row < rowCountOf(StoreFamily::pageSummary); ++row) {
        pageSummary page = get_pageSummary(row);
        if (!page.aktiv || pageRef(kind, page) != from)
            continue;
        // The local copy is changed in both modes. When checking, it only supplies the search key:
        // merging installation 5 into 2 turns a page with installation 5, location 1, function 0
        // and number 12 into a search for 2, 1, 0, 12.
        pageRef(kind, page) = to;
        if (apply) {
            put_pageSummary(row, page, true);
            continue;
        }
        const qint32 other
            = find_page_by_sidnummer(page.inst_Ref, page.loc_Ref, page.func_Ref, page.sidnummer, 0);
        if (other > 0 && other != row) {
            ok = false;
            // The error number follows from the enumerator's value, so renumbering DesignationKind
            // would change which message appears.
            showConflict(360 + int(kind), get_page_designation(row, -1, 0, false),
                get_page_designation(other, -1, 0, false));
        }
    }
    return ok;
}

bool symbolPass(DesignationKind kind, int from, int to, bool apply)
{
    bool ok = true;
    for (int row = 1; row < rowCountOf(StoreFamily::pageSymbol_Memory); ++row) {
        pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (!s.aktiv || placeRef(kind, s.inst_Ref, s.loc_Ref) != from)
            continue;
        placeRef(kind, s.inst_Ref, s.loc_Ref) = to;
        if (apply) {
            put_pageSymbol_Memory(row, s);
            continue;
        }
        // `plintNr` is part of the key, so symbols that share a designation but differ in terminal
        // number can be merged side by side.
        const qint32 other = find_pageSymbol_by_designation(s.inst_Ref, s.loc_Ref, s.symbolID, s.plintNr);
        if (other > 0 && other != row) {
            ok = false;
            showConflict(kind == DesignationKind::Installation ? 363 : 364, get_pageSymbol_designation(row),
                get_pageSymbol_designation(other));
        }
    }
    return ok;
}

// The wire name (other than `skipRow`) that already carries the number in the designation;
// `address` is then its page and position seen from the open page.
int findWireName(qint32 instRef, qint32 locRef, const QString& wireNumber, int skipRow, QString& address)
{
    for (int row = 1; row < rowCountOf(StoreFamily::pageWire); ++row) {
        const pageWire w = get_pageWire(row);
        if (row != skipRow && w.aktiv && !w.offline && w.inst_Ref == instRef && w.loc_Ref == locRef
            && w.wireNumber == wireNumber) {
            // Symbol row 0 makes the address come from the given page and position. `address` is
            // left as it was when no wire name is found.
            address = get_crossRef_address(0, w.page_Ref, doc().pageSetting.ref_nuSida, w.x1, w.y1, 0);
            return row;
        }
    }
    return 0;
}

bool wireNamePass(DesignationKind kind, int from, int to, bool apply)
{
    bool ok = true;
    for (int row = 1; row < rowCountOf(StoreFamily::pageWire); ++row) {
        pageWire w = get_pageWire(row);
        if (!w.aktiv || w.offline || placeRef(kind, w.inst_Ref, w.loc_Ref) != from)
            continue;
        // Only the copy changes here. Its new references serve as the search key when checking and
        // supply the names for the rename when applying.
        placeRef(kind, w.inst_Ref, w.loc_Ref) = to;
        if (apply) {
            // Every wire name of the same designation moves with this one, so that a wire
            // number stays one name across its pages.
            rename_pageWire_designation(
                row, get_instSummary_name(w.inst_Ref), get_locSummary_name(w.loc_Ref), w.wireNumber);
            continue;
        }
        QString address;
        if (findWireName(w.inst_Ref, w.loc_Ref, w.wireNumber, row, address) > 0) {
            ok = false;
            showConflict(kind == DesignationKind::Installation ? 368 : 369, w.wireNumber, address);
        }
    }
    return ok;
}

using MergePass = std::function<bool(DesignationKind, int, int, bool)>;

// Functions are referred to by pages alone, and the other passes rely on placeRef, which has no
// function reference to offer.
std::vector<MergePass> passesOf(DesignationKind kind)
{
    if (kind == DesignationKind::Function)
        return { pagePass };
    return { crossRefPass, cablePass, pagePass, symbolPass, wireNamePass };
}

// A reference of 0 means "none" and is kept out of the set.
std::set<int>& addRef(std::set<int>& used, qint32 ref)
{
    if (ref > 0)
        used.insert(ref);
    return used;
}

} // namespace

std::vector<DesignationEditRow> designation_edit_rows(DesignationKind kind)
{
    std::vector<DesignationEditRow> rows;
    const int slot = projectTranslationSlot();
    for (int row = 1; row < rowCountOf(familyOf(kind)); ++row) {
        const DesignationRecord r = readDesignation(kind, row);
        // The target stays 0 here, and designation_store_rows skips such rows, so
        // designation_set_merge_targets has to fill it before the rows are stored.
        if (r.aktiv)
            rows.push_back({ row, 0, r.name, r.beskrivning1[size_t(slot)] });
    }
    return rows;
}

std::optional<DesignationEditRow> designation_edit_row(DesignationKind kind, int row)
{
    if (row < 1 || row >= rowCountOf(familyOf(kind)))
        return std::nullopt;
    const DesignationRecord r = readDesignation(kind, row);
    if (!r.aktiv)
        return std::nullopt;
    // The target is the row itself, which designation_store_rows takes as "write these texts,
    // merge nothing".
    return DesignationEditRow { row, row, r.name, r.beskrivning1[size_t(projectTranslationSlot())] };
}

bool designation_store_one(DesignationKind kind, int row, const QString& name, const QString& description)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) {
        errorMsg().visa(kEmptyDesignationNameError);
        return false;
    }
    const int other = kind == DesignationKind::Installation ? find_instSummary(n)
        : kind == DesignationKind::Location                 ? find_locSummary(n)
                                                            : find_funcSummary(n);
    // Finding the row itself is fine, so a description can be changed while the name stays the
    // same.
    if (other != 0 && other != row) {
        errorMsg().text1 = n;
        errorMsg().text2 = readDesignation(kind, other).beskrivning1[size_t(projectTranslationSlot())];
        errorMsg().visa(kNameInUseError);
        return false;
    }
    // A row that is out of range or no longer active is refused without a message, unlike the two
    // name errors above.
    if (!designation_edit_row(kind, row))
        return false;
    writeDesignationTexts(kind, row, n, description.trimmed(), projectTranslationSlot());
    return true;
}

QStringList designation_names(DesignationKind kind)
{
    QStringList names;
    for (const DesignationEditRow& row : designation_edit_rows(kind))
        names << row.name;
    return names;
}

std::set<int> designation_used_rows(DesignationKind kind)
{
    std::set<int> used;
    const projectSetting_Memory& ps = doc().projectSetting;
    const bool place = kind != DesignationKind::Function;
    // Cross references and wire names count only while the project uses places for them; pages,
    // symbols and cables count regardless of these settings.
    if (place && ps.useInstLocCrossRef) {
        for (int row = 1; row < rowCountOf(StoreFamily::crossRefSymbol); ++row) {
            crossRefSymbol c = get_crossRefSymbol(row);
            if (c.aktiv && !c.offline)
                addRef(used, placeRef(kind, c.inst_Ref_not_used, c.loc_Ref_not_used));
        }
    }
    if (place) {
        for (int row = 1; row < rowCountOf(StoreFamily::pageSymbol_Memory); ++row) {
            pageSymbol_Memory s = get_pageSymbol_Memory(row);
            if (s.aktiv)
                addRef(used, placeRef(kind, s.inst_Ref, s.loc_Ref));
        }
    }
    for (int row = 1; row < rowCountOf(StoreFamily::pageSummary); ++row) {
        pageSummary page = get_pageSummary(row);
        if (page.aktiv)
            addRef(used, pageRef(kind, page));
    }
    if (place) {
        for (int row = 1; row < rowCountOf(StoreFamily::daraCable); ++row) {
            daraCable c = get_daraCable(row);
            if (c.aktiv)
                addRef(used, placeRef(kind, c.inst_Ref, c.loc_Ref));
        }
    }
    if (place && ps.useInstLocWirename) {
        for (int row = 1; row < rowCountOf(StoreFamily::pageWire); ++row) {
            pageWire w = get_pageWire(row);
            if (w.aktiv && !w.offline)
                addRef(used, placeRef(kind, w.inst_Ref, w.loc_Ref));
        }
    }
    return used;
}

void designation_set_merge_targets(std::vector<DesignationEditRow>& rows)
{
    // Old targets must go first, because the next loop reads 0 as "not grouped yet".
    for (DesignationEditRow& row : rows)
        row.target = 0;
    for (DesignationEditRow& row : rows) {
        if (row.target != 0)
            continue;
        // Rows with exactly the same name share the lowest id as target. Ids 4, 7 and 9 named "A",
        // "B", "A" get the targets 4, 7 and 4; row 9 is already set when its turn comes.
        int lowest = row.id;
        for (const DesignationEditRow& other : rows) {
            if (other.name == row.name)
                lowest = std::min(lowest, other.id);
        }
        for (DesignationEditRow& other : rows) {
            if (other.name == row.name)
                other.target = lowest;
        }
    }
}

bool merge_designation(DesignationKind kind, int from, int to)
{
    // Merging a row into itself must stop here, since the last step would otherwise empty a
    // designation that is still referred to.
    if (from <= 0 || to <= 0 || from == to)
        return false;
    // Every pass looks at the project as it was, so one collision anywhere refuses the whole
    // merge before any reference has moved.
    bool ok = true;
    // The pass stands before `ok` in the expression so that it runs even after an earlier one
    // failed, and all collisions are shown in one go.
    for (const MergePass& pass : passesOf(kind))
        ok = pass(kind, from, to, false) && ok;
    if (!ok)
        return false;
    for (const MergePass& pass : passesOf(kind))
        pass(kind, from, to, true);
    // The old row is emptied only after all references have moved, because from then on a new
    // designation may take it.
    freeDesignation(kind, from);
    projektChanged(true);
    return true;
}

// Merges come first and texts second, so the wire names look up the target under its stored name,
// and the second loop can leave out the rows merged away.
bool designation_store_rows(DesignationKind kind, std::vector<DesignationEditRow>& rows)
{
    bool rebuild = false;
    for (DesignationEditRow& row : rows) {
        // Only a row with a lower target is merged. For ids 4 and 9 sharing target 4, row 9 is
        // merged into 4, and row 4 waits for the second loop.
        if (row.id <= 0 || row.target <= 0 || row.target >= row.id)
            continue;
        if (merge_designation(kind, row.id, row.target))
            continue;
        rebuild = true;
        // A refused merge keeps the stored texts of both rows.
        for (DesignationEditRow& target : rows) {
            // A target of 0 makes the second loop pass over this row. The refused row itself is
            // passed over there because its target is lower than its id.
            if (target.id == row.target)
                target.target = 0;
        }
    }
    const int slot = projectTranslationSlot();
    for (const DesignationEditRow& row : rows) {
        // What remains are rows that are their own target. A row with a lower target was either
        // emptied by its merge or has to keep its stored texts.
        if (row.id <= 0 || row.target <= 0 || row.target < row.id)
            continue;
        writeDesignationTexts(kind, row.id, row.name.trimmed(), row.description.trimmed(), slot);
        rebuild = true;
    }
    // True when a merge was refused or at least one row's texts were written.
    return rebuild;
}
