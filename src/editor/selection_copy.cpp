// The selection's origin and the copy of the selection into a copy target: each selected entry
// of the open page goes to the serialiser of its record family.
#include "editor/selection_copy.h"

#include "editor/layout_object_stores.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "formats/copy_target.h"
#include "model/copy_buffer_a.h"
#include "model/open_page_writers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{

// The symbol editor's page type: texts owned by an anchor move with it there.
constexpr qint32 kSymbolEditorPage = 64;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// Kinds whose first point bounds them.
bool boundByFirstPoint(qint32 typ)
{
    return typ == 10 || typ == 16 || inRange(typ, 32, 54) || inRange(typ, 80, 83) || inRange(typ, 90, 93)
        || inRange(typ, 120, 128) || inRange(typ, 140, 145) || inRange(typ, 148, 157)
        || inRange(typ, 160, 164) || typ == 200 || typ == 205 || typ == 211 || typ == 217 || typ == 221
        || typ == 224 || typ == 253;
}

struct Origin {
    qint32 x = kNoSelectionOrigin;
    qint32 y = kNoSelectionOrigin;
    void take(qint32 px, qint32 py)
    {
        x = std::min(x, px);
        y = std::min(y, py);
    }
};

// `point` mirrored across `centre`, kept within 32 bits.
qint32 mirrored(qint32 centre, qint32 point)
{
    const qint64 value = 2 * qint64(centre) - point;
    return qint32(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The points of a graphic entry that bound it. A circle's second point is its radius point;
// it is left out when the circle alone is measured (`single`), so that a circle is moved by
// its centre.
void takeGraphic(Origin& origin, const objektRecord& e, bool single)
{
    const qint32 typ = e.typ;
    if (inRange(typ, 1, 4) || inRange(typ, 6, 9) || typ == 201) {
        origin.take(e.x1, e.y1);
        origin.take(e.x2, e.y2);
        if (typ == 7) {
            // A wedge also reaches its second point mirrored across the first, along its longer
            // side.
            if (std::abs(qint64(e.y2) - e.y1) >= std::abs(qint64(e.x2) - e.x1))
                origin.x = std::min(origin.x, mirrored(e.x1, e.x2));
            else
                origin.y = std::min(origin.y, mirrored(e.y1, e.y2));
        }
    } else if (typ == 5) {
        origin.take(e.x1, e.y1);
        if (!single)
            origin.take(e.x2, e.y2);
    } else if (typ == 18) {
        origin.take(e.x3, e.y3);
    } else if (boundByFirstPoint(typ)) {
        origin.take(e.x1, e.y1);
    }
}

// The serialiser of a graphic entry's record family; false for kinds that are not copied.
bool copyGraphic(const objektRecord& e, const QString& target, qint32 ox, qint32 oy, qint32& symbolOrdinal)
{
    const qint32 typ = e.typ;
    const int row = e.filID;
    if (inRange(typ, 1, 3) || typ == 5 || typ == 7 || typ == 8 || typ == 18)
        copy_pageGrafik(target, row, ox, oy, 0);
    else if (inRange(typ, 32, 54) || inRange(typ, 80, 83))
        copy_pageConnection(target, row, ox, oy, 0);
    else if (typ == 221 || typ == 224)
        copy_pageMattsattning(target, row, ox, oy, 0);
    else if (typ == 160 || typ == 161)
        copy_pageWire(target, row, ox, oy, 0);
    else if (typ == 162 || typ == 163)
        copy_pageWireSpec(target, row, ox, oy, 0);
    else if (typ == 164)
        copy_revRefSymbol(target, row, ox, oy, 0);
    else if (typ == 200 || typ == 205)
        copy_pageMacroLayout(target, row, ox, oy, 0);
    else if (typ == 211)
        copy_pageSkena(target, row, ox, oy, 0);
    else if (typ == 217)
        copy_pageKanal(target, row, ox, oy, 0);
    else if (inRange(typ, 150, 157))
        copy_crossRefSymbol(target, row, ox, oy, 0);
    else if (typ == 10 || inRange(typ, 140, 143) || typ == 145 || typ == 148 || typ == 149) {
        // The copy numbers its symbols 1, 2, 3 ... in the order it writes them.
        copy_pageSymbol(target, row, ox, oy, 0, ++symbolOrdinal);
    } else if (typ == 144) {
        // A cable part is stored under the row of its group's anchor entry.
        copy_pageKabelPart(target, doc().openPage.e_gfx[e.refID].filID, ox, oy, 0);
    } else if (typ == 253) {
        copy_pageGravyr(target, row, ox, oy, 0);
    } else {
        return false;
    }
    return true;
}

// The undo id of engraving row `row`; 0 for a row the table does not hold.
qint32 engravingUndoId(int row)
{
    if (row <= 0 || row >= doc().store.table(pageGravyr::family).rowCount())
        return 0;
    return getRecord<pageGravyr>(row).undoID;
}

// Records a graphic entry in the undo list as deleted and removes its object from the project.
// False for kinds that are not cut (generated parts, marks and the kinds of the symbol editor).
bool cutGraphic(objektRecord& e, qint32& symbolOrdinal)
{
    const QString undo = doc().pageSetting.undoFile;
    const qint32 typ = e.typ;
    const int row = e.filID;
    if (inRange(typ, 1, 3) || typ == 5 || typ == 7 || typ == 8 || typ == 18) {
        e.aktiv = false;
        e.selekt = false;
        copy_pageGrafik(undo, row, 0, 0, undoTyp_deleted);
        clear_pageGrafik_row(row);
    } else if (inRange(typ, 32, 54) || inRange(typ, 80, 83)) {
        copy_pageConnection(undo, row, 0, 0, undoTyp_deleted);
        delete_connectionGraphic(row);
    } else if (typ == 221 || typ == 224) {
        copy_pageMattsattning(undo, row, 0, 0, undoTyp_deleted);
        layoutObjectStores().delete_mattsattning(row);
    } else if (typ == 160 || typ == 161) {
        copy_pageWire(undo, row, 0, 0, undoTyp_deleted);
        delete_pageWire(row);
    } else if (typ == 162 || typ == 163) {
        copy_pageWireSpec(undo, row, 0, 0, undoTyp_deleted);
        delete_pageWireSpec(row);
    } else if (typ == 164) {
        copy_revRefSymbol(undo, row, 0, 0, undoTyp_deleted);
        layoutObjectStores().delete_revision(row);
    } else if (typ == 200 || typ == 205) {
        copy_pageMacroLayout(undo, row, 0, 0, undoTyp_deleted);
        layoutObjectStores().delete_macroLayout(row);
    } else if (typ == 253) {
        copy_pageGravyr(undo, row, 0, 0, undoTyp_deleted);
        // A free engraving's own engraving record goes with it, found by the row's undo id.
        layoutObjectStores().delete_gravyr(row, engravingUndoId(row));
    } else if (typ == 211) {
        copy_pageSkena(undo, row, 0, 0, undoTyp_deleted);
        layoutObjectStores().delete_skena(row);
    } else if (typ == 217) {
        copy_pageKanal(undo, row, 0, 0, undoTyp_deleted);
        layoutObjectStores().delete_kabelkanal(row);
    } else if (inRange(typ, 150, 157)) {
        copy_crossRefSymbol(undo, row, 0, 0, undoTyp_deleted);
        delete_crossRef(row);
    } else if (typ == 10 || inRange(typ, 140, 143) || typ == 145 || typ == 148 || typ == 149) {
        copy_pageSymbol(undo, row, 0, 0, undoTyp_deleted, ++symbolOrdinal);
        delete_pageSymbol(row, false);
    } else if (typ == 144) {
        const int partRow = doc().openPage.e_gfx[e.refID].filID;
        copy_pageKabelPart(undo, partRow, 0, 0, undoTyp_deleted);
        delete_kabelPart(partRow);
    } else {
        return false;
    }
    return true;
}

// A generated part of a group: locked and owned by another entry, the group's anchor.
bool generatedPart(const objektRecord& e, int index)
{
    return e.lock && e.refID != index;
}

// The plain graphic elements: cutting only these needs a redraw, not a reload of the page.
bool isPlainGraphic(qint32 typ)
{
    return inRange(typ, 1, 3) || typ == 5 || typ == 7 || typ == 8 || typ == 18;
}

} // namespace

bool selection_entry_taken(
    bool aktiv, bool selekt, bool all, SelectionScope scope, SelectionScope which, int key, int index)
{
    if (!aktiv)
        return false;
    // A single-entry scope names its entry itself (the object a popup was opened on): it is
    // taken whether or not it is selected, so that the command leaves the selection as it was.
    if (scope != SelectionScope::All)
        return scope == which && key == index;
    return all || selekt;
}

std::optional<QPoint> selection_origin(bool all, SelectionScope scope, int key)
{
    qint32 x = 0;
    qint32 y = 0;
    get_selection_origin(x, y, all, int(scope), key);
    if (x == kNoSelectionOrigin)
        return std::nullopt;
    return QPoint(x, y);
}

void get_selection_origin(qint32& x, qint32& y, bool all, int mode, int key)
{
    const SelectionScope scope = SelectionScope(mode);
    const OpenPageState& page = doc().openPage;
    Origin origin;
    for (int i = page.objektStart; i < page.objektNasta; ++i) {
        const objektRecord& e = page.e_gfx[i];
        if (selection_entry_taken(e.aktiv, e.selekt, all, scope, SelectionScope::Graphic, key, i))
            takeGraphic(origin, e, scope == SelectionScope::Graphic && key > 0);
    }
    const bool ownedTextsMove = doc().pageSetting.nuSidaTyp == kSymbolEditorPage;
    for (int i = page.textStart; i < page.textNasta; ++i) {
        const textRecord& t = page.e_txt[i];
        if (selection_entry_taken(t.Aktiv, t.Selekt, all, scope, SelectionScope::Text, key, i)
            && (t.RefID == 0 || ownedTextsMove))
            origin.take(t.X1, t.Y1);
    }
    for (int i = 0; i < page.bmpNasta; ++i) {
        const bmpRecord& b = page.e_bmp[i];
        if (selection_entry_taken(b.aktiv, b.selekt, all, scope, SelectionScope::Picture, key, i)
            && (b.typ == 11 || b.typ == 12))
            origin.take(b.x1, b.y1);
    }
    x = origin.x;
    y = origin.y;
}

bool copy_selection(bool copy, bool keepTarget, CopyDestination destination, const QString& fileTarget,
    SelectionScope scope, int key, bool absolute)
{
    return take_selection(copy, false, keepTarget, destination, fileTarget, scope, key, absolute)
        != TakeResult::None;
}

TakeResult take_selection(bool copy, bool cut, bool keepTarget, CopyDestination destination,
    const QString& fileTarget, SelectionScope scope, int key, bool absolute)
{
    switch (destination) {
    case CopyDestination::BufferA:
        set_currentCopyTarget(programSettings().copyBufferAFileName);
        break;
    case CopyDestination::BufferB:
        set_currentCopyTarget(programSettings().duplicateFileName);
        break;
    case CopyDestination::File:
        set_currentCopyTarget(fileTarget);
        break;
    case CopyDestination::UndoList:
        return TakeResult::None;
    }
    qint32 ox = 0;
    qint32 oy = 0;
    get_selection_origin(ox, oy, false, int(scope), key);
    // Nothing selected: the target keeps what it holds.
    if (ox == kNoSelectionOrigin)
        return TakeResult::None;
    const bool openStep = copy && !keepTarget;
    if (openStep) {
        clear_copyTarget(true);
        doc().pageSetting.loggNr = begin_undoStep();
        if (doc().pageSetting.loggNr <= 0)
            return TakeResult::None;
    }
    if (absolute) {
        ox = 0;
        oy = 0;
    }
    bool written = true;
    if (copy) {
        const QString target = currentCopyTarget();
        const bool intoFile = copyDestinationOf(target) == CopyDestination::File;
        if (intoFile)
            begin_copyRecord_file_gathering();
        const OpenPageState& page = doc().openPage;
        qint32 symbolOrdinal = 0;
        for (int i = page.objektStart; i < page.objektNasta; ++i) {
            const objektRecord& e = page.e_gfx[i];
            // Generated parts of a group are copied with their owner, never by themselves; the
            // group's anchor (which holds its own index) is the owner.
            if (!generatedPart(e, i)
                && selection_entry_taken(e.aktiv, e.selekt, false, scope, SelectionScope::Graphic, key, i))
                copyGraphic(e, target, ox, oy, symbolOrdinal);
        }
        for (int i = page.textStart; i < page.textNasta; ++i) {
            const textRecord& t = page.e_txt[i];
            if (selection_entry_taken(t.Aktiv, t.Selekt, false, scope, SelectionScope::Text, key, i)
                && (t.typ == 1 || t.typ == 5))
                copy_pageText(target, t.FilID, ox, oy, 0);
        }
        for (int i = 0; i < page.bmpNasta; ++i) {
            const bmpRecord& b = page.e_bmp[i];
            if (selection_entry_taken(b.aktiv, b.selekt, false, scope, SelectionScope::Picture, key, i)
                && b.typ == 11)
                copy_pageText_bitmap(target, b.filID, ox, oy, 0);
        }
        if (intoFile)
            written = end_copyRecord_file_gathering(target);
    }
    bool onlyPlain = true;
    if (cut && written) {
        doc().pageModified = true;
        OpenPageState& page = doc().openPage;
        qint32 symbolOrdinal = 0;
        for (int i = page.objektStart; i < page.objektNasta; ++i) {
            objektRecord& e = page.e_gfx[i];
            if (generatedPart(e, i)
                || !selection_entry_taken(e.aktiv, e.selekt, false, scope, SelectionScope::Graphic, key, i))
                continue;
            const qint32 typ = e.typ;
            if (cutGraphic(e, symbolOrdinal) && !isPlainGraphic(typ))
                onlyPlain = false;
        }
        const QString undo = doc().pageSetting.undoFile;
        for (int i = page.textStart; i < page.textNasta; ++i) {
            textRecord& t = page.e_txt[i];
            if (!selection_entry_taken(t.Aktiv, t.Selekt, false, scope, SelectionScope::Text, key, i)
                || (t.typ != 1 && t.typ != 5))
                continue;
            t.Aktiv = false;
            t.Selekt = false;
            copy_pageText(undo, t.FilID, 0, 0, undoTyp_deleted);
            clear_pageText_row(t.FilID);
        }
        for (int i = 0; i < page.bmpNasta; ++i) {
            bmpRecord& b = page.e_bmp[i];
            if (!selection_entry_taken(b.aktiv, b.selekt, false, scope, SelectionScope::Picture, key, i)
                || b.typ != 11)
                continue;
            b.aktiv = false;
            b.selekt = false;
            copy_pageText_bitmap(undo, b.filID, 0, 0, undoTyp_deleted);
            clear_pageText_row(b.filID);
            // The picture's frame and label go with it.
            for (int g = page.objektStart; g < page.objektNasta; ++g)
                if (page.e_gfx[g].typ == 11 && page.e_gfx[g].lock && page.e_gfx[g].refID == i)
                    page.e_gfx[g].aktiv = false;
            for (int t = page.textStart; t < page.textNasta; ++t)
                if (page.e_txt[t].typ == 17 && page.e_txt[t].RefID == i)
                    page.e_txt[t].Aktiv = false;
            onlyPlain = false;
        }
    }
    if (openStep)
        commit_undoStep();
    if (!written)
        return TakeResult::None;
    if (!cut)
        return TakeResult::Taken;
    return onlyPlain ? TakeResult::CutPlain : TakeResult::CutReload;
}
