// The library slot of the selection: each selected object's library references, read from its
// store row by kind, merged into one slot.
#include "editor/selection_library.h"

#include "model/bib_id.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

namespace
{

// Placed symbols whose own symbol is a black box (kind 10) leave out the symbol itself.
constexpr qint32 kBlackBoxSymbol = 10;

qint32 symbolReferences(qint32 result, const pageSymbol_Memory& symbol)
{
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
    // Not built yet: the engraving rows that a symbol holds (gravyrID 1 to 4 and their
    // symbolGravyrTyp_v2 rows) come with the layout editor; their libraries are not merged.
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
        return symbolReferences(result, get_pageSymbol_Memory(row));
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
    default:
        // Not built yet: black-box connections (80 to 83), DIN rails (211), cable ducts (217)
        // and engravings (253) come with the black-box and layout editors; their library
        // references are not merged. The other kinds hold none.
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
