// The clicks that drop layout symbols, rails, ducts, engravings and dimensions.
#include "editor/layout_drops.h"

#include "editor/grips.h"
#include "editor/layout_object_stores.h"
#include "editor/object_serialisers.h"
#include "editor/tool_preview.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "model/copy_buffer_a.h"
#include "model/dimension_edits.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// Finishes a layout tool's drag or placement when the user clicks. click_layout_drop chooses the
// handler by the tool mode, and the handler takes its object from grabbedObject or, for several
// new objects, from the template entry at objektNasta, just past the page's own entries. Changes
// to stored records run between beginStep and commit_undoStep, with undo data for a changed object
// saved before the store call. Afterwards the page is reopened, its dimensions are rebuilt, or the
// changed entries are put right in memory and redrawn.
constexpr int kRailPart = 212;

// The step number stays in the page settings, where saveDimensionEntry reads it for its entry. A
// number below 1 means no step was opened, and callers then skip both the store and the commit.
bool beginStep()
{
    pageSetting_Memory& s = doc().pageSetting;
    s.loggNr = begin_undoStep();
    return s.loggNr >= 1;
}

const QString& undoTarget()
{
    return doc().pageSetting.undoFile;
}

// A drop that reopens the page ends its tool: the next mouse move drags nothing.
void reopen()
{
    editorState().toolMode = 0;
    oppnaSidaIgen(true);
}

int pageType()
{
    return doc().pageSetting.nuSidaTyp;
}

// The before-change saves of dimension drags: the values the drag changes, before (x1, y1) and
// after (x2, y2), in one undo entry of its kind.
using DimensionValue = qint32 (*)(const pageMattsattningTyp&, qint32 part);

// Both getters run on both records with the same part, so one entry holds the pair of values
// before the drag and the pair after it. The part number travels in textH, since the restore needs
// to know which arrow or end the values belong to.
void saveDimensionEntry(int row, qint32 undoTyp, qint32 part, const pageMattsattningTyp& before,
    const pageMattsattningTyp& after, DimensionValue first, DimensionValue second)
{
    copyRecord_Memory r;
    r.aktiv = true;
    r.typ = before.typ;
    r.loggNr = doc().pageSetting.loggNr;
    r.undoTyp = undoTyp;
    r.undoFilID = row;
    r.symbolUndoID = before.mattsattningUndoID;
    r.textH = part;
    r.x1 = first(before, part);
    r.y1 = second(before, part);
    r.x2 = first(after, part);
    r.y2 = second(after, part);
    put_undoRecord(-1, r);
}

// Arrow numbers count from 1 while the array counts from 0. A number outside the range gives 0, so
// callers may ask for the neighbour of the first or last arrow without a check of their own.
qint32 arrowAt(const pageMattsattningTyp& d, qint32 arrow)
{
    return arrow >= 1 && arrow <= kDimensionArrows ? d.pil_Pos[size_t(arrow - 1)] : 0;
}

void undo_save_mattsattning_length(int entry, int from, int to)
{
    const objektRecord& e = doc().openPage.e_gfx[entry];
    // The drag is worked out on a copy to learn the values it will give. This has to run before
    // the record is stored, because the old values are read from the record itself.
    const pageMattsattningTyp before = getRecord<pageMattsattningTyp>(e.filID);
    pageMattsattningTyp after = before;
    dimension_end_lines(after, before.typ == 221 ? e.y1 : e.x1, from, to, renderState().layoutScale);
    saveDimensionEntry(
        e.filID, undoTyp_mattsattning_first + 3, 0, before, after,
        [](const pageMattsattningTyp& d, qint32) { return d.startEndlinje; },
        [](const pageMattsattningTyp& d, qint32) { return d.stoppEndlinje; });
}

void undo_save_mattsattning_arrow(int row, int entry, int from, int to)
{
    Q_UNUSED(entry);
    Q_UNUSED(from);
    // The arrow's number is the drag start's x (the handle test put it there).
    const EditorState& s = editorState();
    const int k = s.dragStart.x();
    const pageMattsattningTyp before = getRecord<pageMattsattningTyp>(row);
    pageMattsattningTyp after = before;
    dimension_move_arrow(after, k, to, s.dimensionDragMin, s.dimensionDragMax);
    // A chain's separator k changes segments k - 1 and k; the restore sets arrow and arrow + 1.
    const qint32 arrow = before.pilUtseende == 7 ? k - 1 : k;
    // With k at 3, a chain saves arrows 2 and 3, which are pil_Pos[1] and pil_Pos[2]; any other
    // look saves arrows 3 and 4.
    saveDimensionEntry(
        row, undoTyp_mattsattning_first + 1, arrow, before, after,
        [](const pageMattsattningTyp& d, qint32 a) { return arrowAt(d, a); },
        [](const pageMattsattningTyp& d, qint32 a) { return arrowAt(d, a + 1); });
}

// Ends 1 and 2 are the start handle along x and y, 3 and 4 the far handle along x and y. A start
// drag saves x1 or y1 with the first arrow's position, a far drag saves the length with the
// position of the arrow numbered pilar.
void undo_save_mattsattning_end(int end, int row, int coordinate)
{
    const EditorState& s = editorState();
    const pageMattsattningTyp before = getRecord<pageMattsattningTyp>(row);
    pageMattsattningTyp after = before;
    dimension_drag_end(after, end, coordinate, s.dimensionDragMin, s.dimensionDragMax);
    saveDimensionEntry(
        row, undoTyp_mattsattning_first + 2, end, before, after,
        [](const pageMattsattningTyp& d, qint32 h) { return h == 1 ? d.x1 : (h == 2 ? d.y1 : d.langd); },
        [](const pageMattsattningTyp& d, qint32 h) { return arrowAt(d, h <= 2 ? 1 : d.pilar); });
}

// A new object stored from its template: one step recording it as created, then a reopen.
template <class Store, class Copy> void storeNew(Store store, Copy copy)
{
    if (beginStep()) {
        const int row = store();
        // A row of 0 or less means nothing was stored: no creation is recorded and the page is not
        // marked as modified, but the opened step is still closed.
        if (row > 0) {
            doc().pageModified = true;
            copy(row);
        }
        commit_undoStep();
    }
    reopen();
}

void dropLayoutSymbol(const QPoint& click)
{
    editorState().toolMode = 0;
    const int entry = doc().openPage.objektNasta;
    storeNew([&] { return layoutObjectStores().store_new_macroLayout(entry, click); },
        [](int row) { copy_pageMacroLayout(undoTarget(), row, 0, 0, undoTyp_created); });
}

void dropMovedLayoutSymbol(const QPoint&)
{
    EditorState& s = editorState();
    s.toolMode = 0;
    const OpenPageState& p = doc().openPage;
    const int g = s.grabbedObject;
    if (g >= 0 && g < p.objektNasta && beginStep()) {
        // The grabbed entry's refID leads to the entry that carries the stored row. The click is
        // not used here, so the new place has to be in the grabbed entry already.
        const int row = p.e_gfx[p.e_gfx[g].refID].filID;
        // The store call stands between the two copies, so the first keeps the row as it was and
        // the second, marked with kUndoAfterChange, as it became.
        copy_pageMacroLayout(undoTarget(), row, 0, 0, undoTyp_changed);
        layoutObjectStores().store_moved_macroLayout(g);
        copy_pageMacroLayout(undoTarget(), row, 0, 0, undoTyp_changed + kUndoAfterChange);
        doc().pageModified = true;
        commit_undoStep();
    }
    reopen();
}

void dropLayoutSymbolText(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int t = s.grabbedObject;
    if (t >= 0 && t < p.textNasta && beginStep()) {
        s.dragPoint = click;
        undo_save_macroLayout_position(p.e_txt[t].FilID, t, undoTyp_macroLayout_position);
        layoutObjectStores().store_moved_macroLayout_text(t, click);
        // The page is not reopened after a text drop, so the text entry gets its new place and is
        // made active again by hand for the redraw.
        p.e_txt[t].X1 = click.x();
        p.e_txt[t].Y1 = click.y();
        p.e_txt[t].Aktiv = true;
        doc().pageModified = true;
        commit_undoStep();
    }
    redraw_screen();
    s.toolMode = 0;
}

void dropRail(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    s.dragPoint = click;
    // Until the drop, the template's coordinates are offsets from the pointer. With x1 at -50, x2
    // at 50 and a click at x 300, the rail runs from 250 to 350. store_skena receives just the
    // entry's index, so the shift must come first.
    objektRecord& e = p.e_gfx[p.objektNasta];
    e.x1 += click.x();
    e.x2 += click.x();
    e.y1 += click.y();
    e.y2 += click.y();
    s.toolMode = 0;
    const int entry = p.objektNasta;
    storeNew([&] { return layoutObjectStores().store_skena(entry); },
        [](int row) { copy_pageSkena(undoTarget(), row, 0, 0, undoTyp_created); });
}

void dropDuct(const QPoint& click)
{
    editorState().dragPoint = click;
    const int entry = doc().openPage.objektNasta;
    // Unlike a rail, the duct's template is not shifted here; the click goes to the store call
    // along with the entry.
    storeNew([&] { return layoutObjectStores().store_kabelkanal(click, entry); },
        [](int row) { copy_pageKanal(undoTarget(), row, 0, 0, undoTyp_created); });
}

void dropEngraving(const QPoint& click)
{
    editorState().toolMode = 0;
    storeNew([&] { return layoutObjectStores().apply_gravyr2layout(true, click); },
        [](int row) { copy_pageGravyr(undoTarget(), row, 0, 0, undoTyp_created); });
}

// The two ends of a stretched rail or duct along its axis, ordered so that the fixed end is the
// first one (reversed for the turned rotation).
std::pair<int, int> orderedEnds(int fixed, int dragged, bool reversed)
{
    // Normally the smaller coordinate comes first, and for the reversed rotation the larger one. A
    // fixed end at 100 dragged to 40 gives 40, 100, or 100, 40 when reversed.
    if (reversed ? dragged > fixed : fixed > dragged)
        return { dragged, fixed };
    return { fixed, dragged };
}

// Tool modes 214 and 215 (rail) and 218 and 219 (duct): the dragged end of a rail or duct.
void dropRailOrDuctEnd(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int mode = s.toolMode;
    const bool rail = mode == 214 || mode == 215;
    const bool alongX = mode == 214 || mode == 218;
    const int g = s.grabbedObject;
    // Two entries beyond the grabbed one must exist, as the rotation is read from the next entry
    // and a duct's length is written to the one after it.
    if (g >= 0 && g + 2 < p.objektNasta && beginStep()) {
        s.dragPoint = click;
        objektRecord& e = p.e_gfx[g];
        e.aktiv = true;
        // A rail keeps its rotation in x2 of the next entry, a duct in filID of that entry. The
        // reversed order applies at 180 degrees along x and at 90 degrees along y.
        const int rotation = rail ? p.e_gfx[g + 1].x2 : p.e_gfx[g + 1].filID;
        const bool reversed = alongX ? rotation == 180 : rotation == 90;
        const auto [a, b] = alongX ? orderedEnds(s.dragStart.x(), s.dragPoint.x(), reversed)
                                   : orderedEnds(s.dragStart.y(), s.dragPoint.y(), reversed);
        qint32& first = alongX ? e.x1 : e.y1;
        qint32& second = alongX ? e.x2 : e.y2;
        // The ends go into the entry in the order found, and the length is their distance whatever
        // the order: ends at 340 and 100 give 240.
        first = a;
        second = b;
        (rail ? p.e_gfx[g + 1].x1 : p.e_gfx[g + 2].x2) = std::abs(b - a);
        if (rail) {
            // The rail's parts follow it directly, so the loop ends at the first entry that has
            // another owner or another kind. Each part takes the same two ends as the rail.
            for (int i = g + 2; i < p.objektNasta && p.e_gfx[i].refID == g && p.e_gfx[i].typ == kRailPart;
                 ++i) {
                objektRecord& part = p.e_gfx[i];
                (alongX ? part.x1 : part.y1) = a;
                (alongX ? part.x2 : part.y2) = b;
                part.aktiv = true;
            }
        }
        doc().pageModified = true;
        const int row = e.filID;
        const auto copy = rail ? copy_pageSkena : copy_pageKanal;
        // The entries on the page already show the new ends, but the stored row changes only with
        // the store call below. Saved any later, the copy would no longer hold the state to go
        // back to.
        copy(undoTarget(), row, 0, 0, undoTyp_changed);
        if (rail)
            layoutObjectStores().store_moved_skena(g);
        else
            layoutObjectStores().store_moved_kabelkanal(g);
        copy(undoTarget(), row, 0, 0, undoTyp_changed + kUndoAfterChange);
        commit_undoStep();
    }
    s.toolMode = 0;
    redraw_screen();
}

// Tool modes 251 and 252: the first or second y edge of a duct part.
void dropDuctPartEdge(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int g = s.grabbedObject;
    const bool firstEdge = s.toolMode == 251;
    if (g >= 0 && g < p.objektNasta && beginStep()) {
        s.dragPoint.setY(click.y());
        // Covers the duct itself and then the parts that directly follow it and name it as their
        // owner.
        for (int i = g;
             i < p.objektNasta && (i == g || (p.e_gfx[i].refID == g && p.e_gfx[i].typ == kRailPart)); ++i) {
            objektRecord& e = p.e_gfx[i];
            // The dragged edge holds an offset from the pointer, so adding the click's y makes it
            // absolute: an offset of -5 and a click at 200 give 195.
            e.aktiv = true;
            (firstEdge ? e.y1 : e.y2) += s.dragPoint.y();
            // An edge dragged past the opposite one would turn the part upside down, so the two
            // are swapped and y1 stays the smaller.
            if (e.y1 > e.y2)
                std::swap(e.y1, e.y2);
        }
        const int row = p.e_gfx[g].filID;
        copy_pageKanal(undoTarget(), row, 0, 0, undoTyp_changed);
        layoutObjectStores().store_moved_kabelkanal(g);
        copy_pageKanal(undoTarget(), row, 0, 0, undoTyp_changed + kUndoAfterChange);
        doc().pageModified = true;
        commit_undoStep();
    }
    s.toolMode = 0;
    redraw_screen();
}

// Tool mode 220: two clicks give a new dimension on a layout page or in a library object.
void dropNewDimension(const QPoint& click)
{
    EditorState& s = editorState();
    // An x of -1 in dragStart means no first point yet. The first click only sets both points and
    // waits for the second, without opening an undo step.
    if (s.dragStart.x() == -1) {
        s.dragStart = s.dragPoint = click;
        s.grabbedObject = -1;
        return;
    }
    const bool layoutPage = pageType() == 2;
    const bool libraryObject = pageType() == sidaTyp_libraryObject;
    if (!layoutPage && !libraryObject)
        return;
    s.dragPoint = click;
    if (beginStep()) {
        const int row = layoutObjectStores().create_mattsattning_from_points(s.dragStart, s.dragPoint);
        if (row > 0) {
            if (layoutPage)
                doc().pageModified = true;
            copy_pageMattsattning(undoTarget(), row, 0, 0, undoTyp_created);
        }
        commit_undoStep();
    }
    // Each use of the tool makes one dimension: the editor returns to the selection.
    s.toolMode = 0;
    // Put back to -1 so that the next use of the tool takes its first click as a starting point
    // again.
    s.dragStart = QPoint(-1, -1);
    s.grabbedObject = -1;
    if (layoutPage)
        reopen();
    else
        layoutObjectStores().refresh_mattsattning_objects(0);
}

// After a dimension handle drop: the layout page is reopened, a library object's dimensions are
// built again.
void afterDimensionDrop()
{
    if (pageType() == 2)
        reopen();
    else if (pageType() == sidaTyp_libraryObject)
        layoutObjectStores().refresh_mattsattning_objects(1);
}

// The dimension's entries that an end handle drag left relative to the drop: back in place.
void showDraggedEnd(int g, bool startHandle, bool alongX, int coordinate)
{
    OpenPageState& p = doc().openPage;
    EditorState& s = editorState();
    s.toolMode = 0;
    // These give the coordinates along the dimension's own axis, so the same steps serve
    // dimensions running along x and along y.
    const auto first = [alongX](objektRecord& e) -> qint32& { return alongX ? e.x1 : e.y1; };
    const auto second = [alongX](objektRecord& e) -> qint32& { return alongX ? e.x2 : e.y2; };
    // A dimension near the end of the list may have fewer entries after it, so each follower is
    // checked against the entry count and skipped when it is not there.
    const auto follower
        = [&](int n) -> objektRecord* { return g + n < p.objektNasta ? &p.e_gfx[g + n] : nullptr; };
    auto& own = p.e_gfx[g];
    own.aktiv = true;
    // The main entry keeps its end in x2 whichever way it runs.
    (startHandle ? first(own) : own.x2) += coordinate;
    // The end lines that follow this handle: entries 1 and 3 for the start, 2 and 4 for the end.
    const std::array<int, 2> endLines = startHandle ? std::array { 1, 3 } : std::array { 2, 4 };
    for (int n : endLines)
        if (objektRecord* f = follower(n)) {
            f->aktiv = true;
            // An end line stands at right angles to the dimension, so both its points move by the
            // same amount.
            first(*f) += coordinate;
            second(*f) += coordinate;
        }
    // Entry 5 is moved at one end only: its first coordinate follows the start handle and its
    // second the far handle.
    if (objektRecord* f = follower(5)) {
        f->aktiv = true;
        (startHandle ? first(*f) : second(*f)) += coordinate;
    }
    // The segment's text shows what the last move wrote into it.
    for (const DimensionDragText& d : s.dimensionDragTexts)
        if (d.text >= 1 && d.text < p.textNasta)
            p.e_txt[d.text].Aktiv = true;
    // Emptied once the drag is over, so that no entry or text of this dimension is carried into
    // the next drag.
    s.dimensionDragEntries.clear();
    s.dimensionDragTexts.clear();
}

// Tool modes 227 to 246: the drops of a dimension's handles.
void dropDimensionHandle(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int mode = s.toolMode;
    const int g = s.grabbedObject;
    if (g < 0 || g >= p.objektNasta)
        return;
    LayoutObjectStores& stores = layoutObjectStores();
    const int row = p.e_gfx[g].filID;
    const bool library = pageType() == sidaTyp_libraryObject;
    switch (mode) {
    case 227:
    case 237:
        if (beginStep()) {
            s.dragPoint = click;
            copy_pageMattsattning(undoTarget(), row, 0, 0, undoTyp_changed);
            // The store call reports the row it wrote. The after-change copy is taken from that
            // row, and with 0 or less there is none and the page is not marked as modified.
            if (const int stored = stores.mattsattning_set_from_ends(g, s.dragStart, s.dragPoint);
                stored > 0) {
                doc().pageModified = true;
                copy_pageMattsattning(undoTarget(), stored, 0, 0, undoTyp_changed + kUndoAfterChange);
            }
            commit_undoStep();
        }
        afterDimensionDrop();
        return;
    case 228:
        s.dragPoint = click;
        if (beginStep()) {
            // Part 0 stands for the main text; the arrow texts save through the same function with
            // their arrow number.
            undo_save_mattsattning_point(row, 0, click.x(), click.y());
            stores.mattsattning_set_mainText_position(g, click);
            doc().pageModified = true;
            commit_undoStep();
        }
        afterDimensionDrop();
        return;
    case 229:
    case 239:
        if (beginStep()) {
            const bool alongY = p.e_gfx[g].typ == 221;
            (alongY ? s.dragPoint.ry() : s.dragPoint.rx()) = alongY ? click.y() : click.x();
            const int from = alongY ? s.dragStart.y() : s.dragStart.x();
            const int to = alongY ? s.dragPoint.y() : s.dragPoint.x();
            undo_save_mattsattning_length(g, from, to);
            stores.mattsattning_store_endlinjer(g, from, to);
            doc().pageModified = true;
            commit_undoStep();
        }
        afterDimensionDrop();
        return;
    case 231:
    case 241:
        if (beginStep()) {
            const bool alongX = mode == 231;
            // The grabbed entry is the arrow, and its owner, reached through refID, carries the
            // dimension's row.
            const int parentRow = p.e_gfx[p.e_gfx[g].refID].filID;
            const int to = alongX ? click.x() : click.y();
            undo_save_mattsattning_arrow(parentRow, g, alongX ? s.dragStart.x() : s.dragStart.y(), to);
            stores.mattsattning_move_pil(g, to);
            doc().pageModified = true;
            commit_undoStep();
        }
        afterDimensionDrop();
        return;
    case 232: {
        // The arrow's text: grabbedObject is the text, dragStart x the arrow number.
        if (g >= p.textNasta)
            return;
        s.dragPoint = click;
        const int arrow = s.dragStart.x();
        if (beginStep()) {
            const int owner = p.e_txt[g].RefID;
            // The text names its owning entry. An owner outside the list gives row 0.
            const int ownerRow = owner >= 0 && owner < p.objektNasta ? p.e_gfx[owner].filID : 0;
            undo_save_mattsattning_point(ownerRow, arrow, click.x(), click.y());
            stores.mattsattning_set_pil_textPosition(ownerRow, click, arrow);
            doc().pageModified = true;
            commit_undoStep();
        }
        s.toolMode = 0;
        p.e_txt[g].X1 = click.x();
        p.e_txt[g].Y1 = click.y();
        p.e_txt[g].Aktiv = true;
        redraw_screen();
        if (library)
            symbib_set_changed(true);
        return;
    }
    case 235:
    case 245:
    case 236:
    case 246: {
        const bool alongX = mode == 235 || mode == 236;
        const bool startHandle = mode == 235 || mode == 245;
        int coordinate = alongX ? click.x() : click.y();
        // Held inside the limits as the pointer was while it moved.
        if (startHandle && s.dimensionDragMax && coordinate >= *s.dimensionDragMax)
            coordinate = *s.dimensionDragMax - 1;
        // The limits themselves are not allowed either: with a minimum of 100, a drop at 90 or at
        // 100 becomes 101. A limit that is not set leaves the coordinate as clicked.
        if (!startHandle && s.dimensionDragMin && coordinate <= *s.dimensionDragMin)
            coordinate = *s.dimensionDragMin + 1;
        (alongX ? s.dragPoint.rx() : s.dragPoint.ry()) = coordinate;
        // Called once the drag point holds the limited coordinate, so the texts match the end that
        // is stored rather than the raw click.
        update_dimension_drag_texts();
        const int end = mode == 235 ? 1 : mode == 245 ? 2 : mode == 236 ? 3 : 4;
        if (beginStep()) {
            // Reads the old record and works out the new values itself, so it has to come before
            // the store call.
            undo_save_mattsattning_end(end, row, coordinate);
            stores.mattsattning_store_dragged_end(end, row, coordinate);
            doc().pageModified = true;
            commit_undoStep();
        }
        showDraggedEnd(g, startHandle, alongX, coordinate);
        redraw_screen();
        if (library)
            symbib_set_changed(true);
        return;
    }
    default:
        return;
    }
}

} // namespace

// Tool modes without a handler do nothing. The dimension handles are passed on as the whole range
// 227 to 246, and dropDimensionHandle ignores the numbers in it that it has no case for.
void click_layout_drop(const QPoint& click)
{
    switch (editorState().toolMode) {
    case 200:
        dropLayoutSymbol(click);
        break;
    case 205:
        dropMovedLayoutSymbol(click);
        break;
    case 206:
        dropLayoutSymbolText(click);
        break;
    case 210:
        dropRail(click);
        break;
    case 214:
    case 215:
    case 218:
    case 219:
        dropRailOrDuctEnd(click);
        break;
    case 217:
        dropDuct(click);
        break;
    case 220:
        dropNewDimension(click);
        break;
    case 251:
    case 252:
        dropDuctPartEdge(click);
        break;
    case 253:
        dropEngraving(click);
        break;
    default:
        if (editorState().toolMode >= 227 && editorState().toolMode <= 246)
            dropDimensionHandle(click);
        break;
    }
}
