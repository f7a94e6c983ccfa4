// The library slot of the selection: each selected object's library references, read from its
// store row by kind, merged into one slot.
#include "editor/selection_library.h"

#include "model/bib_id.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

namespace
{

// Placed symbols whose own symbol is a black box (kind 10) leave out the symbol itself.
constexpr qint32 kBlackBoxSymbol = 10;

// Row `row` of family T when it exists, else an inactive record.
template <class T> T rowOf(qint32 row, T (*get)(int))
{
    return row >= 0 && row < familyRowCount<T>() ? get(row) : T {};
}

// The library object of an engraving record that belongs to symbol row `symbolRow` (0: none).
qint32 engravingReference(qint32 result, qint32 recordRow, qint32 symbolRow)
{
    const symbolGravyrTyp_v2 record = rowOf(recordRow, get_symbolGravyrTyp_v2);
    if (record.symbol_Ref != symbolRow)
        return result;
    return merge_library_reference(result, record.gravyrID);
}

qint32 symbolReferences(qint32 result, qint32 row)
{
    const pageSymbol_Memory symbol = rowOf(row, get_pageSymbol_Memory);
    if (!symbol.aktiv)
        return result;
    if (symbol.typ != kBlackBoxSymbol)
        result = merge_library_reference(result, symbol.symbol_bibID);
    // The component list ends at its first empty entry.
    for (qint32 component : symbol.kompLista) {
        if (component <= 0)
            break;
        result = merge_library_reference(result, component);
    }
    // The engravings the symbol holds: only records that still belong to it.
    if (symbol.typ == 10 || symbol.typ == 140 || symbol.typ == 142 || symbol.typ == 148)
        for (qint32 recordRow : symbol.gravyrID)
            if (recordRow > 0)
                result = engravingReference(result, recordRow, row);
    return result;
}

qint32 objectReferences(qint32 result, const objektRecord& entry)
{
    const qint32 row = entry.filID;
    switch (entry.typ) {
    case 10:
    case 140:
    case 141:
    case 142:
    case 143:
    case 145:
    case 148:
    case 149:
        return symbolReferences(result, row);
    case 144: {
        // A cable part: the store row is that of the group's anchor entry.
        const pageKabelPart part = get_pageKabelPart(doc().openPage.e_gfx[entry.refID].filID);
        if (!part.aktiv)
            return result;
        result = merge_library_reference(result, part.symbol_bibID);
        if (part.cable_Ref >= 1) {
            const daraCable cable = get_daraCable(part.cable_Ref);
            if (cable.aktiv)
                result = merge_library_reference(result, cable.kabel_bibID);
        }
        return result;
    }
    case 150:
    case 151:
    case 152:
    case 153:
    case 154:
    case 155:
    case 156:
    case 157: {
        const crossRefSymbol crossRef = get_crossRefSymbol(row);
        return crossRef.aktiv ? merge_library_reference(result, crossRef.symbol_bibID) : result;
    }
    case 160:
    case 161: {
        const pageWire wire = get_pageWire(row);
        return wire.aktiv ? merge_library_reference(result, wire.symbol_bibID) : result;
    }
    case 162:
    case 163: {
        const pageWireSpec spec = get_pageWireSpec(row);
        if (!spec.aktiv)
            return result;
        return merge_library_reference(merge_library_reference(result, spec.symbol_bibID), spec.wire_bibID);
    }
    case 164:
        return merge_library_reference(result, get_revRefSymbol(row).symbol_bibID);
    case 200:
    case 205: {
        const pageMacroLayoutTyp layout = get_pageMacroLayoutTyp(row);
        if (!layout.aktiv)
            return result;
        return merge_library_reference(merge_library_reference(result, layout.bibID), layout.komp_Ref);
    }
    case 80:
    case 81:
    case 82:
    case 83:
        // A black-box connection's symbol counts even when the row is not active.
        return merge_library_reference(result, rowOf(row, get_pageConnection).value1);
    case 211: {
        const pageSkena rail = rowOf(row, get_pageSkena);
        return rail.aktiv ? merge_library_reference(result, rail.value1) : result;
    }
    case 217: {
        const pageKanal duct = rowOf(row, get_pageKanal);
        return duct.aktiv ? merge_library_reference(result, duct.value1) : result;
    }
    case 253: {
        const pageGravyr engraving = rowOf(row, get_pageGravyr);
        if (!engraving.aktiv)
            return result;
        // A free engraving names its record; one tied to a symbol names the symbol's engraving
        // number, whose record must still belong to that symbol.
        if (engraving.symbol_Ref <= 0)
            return engravingReference(result, engraving.value1, 0);
        const pageSymbol_Memory symbol = rowOf(engraving.symbol_Ref, get_pageSymbol_Memory);
        if (!symbol.aktiv || engraving.value1 < 1 || engraving.value1 > qint32(symbol.gravyrID.size()))
            return result;
        return engravingReference(
            result, symbol.gravyrID[size_t(engraving.value1 - 1)], engraving.symbol_Ref);
    }
    default:
        // Lines, texts, pictures, connections and dimensions hold no library reference.
        return result;
    }
}

} // namespace

qint32 merge_library_index(qint32 result, qint32 slot)
{
    if (result == 0)
        return slot;
    if (result == -1 || result == slot)
        return result;
    return -1;
}

qint32 merge_library_reference(qint32 result, qint32 bibID)
{
    if (bibID <= 0)
        return result;
    return merge_library_index(result, bibID_get_library(bibID));
}

qint32 selection_library_index()
{
    const OpenPageState& page = doc().openPage;
    qint32 result = 0;
    for (int i = page.objektStart; i < page.objektNasta && result != -1; ++i) {
        const objektRecord& entry = page.e_gfx[i];
        if (entry.aktiv && entry.selekt)
            result = objectReferences(result, entry);
    }
    return result;
}
