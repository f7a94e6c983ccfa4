// The designation rename: load the old designation, check the new one against the others of
// its kind and write it into every object that carries the old one.
#include "editor/designation_rename.h"

#include "editor/edit_symbol_store.h"
#include "editor/undo_restores.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <initializer_list>

namespace
{

// A refused rename shows one of these numbers through errorMsg(). The conflict tests stand before
// the first put in each rename method, so a refusal leaves the cables, parts, symbols and cross
// references unwritten.
constexpr int kErrorCrossRefIdUsed = 228;
constexpr int kErrorSymbolDesignationUsed = 229;
constexpr int kErrorCablePlaced = 232;

// Kinds of symbols whose designations must not meet.
bool checkedSymbolKind(qint32 typ)
{
    // The kind is tested on the symbol that already holds the wanted designation, not on the one
    // being renamed: a holder of kind 141 blocks the rename, a holder of kind 144 does not.
    return typ == 10 || (typ >= 140 && typ <= 143) || typ == 148 || typ == 149;
}

} // namespace

RenameMode TcableNameChangeModel::mode() const
{
    // The order of the tests settles which row counts if more than one is set: a cable part goes
    // before a symbol, a symbol before a cross reference.
    if (ec2_filID > 0)
        return RenameMode::Cable;
    if (eds_filID > 0)
        return RenameMode::Symbol;
    if (edv_filID > 0)
        return RenameMode::CrossRef;
    return RenameMode::None;
}

// Has to run before store_new_designation(), which compares the fields with the innan_ values read
// here and uses them to find the rows to rewrite.
void TcableNameChangeModel::load()
{
    // Cleared first because the row checks below return early: kableFilID then stays 0, which
    // rename_cable() takes as nothing to rename.
    kableFilID = 0;
    innan_inst_ref = innan_loc_ref = 0;
    innan_sID.clear();
    switch (mode()) {
    case RenameMode::Cable: {
        if (ec2_filID >= familyRowCount<pageKabelPart>())
            return;
        const pageKabelPart part = get_pageKabelPart(ec2_filID);
        // The part leads to its cable by row number, so the reference is range-checked before the
        // cable is read; 0 means no cable.
        if (!part.aktiv || part.cable_Ref <= 0 || part.cable_Ref >= familyRowCount<daraCable>())
            return;
        const daraCable cable = get_daraCable(part.cable_Ref);
        if (!cable.aktiv)
            return;
        kableFilID = part.cable_Ref;
        innan_inst_ref = cable.inst_Ref;
        innan_loc_ref = cable.loc_Ref;
        innan_sID = cable.symbolID;
        break;
    }
    case RenameMode::Symbol: {
        if (eds_filID >= familyRowCount<pageSymbol_Memory>())
            return;
        const pageSymbol_Memory s = get_pageSymbol_Memory(eds_filID);
        innan_inst_ref = s.inst_Ref;
        innan_loc_ref = s.loc_Ref;
        innan_sID = s.symbolID;
        break;
    }
    case RenameMode::CrossRef: {
        if (edv_filID >= familyRowCount<crossRefSymbol>())
            return;
        const crossRefSymbol c = get_crossRefSymbol(edv_filID);
        if (c.aktiv) {
            innan_sID = c.symbolID;
            kabelID = c.symbolID;
        }
        // A cross reference is renamed by its ID alone, so this case skips the installation and
        // location names filled in after the switch.
        return;
    }
    case RenameMode::None:
        return;
    }
    // The records hold row numbers while the dialog shows names; a reference of 0 becomes an empty
    // field.
    installation = innan_inst_ref > 0 ? get_instSummary_name(innan_inst_ref) : QString();
    location = innan_loc_ref > 0 ? get_locSummary_name(innan_loc_ref) : QString();
    kabelID = innan_sID;
}

bool TcableNameChangeModel::store_new_designation()
{
    // Trimmed before the comparison with the old designation, so added spaces at either end do not
    // count as a change.
    installation = installation.trimmed();
    location = location.trimmed();
    kabelID = kabelID.trimmed();
    switch (mode()) {
    case RenameMode::Cable:
        return rename_cable();
    case RenameMode::Symbol:
        return rename_symbol_designation();
    case RenameMode::CrossRef:
        return rename_crossRef_ID();
    case RenameMode::None:
        break;
    }
    return false;
}

void TcableNameChangeModel::resolve_new_designation()
{
    // Turns the names back into row numbers, the form in which the records store and compare them.
    ny_instRef = instRowOf(installation);
    ny_locRef = locRowOf(location);
}

bool TcableNameChangeModel::rename_cable()
{
    if (kableFilID <= 0)
        return false;
    resolve_new_designation();
    // An unchanged designation counts as success and returns before the conflict test.
    if (ny_instRef == innan_inst_ref && ny_locRef == innan_loc_ref && kabelID == innan_sID)
        return true;
    // A cable that already has the new designation: refused when it has placed online parts,
    // else it is merged into this one.
    qint32 merged = 0;
    bool placed = false;
    forEachActiveRow<daraCable>([&](int r, const daraCable& c) {
        if (r == kableFilID || c.inst_Ref != ny_instRef || c.loc_Ref != ny_locRef || c.symbolID != kabelID)
            return;
        // Once one match has an online part, placed stays true and the search for parts is skipped
        // for later matches.
        placed = placed || findActiveRow<pageKabelPart>([&](int, const pageKabelPart& p) {
            return p.cable_Ref == r && !p.offline;
        }) > 0;
        merged = r;
    });
    if (placed) {
        errorMsg().visa(kErrorCablePlaced);
        return false;
    }
    daraCable cable = get_daraCable(kableFilID);
    cable.inst_Ref = ny_instRef;
    cable.loc_Ref = ny_locRef;
    cable.symbolID = kabelID;
    // The parts refer to the cable by row, so this single write renames it for them too.
    put_daraCable(kableFilID, cable);
    if (merged > 0) {
        // The offline parts of the cable that goes point at the kept one, so none is left
        // pointing at an empty record; the step in progress records each write.
        forEachActiveRow<pageKabelPart>([&](int r, pageKabelPart p) {
            if (p.cable_Ref != merged)
                return;
            p.cable_Ref = kableFilID;
            put_pageKabelPart(r, p);
            // Hands over the old cable row, since the part itself already points at the kept cable
            // by now.
            undo_save_cablePart_cable(r, merged);
        });
        // The record goes out of use and keeps its values, which undo takes back into use.
        const daraCable before = get_daraCable(merged);
        daraCable gone = before;
        gone.aktiv = false;
        put_daraCable(merged, gone);
        // The copy taken before the write is passed on because the stored record is already
        // inactive. The step is identified by the undo number of the clicked part.
        undo_save_cable_record(ec2_filID, get_pageKabelPart(ec2_filID).symbolUndoID, merged, &before);
    }
    return true;
}

bool TcableNameChangeModel::rename_symbol_designation()
{
    resolve_new_designation();
    if (ny_instRef == innan_inst_ref && ny_locRef == innan_loc_ref && kabelID == innan_sID)
        return true;
    // Reached only when the designation differs from the old one, so the symbols being renamed
    // cannot match themselves here.
    const bool used = findActiveRow<pageSymbol_Memory>([&](int, const pageSymbol_Memory& s) {
        return !s.offline && checkedSymbolKind(s.typ) && s.inst_Ref == ny_instRef && s.loc_Ref == ny_locRef
            && s.symbolID == kabelID;
    }) > 0;
    if (used) {
        errorMsg().visa(kErrorSymbolDesignationUsed);
        return false;
    }
    // The row list is complete before the first write, so changing a symbol's designation cannot
    // affect which rows are picked.
    for (const qint32 r : renamed_rows()) {
        pageSymbol_Memory s = get_pageSymbol_Memory(r);
        s.inst_Ref = ny_instRef;
        s.loc_Ref = ny_locRef;
        s.symbolID = kabelID;
        put_pageSymbol_Memory(r, s);
    }
    return true;
}

bool TcableNameChangeModel::rename_crossRef_ID()
{
    if (kabelID == innan_sID)
        return true;
    const bool used = findActiveRow<crossRefSymbol>([&](int, const crossRefSymbol& c) {
        return !c.offline && c.symbolID == kabelID;
    }) > 0;
    if (used) {
        errorMsg().visa(kErrorCrossRefIdUsed);
        return false;
    }
    // As with symbols, the rows are gathered by the old ID first and rewritten afterwards.
    for (const qint32 r : renamed_rows()) {
        crossRefSymbol c = get_crossRefSymbol(r);
        c.symbolID = kabelID;
        put_crossRefSymbol(r, c);
    }
    return true;
}

std::vector<qint32> TcableNameChangeModel::renamed_rows() const
{
    // Matches against the values from load(), not the edited fields, so the answer stays the same
    // while the user types. Offline objects are left out and keep the old designation.
    std::vector<qint32> rows;
    if (mode() == RenameMode::Symbol)
        forEachActiveRow<pageSymbol_Memory>([&](int r, const pageSymbol_Memory& s) {
            if (!s.offline && s.inst_Ref == innan_inst_ref && s.loc_Ref == innan_loc_ref && s.symbolID == innan_sID)
                rows.push_back(r);
        });
    else if (mode() == RenameMode::CrossRef)
        forEachActiveRow<crossRefSymbol>([&](int r, const crossRefSymbol& c) {
            if (!c.offline && c.symbolID == innan_sID)
                rows.push_back(r);
        });
    return rows;
}
