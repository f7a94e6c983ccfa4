// DIN rails and cable ducts: their groups on the open page, their records and page-open passes.
#include "layout/rails_ducts.h"

#include "editor/grips.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_resets.h"
#include "model/store_rows.h"
#include "model/symbib_types.h"
#include "render/page_open.h"

#include <cstdlib>
#include <functional>

namespace
{

// Draws rails and ducts as groups of consecutive entries in the open page's object array, and
// moves their data between those groups and the stored records. A draw appends at
// `objektInserted`; the group becomes part of the page when the caller sets `objektNasta` to that
// counter, as the page-open passes and rebuildGroup do. The entries right after an outline hold
// its length, rotation or appearance, and the stores read them back by position, so the order of
// insertion matters. Row 0 of both record families is a header with the last undo identity, not an
// object.
constexpr qint32 kRailTyp = 210;
constexpr int kRailLines = 6;

// Check-log findings: withdrawn without an alternative, withdrawn with one, deleted.
constexpr qint32 kRailWithdrawnLog = 2120;
constexpr qint32 kDuctWithdrawnLog = 2121;
constexpr qint32 kRailAlternativeLog = 3110;
constexpr qint32 kDuctAlternativeLog = 3111;
constexpr qint32 kRailDeletedLog = 1140;
constexpr qint32 kDuctDeletedLog = 1141;

OpenPageState& page()
{
    return doc().openPage;
}

// The header of definition `bibID` when it names a record of 2 or more in libraries 1 to 10;
// `typ` is -1 otherwise.
symbolBib_v200 definition(qint32 bibID)
{
    const qint32 library = bibID_get_library(bibID);
    const qint32 record = bibID_get_record(bibID);
    // The typ of -1 matches neither a rail nor a duct, so the callers' single test of `typ`
    // rejects bad references and wrong kinds together.
    if (library < 1 || library > 10 || record < 2) {
        symbolBib_v200 none;
        none.typ = -1;
        return none;
    }
    return symbib_get_symbolBib(int(library), record);
}

// Appends at the insertion counter; -1 when the array is full.
int insertObject(const objektRecord& entry)
{
    OpenPageState& p = page();
    if (!p.e_gfx.inRange(p.objektInserted))
        return -1;
    p.e_gfx[p.objektInserted] = entry;
    // Gives the index just filled and moves the insertion counter on; `objektNasta` stays where it
    // is.
    return p.objektInserted++;
}

// The length of an outline along its rotation.
qint32 outlineLength(const objektRecord& outline, qint32 rotation)
{
    // Rails and ducts turned by 90 or 270 run along y. With length 500 and width 35 at 90, the
    // corners differ by 35 in x and 500 in y, and 500 is the result.
    return rotation == 0 || rotation == 180 ? std::abs(outline.x2 - outline.x1)
                                            : std::abs(outline.y2 - outline.y1);
}

// The page-open status of a definition: a pending question, or a check-log finding.
struct StatusResult {
    // At most one of the two is set: the question outside check mode, the log number in check
    // mode. 0 means nothing to report.
    qint32 question = 0;
    qint32 log = 0;
};

// The two modes weigh the status differently. Status 1 without an alternative is logged in check
// mode but raises no question at page open, and status 2 is logged as deleted whether or not an
// alternative exists, while at page open an alternative changes the question.
StatusResult statusResult(bool checkMode, const symbolBib_v200& d, bool rail)
{
    StatusResult r;
    if (!checkMode) {
        if (d.status == 2 && d.alternativ == 0)
            r.question = rail ? kRailWithdrawn : kDuctWithdrawn;
        else if ((d.status == 1 || d.status == 2) && d.alternativ > 0)
            r.question = rail ? kRailHasAlternative : kDuctHasAlternative;
        return r;
    }
    if (d.status == 1 && d.alternativ == 0)
        r.log = rail ? kRailWithdrawnLog : kDuctWithdrawnLog;
    else if (d.status == 1 && d.alternativ > 0)
        r.log = rail ? kRailAlternativeLog : kDuctAlternativeLog;
    else if (d.status == 2)
        r.log = rail ? kRailDeletedLog : kDuctDeletedLog;
    return r;
}

} // namespace

// The length runs along the rotation and the width across it. From (100, 100) with length 50 and
// width 10, rotation 0 gives (150, 110), 90 gives (110, 50), 180 gives (50, 90) and 270 gives (90,
// 150). Another rotation is treated as 0.
QPoint rail_opposite_corner(QPoint origin, qint32 rotation, qint32 length, qint32 width)
{
    const int x = origin.x();
    const int y = origin.y();
    switch (rotation) {
    case 90:
        return { x + width, y - length };
    case 180:
        return { x - length, y - width };
    case 270:
        return { x - width, y + length };
    default:
        return { x + length, y + width };
    }
}

// Appends an outline, a data entry and one line for each positive offset of the definition. The
// kind and the room are checked before the first insert, so false leaves the array and the counter
// untouched.
bool draw_skena(bool ghost, qint32 x, qint32 y, qint32 bibID, qint32 row, qint32 rotation, qint32 length)
{
    const symbolBib_v200 d = definition(bibID);
    if (d.typ != kRailTyp)
        return false;
    OpenPageState& p = page();
    const qint32 width = d.edit_ySize;
    int lines = 0;
    for (int k = 1; k <= kRailLines; ++k)
        lines += d.info_groupAntal[size_t(k)] > 0 ? 1 : 0;
    // Tests the last index the group needs: with two lines it takes four entries, from
    // `objektInserted` to `objektInserted` + 3.
    if (!p.e_gfx.inRange(p.objektInserted + 1 + lines))
        return false;
    const QPoint corner = rail_opposite_corner({ x, y }, rotation, length, width);
    objektRecord outline;
    outline.typ = ghost ? kRailGhostOutline : kRailOutline;
    outline.aktiv = !ghost;
    outline.lock = true;
    outline.edit = !ghost;
    // The outline refers to its own index and the lines refer to it too; deactivate_objekt finds
    // the members through this.
    outline.refID = p.objektInserted;
    // A ghost has no record yet, so it carries the definition, which store_skena takes over as
    // `value1`. A stored rail carries its row.
    outline.filID = ghost ? bibID : row;
    outline.x1 = x;
    outline.y1 = y;
    outline.x2 = corner.x();
    outline.y2 = corner.y();
    const int anchor = insertObject(outline);
    // Must directly follow the outline: store_skena and store_moved_skena read length and rotation
    // at outline + 1, and check_page_skena puts its question in this entry's `y2`.
    objektRecord data;
    data.refID = anchor;
    data.filID = outline.filID;
    data.x1 = length;
    data.y1 = width;
    data.x2 = rotation;
    insertObject(data);
    for (int k = 1; k <= kRailLines; ++k) {
        const qint32 offset = d.info_groupAntal[size_t(k)];
        if (offset <= 0)
            continue;
        objektRecord line;
        line.typ = ghost ? 2 : kRailLine;
        line.aktiv = !ghost;
        line.lock = true;
        line.refID = anchor;
        line.filID = outline.filID;
        // The offset is measured from the origin edge towards the opposite corner, with the same
        // signs as in rail_opposite_corner. At 180 an offset of 5 puts the line at y - 5, running
        // from x to x - length.
        switch (rotation) {
        case 90:
            line.x1 = line.x2 = x + offset;
            line.y1 = y;
            line.y2 = y - length;
            break;
        case 180:
            line.y1 = line.y2 = y - offset;
            line.x1 = x;
            line.x2 = x - length;
            break;
        case 270:
            line.x1 = line.x2 = x - offset;
            line.y1 = y;
            line.y2 = y + length;
            break;
        default:
            line.y1 = line.y2 = y + offset;
            line.x1 = x;
            line.x2 = x + length;
            break;
        }
        insertObject(line);
    }
    return true;
}

// Appends exactly three entries: the outline, one with the appearance and one with the size. As
// with rails, everything is checked before the first insert.
bool draw_kabelkanal(bool ghost, qint32 x, qint32 y, qint32 bibID, qint32 row, qint32 rotation, qint32 length,
    qint32 ductAppearance, qint32 textAppearance)
{
    const symbolBib_v200 d = definition(bibID);
    if (d.typ != symbibTyp_cableDuct)
        return false;
    OpenPageState& p = page();
    if (!p.e_gfx.inRange(p.objektInserted + 2))
        return false;
    // A duct takes its width from `edit_gridSetting`, where a rail uses `edit_ySize`; for a duct
    // that field only travels along in the second entry.
    const qint32 width = d.edit_gridSetting;
    const QPoint corner = rail_opposite_corner({ x, y }, rotation, length, width);
    const int first = p.objektInserted;
    objektRecord outline;
    outline.typ = kDuctOutline;
    outline.aktiv = !ghost;
    outline.lock = true;
    outline.refID = first;
    // Not stored yet (a ghost or a pasted duct): the outline carries the definition to the store.
    outline.filID = ghost || row == 0 ? bibID : row;
    outline.x1 = x;
    outline.y1 = y;
    outline.x2 = corner.x();
    outline.y2 = corner.y();
    // Starts as a copy of the outline to share its active and lock state. `filID` is then replaced
    // by the rotation, which store_kabelkanal reads from here.
    objektRecord look = outline;
    look.refID = -1;
    look.typ = 0;
    look.x1 = ductAppearance;
    look.y1 = textAppearance;
    look.x2 = d.edit_ySize;
    look.y2 = d.info_symID;
    look.filID = rotation;
    objektRecord size = look;
    // `x1` is cleared because check_page_kabelkanal puts its pending question there; a leftover
    // appearance value would look like one.
    size.x1 = 0;
    size.y1 = width;
    size.x2 = length;
    insertObject(outline);
    insertObject(look);
    insertObject(size);
    // The counter goes back to the start of the ghost, so its entries lie beyond it and the next
    // insert overwrites them. They can still be read at `first` until then.
    if (ghost) {
        editorState().toolMode = kDuctOutline;
        p.objektInserted = first;
    }
    return true;
}

namespace
{

// Writes rail or duct record `r` into `row` (0: the first free row, or a new one), with a new
// undo identity from the header row when `undoID` is 0. The row; 0 when nothing was stored.
template <class R> int storeRailDuctRecord(R r, int row, qint32 undoID, int (*nextFree)())
{
    // Row 0 keeps the last undo identity; placements start at row 1.
    if (familyRowCount<R>() == 0)
        addRecord(R {});
    // With a header identity of 41, a new object gets 42 and the header moves to 42. When the
    // caller passes an identity, the record keeps that one and the header is left alone.
    R header = getRecord<R>(0);
    const bool newID = undoID == 0;
    r.aktiv = true;
    r.page_Ref = doc().pageSetting.ref_nuSida;
    r.undoID = newID ? header.undoID + 1 : undoID;
    // Row 0 means no row chosen. If the search also gives 0, the table has no free row and the
    // record is added at its end.
    if (row == 0)
        row = nextFree();
    if (row == 0)
        row = addRecord(r);
    else
        putRecord(row, r);
    // Leaving here keeps the header as it was, so a failed store uses up no identity and does not
    // mark the page modified.
    if (row <= 0)
        return 0;
    if (newID) {
        header = getRecord<R>(0);
        header.undoID = r.undoID;
        putRecord(0, header);
    }
    doc().pageModified = true;
    return row;
}

} // namespace

// Expects an outline whose `filID` is a definition, as a ghost has. On a stored rail that field is
// the record row, which would end up in `value1` as the definition.
int store_skena(int outline, int row, qint32 undoID)
{
    const OpenPageState& p = page();
    if (!p.e_gfx.inRange(outline + 1))
        return 0;
    const objektRecord& o = p.e_gfx[outline];
    const objektRecord& data = p.e_gfx[outline + 1];
    pageSkena r;
    r.typ = kRailTyp;
    r.value1 = o.filID;
    r.x1 = o.x1;
    r.y1 = o.y1;
    r.value2 = data.x1;
    r.value3 = data.x2;
    return storeRailDuctRecord(r, row, undoID, next_free_pageSkena);
}

int store_pasted_skena(pageSkena r)
{
    // check_page_skena skips records of another kind, so the typ is set here whatever the pasted
    // record held. The two zeros below ask for a free row and a new identity.
    r.typ = kRailTyp;
    return storeRailDuctRecord(r, 0, 0, next_free_pageSkena);
}

// Needs an outline that still carries its definition in `filID`, as drawn for a ghost or with row
// 0. Kind, definition, rotation and length come from the group in both cases; `fromObjects`
// decides whether position and appearance do too, or come from the click and the arguments.
int store_kabelkanal(bool fromObjects, int outline, int row, qint32 undoID, QPoint click,
    qint32 ductAppearance, qint32 textAppearance)
{
    const OpenPageState& p = page();
    if (!p.e_gfx.inRange(outline + 1))
        return 0;
    const objektRecord& o = p.e_gfx[outline];
    const objektRecord& look = p.e_gfx[outline + 1];
    pageKanal r;
    r.typ = o.typ;
    r.value1 = o.filID;
    r.rotation = look.filID;
    // Needs the rotation set on the line above, since that decides which axis holds the length.
    r.langd = outlineLength(o, r.rotation);
    if (fromObjects) {
        r.x1 = o.x1;
        r.y1 = o.y1;
        r.kanalUtseende = look.x1;
        r.textUtseende = look.y1;
    } else {
        r.x1 = click.x();
        r.y1 = click.y();
        r.kanalUtseende = ductAppearance;
        r.textUtseende = textAppearance;
    }
    return storeRailDuctRecord(r, row, undoID, next_free_pageKanal);
}

int store_pasted_kabelkanal(pageKanal r)
{
    r.typ = kDuctOutline;
    return storeRailDuctRecord(r, 0, 0, next_free_pageKanal);
}

// Carries a moved or stretched rail from its group back to its record. The definition, rotation
// and undo identity stay as stored.
void store_moved_skena(int outline)
{
    const OpenPageState& p = page();
    if (!p.e_gfx.inRange(outline + 1))
        return;
    const objektRecord& o = p.e_gfx[outline];
    const int row = o.filID;
    if (row <= 0 || row >= familyRowCount<pageSkena>())
        return;
    pageSkena r = get_pageSkena(row);
    r.x1 = o.x1;
    r.y1 = o.y1;
    // The length in the data entry is taken over for the four right-angle rotations; with another
    // value the stored length stays.
    if (r.value3 == 0 || r.value3 == 90 || r.value3 == 180 || r.value3 == 270)
        r.value2 = p.e_gfx[outline + 1].x1;
    put_pageSkena(row, r);
    doc().pageModified = true;
}

void store_moved_kabelkanal(int outline)
{
    const OpenPageState& p = page();
    if (!p.e_gfx.inRange(outline))
        return;
    const objektRecord& o = p.e_gfx[outline];
    const int row = o.filID;
    if (row <= 0 || row >= familyRowCount<pageKanal>())
        return;
    pageKanal r = get_pageKanal(row);
    r.x1 = o.x1;
    r.y1 = o.y1;
    // Unlike a rail, a duct gets its length from the outline's corners, measured along the stored
    // rotation, so the corners must be up to date before this call.
    r.langd = outlineLength(o, r.rotation);
    put_pageKanal(row, r);
    doc().pageModified = true;
}

void delete_skena(int row)
{
    if (row <= 0 || row >= familyRowCount<pageSkena>())
        return;
    // The row is overwritten with a default record instead of being taken out, so the other rows
    // keep their numbers, which drawn outlines hold in `filID`. Row 0 is refused above because it
    // holds the last undo identity.
    put_pageSkena(row, pageSkena {});
    doc().pageModified = true;
}

void delete_kabelkanal(int row)
{
    if (row <= 0 || row >= familyRowCount<pageKanal>())
        return;
    put_pageKanal(row, pageKanal {});
    doc().pageModified = true;
}

int next_free_pageSkena()
{
    return firstInactiveRow(doc().store.table(StoreFamily::pageSkena));
}

int next_free_pageKanal()
{
    return firstInactiveRow(doc().store.table(StoreFamily::pageKanal));
}

// Switches off the first active object of this kind and row, then the later entries and the texts
// that refer to its index. Nothing is removed, so the indexes of the other objects hold.
void deactivate_objekt(qint32 typ, int row)
{
    OpenPageState& p = page();
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.aktiv || e.typ != typ || e.filID != row)
            continue;
        e.aktiv = false;
        // The search can start after the outline because a group's members are appended behind it.
        for (int j = i + 1; j < p.objektNasta; ++j)
            if (p.e_gfx[j].aktiv && p.e_gfx[j].refID == i)
                p.e_gfx[j].aktiv = false;
        for (int t = 0; t < p.textNasta; ++t)
            if (p.e_txt[t].Aktiv && p.e_txt[t].RefID == i)
                p.e_txt[t].Aktiv = false;
        return;
    }
}

// Rails whose definition is missing or of another kind are passed over without affecting the
// result. False comes from a pending question alone, so check mode, which yields log entries and
// no questions, returns true.
bool check_page_skena(bool checkMode)
{
    bool agree = true;
    OpenPageState& p = page();
    const qint32 pageRow = doc().pageSetting.ref_nuSida;
    const int rows = familyRowCount<pageSkena>();
    for (int row = 1; row < rows; ++row) {
        const pageSkena r = get_pageSkena(row);
        if (!r.aktiv || r.page_Ref != pageRow || r.typ != kRailTyp)
            continue;
        const symbolBib_v200 d = definition(r.value1);
        if (d.typ != kRailTyp)
            continue;
        const StatusResult status = statusResult(checkMode, d, true);
        // Logged before drawing, so the finding is kept even when the array has no room for the
        // group.
        if (status.log != 0)
            logg_add(status.log, pageRow, r.x1, r.y1, d.symbolNamn);
        // Restarting from the page's end discards entries that were drawn but not taken over, such
        // as a preview.
        p.objektInserted = p.objektNasta;
        const int outline = p.objektInserted;
        if (!draw_skena(false, r.x1, r.y1, r.value1, row, r.value3, r.value2))
            continue;
        if (status.question != 0) {
            p.e_gfx[outline + 1].y2 = status.question;
            agree = false;
        }
        // Takes the group into the page. After a failed draw this is skipped, and the next rail
        // starts at the same place.
        p.objektNasta = p.objektInserted;
    }
    return agree;
}

bool check_page_kabelkanal(bool checkMode)
{
    bool agree = true;
    OpenPageState& p = page();
    const qint32 pageRow = doc().pageSetting.ref_nuSida;
    const int rows = familyRowCount<pageKanal>();
    for (int row = 1; row < rows; ++row) {
        const pageKanal r = get_pageKanal(row);
        if (!r.aktiv || r.page_Ref != pageRow)
            continue;
        const symbolBib_v200 d = definition(r.value1);
        if (d.typ != symbibTyp_cableDuct)
            continue;
        const StatusResult status = statusResult(checkMode, d, false);
        if (status.log != 0)
            logg_add(status.log, pageRow, r.x1, r.y1, d.symbolNamn);
        p.objektInserted = p.objektNasta;
        const int outline = p.objektInserted;
        if (!draw_kabelkanal(
                false, r.x1, r.y1, r.value1, row, r.rotation, r.langd, r.kanalUtseende, r.textUtseende))
            continue;
        if (status.question != 0) {
            // The question goes into the third entry, the one with the size, whose `x1`
            // draw_kabelkanal leaves at 0. A rail has it in the second entry.
            p.e_gfx[outline + 2].x1 = status.question;
            agree = false;
        }
        p.objektNasta = p.objektInserted;
    }
    return agree;
}

namespace
{

// Rebuilds the group of a changed rail or duct in place of the old one; the page is redrawn, or
// reopened when the new definition cannot be drawn.
void rebuildGroup(qint32 typ, int row, const std::function<bool()>& draw, bool selectOutline)
{
    OpenPageState& p = page();
    // The old group stays in the array as inactive entries, and the new one is appended at the
    // page's end with new indexes. An index kept from before the change no longer leads to the
    // active outline.
    deactivate_objekt(typ, row);
    p.objektInserted = p.objektNasta;
    const int outline = p.objektInserted;
    if (draw()) {
        if (selectOutline)
            p.e_gfx[outline].selekt = true;
        p.objektNasta = p.objektInserted;
        redraw_screen();
    } else {
        // The callers store the changed record before they come here, so a reopened page is built
        // from the new values.
        oppnaSidaIgen(true);
    }
}

} // namespace

// Position and undo identity stay as stored; definition, rotation and length are replaced. Without
// `withUndo` only the record changes, so the caller has to take care of the drawing and of an undo
// step.
bool apply_skena_properties(bool withUndo, int row, const RailDuctChoice& choice)
{
    if (row <= 0 || row >= familyRowCount<pageSkena>())
        return false;
    pageSkena r = get_pageSkena(row);
    if (!r.aktiv)
        return false;
    pageSetting_Memory& settings = doc().pageSetting;
    if (withUndo) {
        settings.loggNr = begin_undoStep();
        // Without an undo step the change is given up before the record is touched, and the caller
        // gets false.
        if (settings.loggNr < 1) {
            redraw_screen();
            return false;
        }
        // Copies the row as stored, so it must run before put_pageSkena; the copy marked
        // kUndoAfterChange must run after it, and the commit comes last.
        copy_pageSkena(settings.undoFile, row, 0, 0, undoTyp_changed);
    }
    r.value1 = choice.bibID;
    r.value3 = choice.rotation;
    r.value2 = choice.length;
    put_pageSkena(row, r);
    doc().pageModified = true;
    if (!withUndo)
        return true;
    rebuildGroup(
        kRailOutline, row, [&] { return draw_skena(false, r.x1, r.y1, r.value1, row, r.value3, r.value2); },
        false);
    copy_pageSkena(settings.undoFile, row, 0, 0, kUndoAfterChange + undoTyp_changed);
    commit_undoStep();
    return true;
}

bool apply_kabelkanal_properties(bool withUndo, int row, const RailDuctChoice& choice)
{
    if (row <= 0 || row >= familyRowCount<pageKanal>())
        return false;
    pageKanal r = get_pageKanal(row);
    if (!r.aktiv)
        return false;
    // An unchanged choice gives false without opening an undo step or marking the page modified.
    // The rail version has no such test and stores the same values again.
    if (r.value1 == choice.bibID && r.rotation == choice.rotation && r.langd == choice.length
        && r.kanalUtseende == choice.ductAppearance && r.textUtseende == choice.textAppearance) {
        redraw_screen();
        return false;
    }
    pageSetting_Memory& settings = doc().pageSetting;
    if (withUndo) {
        settings.loggNr = begin_undoStep();
        if (settings.loggNr < 1) {
            redraw_screen();
            return false;
        }
        copy_pageKanal(settings.undoFile, row, 0, 0, undoTyp_changed);
    }
    r.value1 = choice.bibID;
    r.rotation = choice.rotation;
    r.langd = choice.length;
    r.kanalUtseende = choice.ductAppearance;
    r.textUtseende = choice.textAppearance;
    put_pageKanal(row, r);
    doc().pageModified = true;
    if (!withUndo)
        return true;
    // The undo step is completed before the drawing here, which works because the copy takes the
    // stored row and not the group on the page.
    copy_pageKanal(settings.undoFile, row, 0, 0, kUndoAfterChange + undoTyp_changed);
    commit_undoStep();
    rebuildGroup(
        kDuctOutline, row,
        [&] {
            return draw_kabelkanal(
                false, r.x1, r.y1, r.value1, row, r.rotation, r.langd, r.kanalUtseende, r.textUtseende);
        },
        true);
    return true;
}

// One instance serves the whole program run: what is written through the reference stays until it
// is overwritten, also between placements.
RailDuctChoice& ductPlacementChoice()
{
    static RailDuctChoice choice;
    return choice;
}
