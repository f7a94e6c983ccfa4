// Before-change saves and the restores of the undo and redo engines for designations, layout
// positions, dimension parts and renames.
#include "editor/undo_restores.h"

#include "editor/object_serialisers.h"
#include "editor/undo_recreate.h"
#include "editor/undo_steps.h"
#include "formats/page_undo_file.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/undo_list.h"

#include <type_traits>

namespace
{

// `objektNr` of a wire name's rename entries that also carry its kind (`typ`), whether it stands
// offline (`x2`) and its numbering mode (`y2`): a name reconnected to a wire changes those too.
// Entries without it carry the designation alone.
constexpr qint32 kWireNameStateRecorded = 1;
// `objektNr` of rename entries that carry besides that state which way the name stands
// (`x3_symbib`) and the logic rows it is linked to (`y3_symbib`, `textH`): a name reconnected to
// a wire is linked there and stands along it, and taken back offline it stands and is linked as
// before.
constexpr qint32 kWireNameLinksRecorded = 2;

// `textRot` of the cable entries (1004, 2004) that the cable dialog's store writes, which a
// rename's entries leave 0 (they carry the designation alone): the whole record as the dialog
// writes it (designation, length in `y2`, type in `x3_symbib` and `y3_symbib`, cable list flag in
// `textH`), the row not in use (a cable the store created), or the comment of slot `textJust` in
// `text`.
constexpr qint32 kCableRecord = 1;
constexpr qint32 kCableNotInUse = 2;
constexpr qint32 kCableComment = 3;
// `textRot` of the entries of a part moved onto another cable: the part (row `undoFilID`, its undo
// id in `symbolUndoID`) belongs to cable row `x2`.
constexpr qint32 kCablePartCable = 4;

// The step to which the analysis adds what it changes: the step in progress, or after its commit
// the step still current with nothing undone since, on its own page, whose reopen runs the
// analysis; 0 otherwise (an undo or redo walk, a page opened without an edit).
qint32 analysedStep()
{
    const pageSetting_Memory& s = doc().pageSetting;
    if (s.loggFilIDPos > 0)
        return s.loggNr;
    const UndoListOwner& owner = undoListOwner();
    copyRecord_Memory header;
    get_undoRecord(0, header);
    const bool afterStep = owner.analysisStep > 0 && owner.analysisStep == header.y1 && header.y1 == header.x1
        && owner.analysisPage == s.ref_nuSida && undoList_serves_open_page();
    return afterStep ? owner.analysisStep : 0;
}

// A save's entry: active, of the step in progress, every field not set by the caller 0.
copyRecord_Memory saveEntry(qint32 typ, qint32 undoTyp, int row, qint32 undoId)
{
    copyRecord_Memory r;
    r.aktiv = true;
    r.typ = typ;
    r.loggNr = doc().pageSetting.loggNr;
    r.undoTyp = undoTyp;
    r.undoFilID = row;
    r.symbolUndoID = undoId;
    return r;
}

bool isSymbolKind(qint32 kind)
{
    return kind == 10 || (kind >= 140 && kind <= 143) || kind == 145 || kind == 148 || kind == 149;
}

bool isCrossRefKind(qint32 kind)
{
    return kind >= 150 && kind <= 157;
}

// Arrays of a dimension are stored 0-based; the dimension's arrows count from 1.
bool validArrow(int arrow)
{
    return arrow >= 1 && arrow <= kDimensionArrows;
}

// Reads dimension `row`, lets `change` edit it and writes it back; rows not in use are left.
template <class F> void changeDimension(int row, F change)
{
    if (row <= 0 || row >= familyRowCount<pageMattsattningTyp>())
        return;
    pageMattsattningTyp d = getRecord<pageMattsattningTyp>(row);
    change(d);
    putRecord(row, d);
}

// A designation's name and GUID, installation or location alike.
template <class R> QString& designationName(R& r)
{
    if constexpr (std::is_same_v<R, instSummary>)
        return r.installation;
    else
        return r.location;
}

template <class R> void restoreCreated(const copyRecord_Memory& entry, const QString& guid, bool undo)
{
    const int rows = familyRowCount<R>();
    const int row = entry.undoFilID;
    const bool inTable = row > 0 && row < rows;
    R r = inTable ? getRecord<R>(row) : R {};
    if (undo) {
        // Only the designation the step created: active, with its name and GUID.
        if (inTable && r.aktiv && designationName(r) == entry.text && r.guid == guid)
            putRecord(row, R {});
        return;
    }
    R created {};
    created.aktiv = true;
    designationName(created) = entry.text;
    created.guid = guid;
    if (inTable && !r.aktiv)
        putRecord(row, created);
    else
        putIntoFreeRowOrAdd(created);
}

} // namespace

void undo_save_designation_created(bool installation, int row)
{
    if (doc().pageSetting.loggFilIDPos <= 0 || row <= 0)
        return;
    copyRecord_Memory name = saveEntry(0, undoTyp_designation_created, row, 0);
    copyRecord_Memory guid = name;
    name.x1 = installation ? 1 : 2;
    name.text = installation ? get_instSummary(row).installation : get_locSummary(row).location;
    guid.text = installation ? get_instSummary(row).guid : get_locSummary(row).guid;
    put_undoRecord(-1, name);
    put_undoRecord(-1, guid);
}

void undo_save_wireName_rename(int row, const pageWire& before, const pageWire& after)
{
    if (before.inst_Ref == after.inst_Ref && before.loc_Ref == after.loc_Ref
        && before.wireNumber == after.wireNumber && before.offline == after.offline && before.typ == after.typ
        && before.wireNameDef == after.wireNameDef && before.symbol_bibID_ID == after.symbol_bibID_ID)
        return;
    const pageSetting_Memory& s = doc().pageSetting;
    const bool inProgress = s.loggFilIDPos > 0;
    const qint32 step = analysedStep();
    if (step == 0)
        return;
    const auto entryOf = [&](qint32 kind, const pageWire& w) {
        copyRecord_Memory r = saveEntry(w.typ, kind, row, w.symbolUndoID);
        r.loggNr = step;
        r.x1 = w.inst_Ref;
        r.y1 = w.loc_Ref;
        r.text = w.wireNumber;
        r.x2 = w.offline ? 1 : 0;
        r.y2 = w.wireNameDef;
        r.x3_symbib = w.symbol_bibID_ID;
        r.y3_symbib = w.logic_back;
        r.textH = w.logic_forw;
        r.objektNr = kWireNameLinksRecorded;
        return r;
    };
    // A name the step renamed before (reconnected, then made to agree with its potential) keeps
    // one pair: the state before its first rename and after its last. Undo applies a step's
    // entries in their order, so a second pair would give it back the state between the two.
    // For the same reason a name the step created or changed whole (its dialog) gets no state
    // before: that entry holds it, and redo takes the state after from the after entry alone.
    const qint32 afterKind = undoTyp_wireName_designation + kUndoAfterChange;
    int earlier = 0;
    bool recordedWhole = false;
    copyRecord_Memory entry;
    // The step's entries are the last active ones of the list.
    for (int i = undoRecordCount() - 1; i >= 1 && earlier == 0; --i) {
        if (!get_undoRecord(i, entry) || !entry.aktiv)
            continue;
        if (entry.loggNr != step)
            break;
        if (entry.undoFilID != row || undoGroupOf(entry.typ) != UndoGroup::WireName)
            continue;
        if (entry.undoTyp == afterKind && entry.symbolUndoID == after.symbolUndoID)
            earlier = i;
        else if (entry.undoTyp == undoTyp_changed || entry.undoTyp == undoTyp_created)
            recordedWhole = true;
    }
    if (earlier > 0) {
        put_undoRecord(earlier, entryOf(afterKind, after));
    } else {
        if (!recordedWhole)
            put_undoRecord(-1, entryOf(undoTyp_wireName_designation, before));
        put_undoRecord(-1, entryOf(afterKind, after));
    }
    if (!inProgress)
        save_page_undoFile(s.undoFile);
}

namespace
{

// Makes the change `write` makes to row `row` of the objects of `group` while a step is in
// progress and records it in the step as a pair of the object's states before and after, which
// `copy` saves, unless the step records the object already (it created, changed or deleted it).
void recordAnalysedWrite(UndoGroup group, int row, void (*copy)(const QString&, int, qint32, qint32, qint32),
    const std::function<void()>& write)
{
    const pageSetting_Memory& s = doc().pageSetting;
    // The entries carry the page's step number, which after a commit is still the step's own.
    const qint32 step = analysedStep();
    bool record = step >= 1 && s.loggNr == step;
    copyRecord_Memory entry;
    // The step's entries are the last active ones of the list.
    for (int i = undoRecordCount() - 1; record && i >= 1; --i) {
        if (!get_undoRecord(i, entry) || !entry.aktiv)
            continue;
        if (entry.loggNr != step)
            break;
        if (entry.undoFilID == row && undoGroupOf(entry.typ) == group)
            record = false;
    }
    if (record)
        copy(s.undoFile, row, 0, 0, undoTyp_changed);
    write();
    if (record) {
        copy(s.undoFile, row, 0, 0, undoTyp_changed + kUndoAfterChange);
        if (s.loggFilIDPos <= 0)
            save_page_undoFile(s.undoFile);
    }
}

} // namespace

void undo_save_analysed_cablePart(int row, const std::function<void()>& write)
{
    recordAnalysedWrite(UndoGroup::CablePart, row, &copy_pageKabelPart, write);
}

void undo_save_analysed_wireSpec(int row, const std::function<void()>& write)
{
    recordAnalysedWrite(UndoGroup::WireSpec, row, &copy_pageWireSpec, write);
}

void restore_wireName_designation(const copyRecord_Memory& entry)
{
    const int rows = familyRowCount<pageWire>();
    int row = entry.undoFilID;
    const auto isIt = [&](int r) {
        if (r <= 0 || r >= rows)
            return false;
        const pageWire w = getRecord<pageWire>(r);
        return w.aktiv && w.symbolUndoID == entry.symbolUndoID;
    };
    if (!isIt(row))
        row = findActiveRow<pageWire>([&](int r, const pageWire&) { return isIt(r); });
    if (row <= 0)
        return;
    pageWire w = getRecord<pageWire>(row);
    w.inst_Ref = entry.x1;
    w.loc_Ref = entry.y1;
    w.wireNumber = entry.text;
    if (entry.objektNr == kWireNameStateRecorded || entry.objektNr == kWireNameLinksRecorded) {
        w.typ = entry.typ;
        w.offline = entry.x2 != 0;
        w.wireNameDef = entry.y2;
    }
    if (entry.objektNr == kWireNameLinksRecorded) {
        w.symbol_bibID_ID = entry.x3_symbib;
        w.logic_back = entry.y3_symbib;
        w.logic_forw = entry.textH;
    }
    putRecord(row, w);
}

void restore_designation_created(const copyRecord_Memory& entry, const copyRecord_Memory& guid, bool undo)
{
    if (entry.x1 == 1)
        restoreCreated<instSummary>(entry, guid.text, undo);
    else if (entry.x1 == 2)
        restoreCreated<locSummary>(entry, guid.text, undo);
}

void undo_save_designation(qint32 kind, int row, qint32 undoTyp)
{
    if (isSymbolKind(kind)) {
        const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(row);
        copyRecord_Memory r = saveEntry(kind, undoTyp, row, s.symbolUndoID);
        r.x1 = s.x1;
        r.y1 = s.y1;
        if (kind == 10) {
            r.x2 = s.groupAntal[0];
            r.y2 = s.groupAntal[1];
        }
        r.objektNr = s.inst_Ref;
        r.specialInfo = s.loc_Ref;
        r.text = s.symbolID;
        put_undoRecord(-1, r);
    } else if (kind == 144) {
        const pageKabelPart part = getRecord<pageKabelPart>(row);
        const daraCable cable = getRecord<daraCable>(part.cable_Ref);
        if (!cable.aktiv)
            return;
        copyRecord_Memory r = saveEntry(144, undoTyp, row, part.symbolUndoID);
        r.x1 = part.x1;
        r.y1 = part.y1;
        r.x2 = part.cable_Ref;
        r.objektNr = cable.inst_Ref;
        r.specialInfo = cable.loc_Ref;
        r.text = cable.symbolID;
        put_undoRecord(-1, r);
    } else if (isCrossRefKind(kind)) {
        const crossRefSymbol c = getRecord<crossRefSymbol>(row);
        copyRecord_Memory r = saveEntry(kind, undoTyp, row, c.symbolUndoID);
        r.x1 = c.x1;
        r.y1 = c.y1;
        r.objektNr = c.inst_Ref_not_used;
        r.specialInfo = c.loc_Ref_not_used;
        r.text = c.symbolID;
        put_undoRecord(-1, r);
    }
}

void undo_save_cable_record(int partRow, qint32 undoId, int cableRow, const daraCable* before)
{
    if (doc().pageSetting.loggFilIDPos <= 0 || cableRow <= 0 || cableRow >= familyRowCount<daraCable>())
        return;
    const daraCable after = getRecord<daraCable>(cableRow);
    if (before && *before == after)
        return;
    const auto entryOf = [&](qint32 undoTyp, const daraCable* c) {
        copyRecord_Memory r = saveEntry(144, undoTyp, partRow, undoId);
        r.x2 = cableRow;
        r.textRot = c ? kCableRecord : kCableNotInUse;
        if (c) {
            r.objektNr = c->inst_Ref;
            r.specialInfo = c->loc_Ref;
            r.text = c->symbolID;
            r.y2 = c->length;
            r.x3_symbib = c->kabel_bibID;
            r.y3_symbib = c->kabel_bibID_ID;
            r.textH = c->kabellista ? 1 : 0;
        }
        return r;
    };
    put_undoRecord(-1, entryOf(undoTyp_cable, before));
    put_undoRecord(-1, entryOf(undoTyp_cable + kUndoAfterChange, after.aktiv ? &after : nullptr));
    // A created cable's comments stay in its row while undo leaves it not in use.
    if (!before)
        return;
    for (int slot = 0; slot < kTranslationSlots; ++slot) {
        if (before->kommentar[size_t(slot)] == after.kommentar[size_t(slot)])
            continue;
        const auto commentOf = [&](qint32 undoTyp, const daraCable& c) {
            copyRecord_Memory r = saveEntry(144, undoTyp, partRow, undoId);
            r.x2 = cableRow;
            r.textRot = kCableComment;
            r.textJust = slot;
            r.text = c.kommentar[size_t(slot)];
            return r;
        };
        put_undoRecord(-1, commentOf(undoTyp_cable, *before));
        put_undoRecord(-1, commentOf(undoTyp_cable + kUndoAfterChange, after));
    }
}

void undo_save_cablePart_cable(int partRow, qint32 cableBefore)
{
    if (doc().pageSetting.loggFilIDPos <= 0 || partRow <= 0 || partRow >= familyRowCount<pageKabelPart>())
        return;
    const pageKabelPart part = getRecord<pageKabelPart>(partRow);
    for (const qint32 undoTyp : { undoTyp_cable, undoTyp_cable + kUndoAfterChange }) {
        copyRecord_Memory r = saveEntry(144, undoTyp, partRow, part.symbolUndoID);
        r.x2 = undoTyp == undoTyp_cable ? cableBefore : part.cable_Ref;
        r.textRot = kCablePartCable;
        put_undoRecord(-1, r);
    }
}

bool is_cable_record_entry(const copyRecord_Memory& entry)
{
    return (entry.undoTyp == undoTyp_cable || entry.undoTyp == undoTyp_cable + kUndoAfterChange)
        && (entry.textRot == kCableRecord || entry.textRot == kCableNotInUse || entry.textRot == kCableComment
            || entry.textRot == kCablePartCable);
}

void undo_save_macroLayout_position(int part, int index, qint32 undoTyp)
{
    const OpenPageState& p = doc().openPage;
    int owner = index;
    if (part >= 1) {
        if (index < 0 || index >= p.textNasta)
            return;
        owner = p.e_txt[index].RefID;
    }
    if (owner < 0 || owner >= p.objektNasta)
        return;
    const objektRecord& e = p.e_gfx[owner];
    const int row = e.filID;
    if (row <= 0 || part > kMacroTexts)
        return;
    const pageMacroLayoutTyp m = getRecord<pageMacroLayoutTyp>(row);
    copyRecord_Memory r = saveEntry(part == 0 ? m.typ : 206, undoTyp, row, m.makroUndoID);
    if (part == 0) {
        r.x1 = m.x1;
        r.y1 = m.y1;
        r.x2 = e.x1;
        r.y2 = e.y1;
    } else {
        const macroTextRecord& t = m.texter[part - 1];
        const QPoint drag = editorState().dragPoint;
        r.x1 = t.x;
        r.y1 = t.y;
        r.objektNr = t.man ? 1 : 0;
        r.x2 = drag.x() - m.x1;
        r.y2 = drag.y() - m.y1;
        r.specialInfo = 1;
        r.textH = part;
    }
    put_undoRecord(-1, r);
}

void undo_save_mattsattning_point(int row, int part, qint32 newX, qint32 newY)
{
    if (part < 0 || part > kDimensionArrows)
        return;
    const pageMattsattningTyp d = getRecord<pageMattsattningTyp>(row);
    copyRecord_Memory r = saveEntry(d.typ, undoTyp_mattsattning_first, row, d.mattsattningUndoID);
    r.textH = part;
    if (part == 0) {
        r.x1 = d.mainTextX;
        r.y1 = d.mainTextY;
        r.objektNr = d.mainTextAuto ? 1 : 0;
    } else {
        r.x1 = d.pil_manTextPosX[part - 1];
        r.y1 = d.pil_manTextPosY[part - 1];
        r.objektNr = d.pil_Auto[part - 1] ? 1 : 0;
    }
    r.x2 = newX;
    r.y2 = newY;
    put_undoRecord(-1, r);
}

void undo_save_mattsattning_value(int row)
{
    const pageMattsattningTyp d = getRecord<pageMattsattningTyp>(row);
    if (!validArrow(d.pilar))
        return;
    copyRecord_Memory r = saveEntry(d.typ, undoTyp_mattsattning_last, row, d.mattsattningUndoID);
    r.x2 = d.pil_Pos[d.pilar - 1];
    put_undoRecord(-1, r);
}

void restore_cable_record(const copyRecord_Memory& entry)
{
    const int cableRow = entry.x2;
    if (entry.typ != 144 || cableRow <= 0 || cableRow >= familyRowCount<daraCable>())
        return;
    if (entry.textRot == kCablePartCable) {
        const int partRow = entry.undoFilID;
        if (partRow <= 0 || partRow >= familyRowCount<pageKabelPart>())
            return;
        pageKabelPart part = getRecord<pageKabelPart>(partRow);
        if (!part.aktiv || part.symbolUndoID != entry.symbolUndoID)
            return;
        part.cable_Ref = cableRow;
        putRecord(partRow, part);
        return;
    }
    daraCable c = getRecord<daraCable>(cableRow);
    switch (entry.textRot) {
    case kCableNotInUse:
        // The row keeps its values and GUID, which the entry after the change does not carry:
        // no store takes a free cable row, so redo finds them there.
        c.aktiv = false;
        break;
    case kCableComment:
        if (entry.textJust < 0 || entry.textJust >= kTranslationSlots)
            return;
        c.kommentar[size_t(entry.textJust)] = entry.text;
        break;
    case kCableRecord:
        c.aktiv = true;
        c.length = entry.y2;
        c.kabel_bibID = entry.x3_symbib;
        c.kabel_bibID_ID = entry.y3_symbib;
        c.kabellista = entry.textH != 0;
        [[fallthrough]];
    default:
        c.inst_Ref = entry.objektNr;
        c.loc_Ref = entry.specialInfo;
        c.symbolID = entry.text;
        break;
    }
    putRecord(cableRow, c);
}

void restore_macroLayout_position(int part, int row, qint32 x, qint32 manual, qint32 y)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>() || part < 0 || part > kMacroTexts)
        return;
    pageMacroLayoutTyp m = getRecord<pageMacroLayoutTyp>(row);
    if (part == 0) {
        m.x1 = x;
        m.y1 = y;
    } else {
        macroTextRecord& t = m.texter[part - 1];
        t.x = x;
        t.y = y;
        t.man = manual == 1;
    }
    putRecord(row, m);
}

void restore_mattsattning_point(int row, int part, qint32 x, qint32 automatic, qint32 y)
{
    if (part < 0 || part > kDimensionArrows)
        return;
    changeDimension(row, [&](pageMattsattningTyp& d) {
        if (part == 0) {
            d.mainTextX = x;
            d.mainTextY = y;
            d.mainTextAuto = automatic == 1;
            return;
        }
        d.pil_manTextPosX[part - 1] = x;
        d.pil_manTextPosY[part - 1] = y;
        d.pil_Auto[part - 1] = automatic == 1;
    });
}

void restore_mattsattning_arrow(int row, int arrow, qint32 first, qint32 second)
{
    if (!validArrow(arrow))
        return;
    changeDimension(row, [&](pageMattsattningTyp& d) {
        d.pil_Pos[arrow - 1] = first;
        if (d.pilUtseende == 7 && validArrow(arrow + 1))
            d.pil_Pos[arrow] = second;
    });
}

void restore_mattsattning_end(int row, int end, qint32 first, qint32 second)
{
    if (end < 1 || end > 4)
        return;
    changeDimension(row, [&](pageMattsattningTyp& d) {
        if (end == 1)
            d.x1 = first;
        else if (end == 2)
            d.y1 = first;
        else
            d.langd = first;
        const int arrow = end <= 2 ? 1 : d.pilar;
        if (validArrow(arrow))
            d.pil_Pos[arrow - 1] = second;
    });
}

void restore_mattsattning_endlinjer(int row, qint32 start, qint32 stop)
{
    changeDimension(row, [&](pageMattsattningTyp& d) {
        d.startEndlinje = start;
        d.stoppEndlinje = stop;
    });
}

void remove_mattsattning_arrow(int row)
{
    changeDimension(row, [](pageMattsattningTyp& d) {
        if (!validArrow(d.pilar))
            return;
        const int last = d.pilar - 1;
        if (d.pilUtseende == 7)
            d.langd -= d.pil_Pos[last];
        // The removed arrow leaves no values behind for an arrow added later.
        d.pil_Auto[last] = false;
        d.pil_Pos[last] = 0;
        d.pil_manTextPosX[last] = 0;
        d.pil_manTextPosY[last] = 0;
        --d.pilar;
    });
}

void add_mattsattning_arrow(int row, qint32 position)
{
    changeDimension(row, [&](pageMattsattningTyp& d) {
        if (d.pilar < 0 || d.pilar >= kDimensionArrows)
            return;
        ++d.pilar;
        d.pil_Auto[d.pilar - 1] = true;
        d.pil_Pos[d.pilar - 1] = position;
        d.pil_manTextPosX[d.pilar - 1] = 0;
        d.pil_manTextPosY[d.pilar - 1] = 0;
        if (d.pilUtseende == 7)
            d.langd += position;
    });
}

void restore_symbol_rename(const SymbolDesignation& from, const SymbolDesignation& to)
{
    const auto carries = [](const pageSymbol_Memory& s, const SymbolDesignation& d) {
        return s.inst_Ref == d.installation && s.loc_Ref == d.location && s.symbolID == d.symbolID;
    };
    const bool taken = findActiveRow<pageSymbol_Memory>(
        [&](int, const pageSymbol_Memory& s) { return !s.offline && s.typ != 145 && carries(s, to); });
    if (taken)
        return;
    forEachActiveRow<pageSymbol_Memory>([&](int row, pageSymbol_Memory s) {
        if (s.offline || !carries(s, from))
            return;
        s.inst_Ref = to.installation;
        s.loc_Ref = to.location;
        s.symbolID = to.symbolID;
        putRecord(row, s);
    });
}

void restore_crossRef_rename(const QString& from, const QString& to)
{
    const bool taken = findActiveRow<crossRefSymbol>(
        [&](int, const crossRefSymbol& c) { return !c.offline && c.symbolID == to; });
    if (taken)
        return;
    forEachActiveRow<crossRefSymbol>([&](int row, crossRefSymbol c) {
        if (c.offline || c.symbolID != from)
            return;
        c.symbolID = to;
        putRecord(row, c);
    });
}
