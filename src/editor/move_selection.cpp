// The lift of the selection into the move tool and the drop that stores the moved objects.
#include "editor/move_selection.h"

#include "editor/click_state_machine.h"
#include "editor/editor_services.h"
#include "editor/grips.h"
#include "editor/layout_object_stores.h"
#include "editor/library_element_edit.h"
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "model/annotation_service.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/project_document.h"
#include "model/store_rows.h"
#include "render/open_page_model.h"
#include "render/page_open.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace
{

// Both ends count as inside, so inRange(typ, 80, 83) accepts 80, 81, 82 and 83.
bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// Kinds whose generated parts, texts and pictures move with them.
bool ownsParts(qint32 typ)
{
    // A kind listed here is lifted as a group through liftOwned; the others move as a single
    // entry. The parts of a group name their anchor's e_gfx index in refID.
    return typ == 10 || inRange(typ, 80, 83) || inRange(typ, 140, 145) || typ == 148 || typ == 149
        || inRange(typ, 150, 157) || inRange(typ, 160, 164) || typ == 200 || typ == 205 || typ == 211
        || typ == 221 || typ == 224 || typ == 253;
}

// Kinds whose second point is no position (a library value or a fixed end).
bool secondPointFixed(qint32 typ)
{
    // The drop adds the drag point to the second point only for kinds outside this list. Adding it
    // to one of these would alter a value that is not a place on the page.
    return inRange(typ, 32, 52) || inRange(typ, 80, 83) || inRange(typ, 150, 157) || inRange(typ, 160, 163)
        || typ == 221 || typ == 224;
}

// Turns a page position into an offset from the origin `o`: with the origin at (100, 50), the
// point (130, 70) becomes (30, 20). The drop reverses this by adding the drag point, so it must
// run exactly once for each lifted point.
void relative(qint32& x, qint32& y, QPoint o)
{
    x -= o.x();
    y -= o.y();
}

// Finds the group by searching the page's entries for refID equal to `owner`, an index into e_gfx
// and not a store row. The anchor is found too when it is locked and refers to itself.
void liftOwned(int owner, QPoint o)
{
    OpenPageState& p = doc().openPage;
    for (int g = p.objektStart; g < p.objektNasta; ++g) {
        objektRecord& part = p.e_gfx[g];
        // An entry already marked as moving is passed over, since its coordinates are offsets by
        // now and a second subtraction would misplace it.
        if (!part.lock || part.refID != owner || part.move)
            continue;
        // The inactive flag keeps the entry out of the redraw that follows the lift; the drop sets
        // it again.
        part.aktiv = false;
        part.move = true;
        relative(part.x1, part.y1, o);
        // Only the anchor itself can hold a second point that is no position. The parts it owns
        // have both points shifted, even where their kind is the same as the anchor's.
        const bool fixedSelf
            = g == owner && (inRange(part.typ, 80, 83) || part.typ == 221 || part.typ == 224);
        if (!fixedSelf)
            relative(part.x2, part.y2, o);
        if (part.typ == 18)
            relative(part.x3, part.y3, o);
    }
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& text = p.e_txt[t];
        if (text.RefID != owner || text.Move)
            continue;
        text.Move = true;
        text.Aktiv = false;
        if (text.typ != 14)
            text.Y1 -= o.y();
        if (text.typ != 13)
            text.X1 -= o.x();
    }
    // Pictures are searched from index 0, while graphics and texts begin at the page's own start
    // index.
    for (int b = 0; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (pic.refID != owner || pic.move)
            continue;
        pic.move = true;
        pic.aktiv = false;
        relative(pic.x1, pic.y1, o);
    }
}

// Whether the connection graphic of store row `row` is one of the entries being moved.
bool connectionMoving(int row)
{
    // The drop clears the move flag entry by entry, so during its loop this answers only for the
    // current entry's successors: the connection graphics that still wait to be stored.
    const OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        if (p.e_gfx[i].move && p.e_gfx[i].filID == row && inRange(p.e_gfx[i].typ, 32, 52))
            return true;
    return false;
}

// The points that the moving connection symbols, cable parts and wire names leave: a connection
// graphic may land where one of them stood. Moving entries hold their place relative to the drag
// start.
std::vector<QPoint> vacatedPoints()
{
    // Must be called before the drop loop, while the entries still hold offsets and their move
    // flags. With the drag start at (100, 50), an offset of (30, 20) gives the vacated point (130,
    // 70).
    std::vector<QPoint> points;
    const OpenPageState& p = doc().openPage;
    const QPoint start = editorState().dragStart;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        const objektRecord& e = p.e_gfx[i];
        if (e.move && (e.typ == 144 || inRange(e.typ, 80, 83) || inRange(e.typ, 160, 163)))
            points.push_back(QPoint(e.x1, e.y1) + start);
    }
    return points;
}

} // namespace

// Expects the entries to be marked already, because the redraw comes first and shows the page as
// the flags stand at that moment.
void arm_move_tool(QPoint o)
{
    redraw_screen();
    EditorState& s = editorState();
    s.toolMode = 23;
    // A negative x stands for "no drop point yet".
    s.dragPoint.setX(-1);
    // Cleared for every lift. start_move_selection therefore fills in the grabbed entry only after
    // the lift has returned.
    s.grabbedObject = -1;
    move_cursor_to_point(o.x(), o.y());
}

// Works in three passes over graphics, texts and pictures, all relative to one origin, so the
// lifted entries keep their distances to each other.
bool start_move_scope(SelectionScope scope, int key, bool all)
{
    // The origin is asked for before any entry is touched, which is what lets an empty scope
    // return without undoing anything.
    const std::optional<QPoint> origin = selection_origin(all, scope, key);
    if (!origin)
        return false;
    const QPoint o = *origin;
    editorState().dragStart = o;
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        // A part of another entry's group is left to its anchor. With lock set, entry 12 with
        // refID 9 is skipped here and lifted when the loop handles entry 9; entry 9 with refID 9
        // goes on.
        if (e.lock && e.refID != i)
            continue;
        if (!selection_entry_taken(e.aktiv, e.selekt, all, scope, SelectionScope::Graphic, key, i))
            continue;
        if (ownsParts(e.typ)) {
            // The anchor is itself one of its group's entries.
            liftOwned(i, o);
            // An anchor without the lock flag is not found by liftOwned and is lifted here. The
            // test keeps an anchor that was found from being shifted twice.
            if (!e.move) {
                e.aktiv = false;
                e.move = true;
                relative(e.x1, e.y1, o);
                if (!secondPointFixed(e.typ))
                    relative(e.x2, e.y2, o);
            }
            continue;
        }
        e.aktiv = false;
        e.move = true;
        relative(e.x1, e.y1, o);
        if (inRange(e.typ, 32, 52) || e.typ == 128)
            continue;
        relative(e.x2, e.y2, o);
        // Only an arc's third value is a point; a rectangle keeps its fill mark there.
        if (e.typ == 18)
            relative(e.x3, e.y3, o);
    }
    // Only texts of kinds 1 and 5 are picked by themselves. Texts of other kinds move only when
    // liftOwned takes them along with their owner.
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& text = p.e_txt[t];
        if ((text.typ == 1 || text.typ == 5)
            && selection_entry_taken(text.Aktiv, text.Selekt, all, scope, SelectionScope::Text, key, t)) {
            text.Aktiv = false;
            text.Move = true;
            relative(text.X1, text.Y1, o);
        }
    }
    for (int b = 0; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if ((pic.typ == 11 || pic.typ == 12)
            && selection_entry_taken(pic.aktiv, pic.selekt, all, scope, SelectionScope::Picture, key, b)) {
            pic.aktiv = false;
            pic.move = true;
            relative(pic.x1, pic.y1, o);
            // Here refID is a picture index, not an e_gfx index. The graphics of kind 11 and the
            // texts of kind 17 that belong to the picture are only hidden: they get no move flag
            // and keep their coordinates, so the drop passes them over.
            for (int g = p.objektStart; g < p.objektNasta; ++g)
                if (p.e_gfx[g].typ == 11 && p.e_gfx[g].lock && p.e_gfx[g].refID == b)
                    p.e_gfx[g].aktiv = false;
            for (int t = p.textStart; t < p.textNasta; ++t)
                if (p.e_txt[t].typ == 17 && p.e_txt[t].RefID == b)
                    p.e_txt[t].Aktiv = false;
        }
    }
    arm_move_tool(o);
    return true;
}

void start_move_selection(int grabbed, bool fromKeyboard)
{
    Q_UNUSED(fromKeyboard);
    // A grab moves the whole selection; an entry grabbed outside it moves by itself.
    const bool library = doc().pageSetting.nuSidaTyp == sidaTyp_libraryObject;
    // Both lifts share one signature, so the choice between a page and a library object is made
    // once and the call below serves either.
    const auto lift = library ? start_move_selection_library : start_move_scope;
    const objektRecord& e = doc().openPage.e_gfx[grabbed];
    // A selected entry lifts what is selected in every scope. An unselected one is passed as the
    // key of the graphic scope with `all` set, since the selection flag would otherwise rule it
    // out.
    const bool lifted
        = e.selekt ? lift(SelectionScope::All, 0, false) : lift(SelectionScope::Graphic, grabbed, true);
    // The grab keeps the entry it was taken at.
    if (lifted)
        editorState().grabbedObject = grabbed;
}

// Runs over graphics, texts and pictures in turn. Each entry first gets its page position and
// flags back, then its record is written between undo copies where its kind has one to store.
void drop_moved_selection()
{
    // A number below 1 means that no step was opened. The return comes before any change, so the
    // entries stay lifted and the tool mode stays as it is.
    doc().pageSetting.loggNr = begin_undoStep();
    if (doc().pageSetting.loggNr < 1)
        return;
    const QString undo = doc().pageSetting.undoFile;
    const QPoint d = editorState().dragPoint;
    OpenPageState& p = doc().openPage;
    // Taken before the loop, which turns the offsets into page positions and clears the move flags
    // that this list depends on.
    const std::vector<QPoint> vacated = vacatedPoints();
    bool reload = false;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.move)
            continue;
        // The offset (30, 20) dropped at (200, 80) lands on (230, 100). Position and flags are
        // restored before any branch can leave the loop body, so no entry stays lifted when its
        // store is refused.
        e.x1 += d.x();
        e.y1 += d.y();
        if (!secondPointFixed(e.typ)) {
            e.x2 += d.x();
            e.y2 += d.y();
        }
        e.aktiv = true;
        e.move = false;
        const qint32 typ = e.typ;
        // `row` is the object's record in its store, while `i` is its entry in e_gfx. The calls
        // below take one or the other, and the two are not interchangeable.
        const int row = e.filID;
        // A generated part has no record of its own to write here. The object is stored through
        // its anchor, when the loop reaches that entry.
        const bool generated = e.lock && e.refID != i;
        if (generated)
            continue;
        // A moved symbol, cross reference or cable part is recorded by its designation entry,
        // which holds its place (a black box also its second corner) before and after.
        if (typ == 10 || inRange(typ, 140, 143) || typ == 145 || typ == 148 || typ == 149) {
            // The same call stands on both sides of the store and differs only in the undo type,
            // so the order alone makes the first the old state and the second the new one.
            undo_save_designation(typ, row, undoTyp_moved);
            store_moved_symbol(i);
            undo_save_designation(typ, row, undoTyp_moved + kUndoAfterChange);
            reload = true;
        } else if (inRange(typ, 150, 157)) {
            undo_save_designation(typ, row, undoTyp_moved);
            store_moved_crossRef(i);
            undo_save_designation(typ, row, undoTyp_moved + kUndoAfterChange);
            reload = true;
        } else if (typ == 144) {
            undo_save_designation(typ, row, undoTyp_moved);
            store_moved_kabelPart(i);
            undo_save_designation(typ, row, undoTyp_moved + kUndoAfterChange);
            reload = true;
        } else if (inRange(typ, 32, 52)) {
            // Kind 32 asks for the whole family 32 to 52, whatever this graphic's own kind is;
            // asking for 40 would match nothing. Its own row is passed over, so a drop on its old
            // place does not find itself. Positive is another connection graphic, negative another
            // kind of object, 0 a free point.
            const int found = find_object_at_point(e.x1, e.y1, 32, row);
            const bool leaving
                = std::find(vacated.begin(), vacated.end(), QPoint(e.x1, e.y1)) != vacated.end();
            // The store still shows a moving object at its old point until its turn comes. If a
            // cable part leaves (130, 70) in this same move, a graphic may land there although the
            // search returns a negative row.
            if (found < 0 && !leaving) {
                // Another kind of object stands there: the graphic keeps its stored place.
                errorMsg().visa(kOccupiedPointError);
                // The entry already carries the dropped coordinates while its record does not, so
                // the page must be reloaded to show it at its stored place.
                reload = true;
                continue;
            }
            // A graphic that stays put under the drop is replaced, with its deletion recorded in
            // the same undo step. One that is itself still to be moved is spared, since its turn
            // in this loop gives it a new point.
            if (found > 0 && !connectionMoving(found)) {
                copy_pageConnection(undo, found, 0, 0, undoTyp_deleted);
                delete_connectionGraphic(found);
            }
            copy_pageConnection(undo, row, 0, 0, undoTyp_changed);
            create_connectionGraphic(row, typ, e.x1, 0, e.y1);
            copy_pageConnection(undo, row, 0, 0, undoTyp_changed + kUndoAfterChange);
            reload = true;
        } else if (typ == 53 || typ == 54) {
            // Two connection lines of a kind never start at one point: this one keeps its place.
            reload = true;
            // The search treats 53 and 54 as one family, so a line of either kind blocks the
            // other. A negative result, another kind of object at the point, does not stop the
            // move.
            if (find_object_at_point(e.x1, e.y1, typ, row) >= 1)
                continue;
            copy_pageConnection(undo, row, 0, 0, undoTyp_changed);
            create_connectionLine(row, QPoint(e.x1, e.y1), QPoint(e.x2, e.y2), 0);
            copy_pageConnection(undo, row, 0, 0, undoTyp_changed + kUndoAfterChange);
        } else if (inRange(typ, 1, 3) || typ == 5 || typ == 7 || typ == 8 || typ == 18) {
            // The shared code above restores two points only, so an arc's third point must be
            // added before the entry is stored. This branch asks for no reload, because the entry
            // already shows what was written.
            if (typ == 18) {
                e.x3 += d.x();
                e.y3 += d.y();
            }
            copy_pageGrafik(undo, row, 0, 0, undoTyp_moved);
            store_objektRecord(i, row);
            copy_pageGrafik(undo, row, 0, 0, undoTyp_moved + kUndoAfterChange);
        } else if (typ == 164 || typ == 221 || typ == 224) {
            AnnotationService* annotations = annotationService();
            const bool mark = typ == 164;
            if (mark)
                copy_revRefSymbol(undo, row, 0, 0, undoTyp_moved);
            else
                copy_pageMattsattning(undo, row, 0, 0, undoTyp_moved);
            // Without a service the record keeps its old position, and the reload shows the object
            // there again.
            if (annotations)
                annotations->storeMoved(i);
            if (mark)
                copy_revRefSymbol(undo, row, 0, 0, undoTyp_moved + kUndoAfterChange);
            else
                copy_pageMattsattning(undo, row, 0, 0, undoTyp_moved + kUndoAfterChange);
            reload = true;
        } else if (typ == 211 || typ == 217) {
            // A rail or duct moves as a whole: its record takes the outline's new origin.
            const bool rail = typ == 211;
            const auto copy = rail ? copy_pageSkena : copy_pageKanal;
            copy(undo, row, 0, 0, undoTyp_changed);
            if (rail)
                layoutObjectStores().store_moved_skena(i);
            else
                layoutObjectStores().store_moved_kabelkanal(i);
            copy(undo, row, 0, 0, undoTyp_changed + kUndoAfterChange);
            reload = true;
        } else if (typ == 253) {
            copy_pageGravyr(undo, row, 0, 0, undoTyp_moved);
            layoutObjectStores().store_moved_gravyr(i);
            copy_pageGravyr(undo, row, 0, 0, undoTyp_moved + kUndoAfterChange);
            reload = true;
        } else if (inRange(typ, 160, 163)) {
            // Kinds 160 and 161 are rows of pageWire, 162 and 163 rows of pageWireSpec; the undo
            // copy and the store must be chosen by the same test. Storing a wire name may also
            // derive a new number from the new point, which the reload then shows.
            const bool name = typ <= 161;
            const auto copy = name ? copy_pageWire : copy_pageWireSpec;
            copy(undo, row, 0, 0, undoTyp_moved);
            (name ? store_moved_pageWire : store_moved_pageWireSpec)(row, e.x1, e.y1);
            copy(undo, row, 0, 0, undoTyp_moved + kUndoAfterChange);
            reload = true;
        } else if (inRange(typ, 80, 83)) {
            // A black-box connection is stored again at its new point with its own name.
            const pageConnection c = get_pageConnection(row);
            // Row 0 and numbers outside the table give an empty name: with 40 rows, 1 to 39 are
            // looked up.
            const QString name = c.logicStart > 0 && c.logicStart < familyRowCount<pageLogic>()
                ? get_pageLogic(c.logicStart).text
                : QString();
            copy_pageConnection(undo, row, 0, 0, undoTyp_changed);
            store_connectionGraphic(row, typ, e.x1, c.value2, c.value1, c.undoID, name, e.y1);
            copy_pageConnection(undo, row, 0, 0, undoTyp_changed + kUndoAfterChange);
            reload = true;
        } else if (typ == 200 || typ == 205) {
            // The entry holds the layout symbol's new position; the undo entry keeps the old.
            undo_save_macroLayout_position(0, i, undoTyp_macroLayout_position);
            // No second undo copy follows in this branch, so the entry above must be written
            // before the new position replaces the old one.
            store_moved_position<pageMacroLayoutTyp>(row, e.x1, e.y1);
            reload = true;
        } else {
            // Kinds without a branch have nothing stored, and the reload draws them from their
            // records again.
            reload = true;
        }
    }
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& text = p.e_txt[t];
        if (!text.Move)
            continue;
        text.Move = false;
        text.X1 += d.x();
        text.Y1 += d.y();
        text.Aktiv = true;
        // Other texts belong to an owner and have no row written here; they only get their flags
        // and place back.
        if (text.typ != 1 && text.typ != 5)
            continue;
        copy_pageText(undo, text.FilID, 0, 0, undoTyp_moved);
        store_textRecord(t, text.FilID, 0, false);
        copy_pageText(undo, text.FilID, 0, 0, undoTyp_moved + kUndoAfterChange);
    }
    for (int b = 0; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (!pic.move)
            continue;
        pic.move = false;
        pic.x1 += d.x();
        pic.y1 += d.y();
        pic.aktiv = true;
        // A picture of kind 11 keeps its position in the pageText table, so filID is a row there
        // and the text store is the one to update.
        if (pic.typ != 11)
            continue;
        copy_pageText_bitmap(undo, pic.filID, 0, 0, undoTyp_changed);
        store_moved_position<pageText>(pic.filID, pic.x1, pic.y1);
        copy_pageText_bitmap(undo, pic.filID, 0, 0, undoTyp_changed + kUndoAfterChange);
        reload = true;
    }
    editorState().toolMode = 0;
    doc().pageModified = true;
    // The step is closed before the page is read again, so that it holds the changes of all three
    // loops and nothing from the reload.
    commit_undoStep();
    if (reload)
        oppnaSidaIgen(true);
    else
        redraw_screen();
}
