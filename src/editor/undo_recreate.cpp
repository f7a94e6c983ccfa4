// Removing, writing back and re-creating objects from their undo record runs, per object group.
#include "editor/undo_recreate.h"

#include "editor/designation_links.h"
#include "editor/edit_crossref_model.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "model/copy_buffer_a.h"
#include "model/open_page_writers.h"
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

template <class R> void deactivate(int row)
{
    if (row <= 0 || row >= familyRowCount<R>())
        return;
    R r = getRecord<R>(row);
    r.aktiv = false;
    putRecord(row, r);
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

// Stores the run's object in the first free row (or a new one) and re-points its entries.
template <class R> int recreatePlain(std::size_t row, bool (*read)(CopyRunSource&, R&))
{
    R object;
    std::size_t end = 0;
    if (!readPlain(row, read, object, end))
        return 0;
    const int newRow = putIntoFreeRowOrAdd(object);
    if (newRow > 0 && newRow != entryAt(row).undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

int recreateSymbol(std::size_t row)
{
    const copyRecord_Memory entry = entryAt(row);
    copiedSymbol c;
    c.symbol = getRecord<pageSymbol_Memory>(entry.undoFilID);
    std::size_t end = 0;
    if (!readRunAt(row, c, read_pageSymbol, end))
        return 0;
    placeOnOpenPage(c.symbol);
    // The installation and location references come from the switch record, which the reader
    // takes them from; the GUID and undo id are the entry's.
    // Not built yet: the symbol insertion that also writes the symbol's logic rows, editable
    // texts, engravings and IO rows from the run; only the symbol's own row is stored.
    const int newRow = putIntoFreeRowOrAdd(c.symbol);
    if (newRow > 0 && newRow != entry.undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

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
    // Not built yet: the cable dialog's store path, which also finds or creates the cable and
    // writes the part's editable texts; only the part's row is stored.
    const int newRow = putIntoFreeRowOrAdd(c.part);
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
    // Through the dialog's store, driven without a window, so that the logic row comes back
    // too; a designation taken meanwhile stores it offline.
    TeditCrossRefModel& d = editCrossRef();
    const TeditCrossRefModel kept = d;
    d.load_crossRef(c, 0);
    d.visible = false;
    d.offline_edit_crossRef = false;
    d.aktivera();
    const int newRow = d.tryckOK(c.offline) ? d.filID_EDV : 0;
    const qint32 instRef = d.instRef, locRef = d.locRef;
    d = kept;
    if (newRow <= 0)
        return 0;
    if (newRow != entryAt(row).undoFilID)
        repoint_undoEntries(int(row), newRow);
    link_crossRef_partners(instRef, locRef, c.symbolID);
    return newRow;
}

int recreateConnection(std::size_t row, UndoGroup group)
{
    const copyRecord_Memory entry = entryAt(row);
    pageConnection c;
    std::size_t end = 0;
    if (!readPlain(row, read_pageConnection, c, end))
        return 0;
    int newRow = 0;
    if (group == UndoGroup::ConnectionGraphic)
        newRow = create_connectionGraphic(0, c.typ, c.x1, c.undoID, c.y1);
    else if (group == UndoGroup::ConnectionLine)
        newRow = create_connectionLine(0, { c.x1, c.y1 }, { c.value1, c.value2 }, c.undoID);
    else
        // A black-box connection comes back with its logic row, named by the run's text.
        newRow = store_connectionGraphic(0, c.typ, c.x1, c.value2, c.value1, c.undoID, entry.text, c.y1);
    if (newRow > 0 && newRow != entry.undoFilID)
        repoint_undoEntries(int(row), newRow);
    return newRow;
}

} // namespace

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
    // Not built yet: the delete operations of these kinds that also remove what hangs on the
    // object (a cable part's texts and unused cable, a wire name's potential links, a layout
    // symbol's graphics); until then their row is made inactive.
    case UndoGroup::CablePart:
        deactivate<pageKabelPart>(storeRow);
        break;
    case UndoGroup::WireName:
        deactivate<pageWire>(storeRow);
        break;
    case UndoGroup::WireSpec:
        deactivate<pageWireSpec>(storeRow);
        break;
    case UndoGroup::Revision:
        deactivate<revRefSymbol>(storeRow);
        break;
    case UndoGroup::LayoutSymbol:
        deactivate<pageMacroLayoutTyp>(storeRow);
        break;
    case UndoGroup::Skena:
        deactivate<pageSkena>(storeRow);
        break;
    case UndoGroup::Kanal:
        deactivate<pageKanal>(storeRow);
        break;
    case UndoGroup::Dimension:
        deactivate<pageMattsattningTyp>(storeRow);
        break;
    case UndoGroup::Engraving:
        deactivate<pageGravyr>(storeRow);
        break;
    case UndoGroup::None:
        break;
    }
}

namespace
{

// A free engraving taken back gets its own record back, with the texts typed into it: its old
// row when that is still free, else a free or new one.
void restoreFreeEngravingRecord(copiedGravyr& c)
{
    if (c.placement.symbol_Ref > 0 || c.engraving.gravyrID <= 0)
        return;
    c.engraving.aktiv = true;
    c.engraving.symbol_Ref = 0;
    int record = c.placement.value1;
    const bool oldRowFree = record > 0 && record < familyRowCount<symbolGravyrTyp_v2>()
        && !getRecord<symbolGravyrTyp_v2>(record).aktiv;
    if (oldRowFree)
        putRecord(record, c.engraving);
    else
        record = putIntoFreeRowOrAdd(c.engraving);
    c.placement.value1 = record;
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
        c.placement = getRecord<pageGravyr>(entry.undoFilID);
        std::size_t end = 0;
        if (entry.undoFilID > 0 && readRunAt(row, c, read_pageGravyr, end)) {
            placeOnOpenPage(c.placement);
            restoreFreeEngravingRecord(c);
            putRecord(entry.undoFilID, c.placement);
        }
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
        // Not built yet: placing a wire name through the wire-name placement, which links it to
        // its potential; the reopened page's analysis links it from its stored row.
        return recreatePlain<pageWire>(row, read_pageWire);
    case UndoGroup::WireSpec:
        return recreatePlain<pageWireSpec>(row, read_pageWireSpec);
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
        const copyRecord_Memory entry = entryAt(row);
        copiedGravyr c;
        c.placement = getRecord<pageGravyr>(entry.undoFilID);
        std::size_t end = 0;
        if (!readRunAt(row, c, read_pageGravyr, end))
            return 0;
        placeOnOpenPage(c.placement);
        restoreFreeEngravingRecord(c);
        // Not built yet: finding a symbol's engraving by the symbol's undo id; a symbol's
        // engraving gets its placement only.
        const int newRow = putIntoFreeRowOrAdd(c.placement);
        if (newRow > 0 && newRow != entry.undoFilID)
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
