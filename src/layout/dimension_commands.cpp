// The dimension tool and the record operations of dimension editing.
#include "layout/dimension_commands.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/object_serialisers.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "layout/dimension_geometry.h"
#include "model/dimension_edits.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_resets.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/transforms.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{

// Creates, changes and deletes the dimension records of the page, and carries what was done to
// their drawn objects back into them. Most edits read a record with readDimension, alter that copy
// and store it with writeDimension. The menu commands put such an edit inside an undo step and
// then rebuild what the page shows. Row 0 of the table is a header holding the last undo ID given
// out, so dimensions start at row 1. In a record langd is the coordinate of the far end, not a
// length; arrow positions are coordinates too, except in the chain look, where they are distances.
constexpr int kLayoutPage = 2;

// The layout scale as a divisor: a page without a scale counts as unscaled.
long double scaleDivisor()
{
    const long double s = renderState().layoutScale;
    return s == 0 ? 1 : s;
}

bool isDimension(const pageMattsattningTyp& d)
{
    return d.aktiv && (d.typ == dimensionKind_horizontal || d.typ == dimensionKind_vertical);
}

// Holds the moving end inside the drag limits: at or beyond the maximum it stops one unit
// before it, at or before the minimum one unit after it.
qint32 clampMovingEnd(qint32 v)
{
    const EditorState& s = editorState();
    if (s.dimensionDragMax && v >= *s.dimensionDragMax)
        v = *s.dimensionDragMax - 1;
    // This test runs on the value the maximum has already corrected, so the minimum has the last
    // word. A limit that is not set does not hold the end at all.
    if (s.dimensionDragMin && v <= *s.dimensionDragMin)
        v = *s.dimensionDragMin + 1;
    return v;
}

void recordWhole(int row, qint32 undoTyp)
{
    // Saves the record as it stands at the moment of the call, which is why a change needs one
    // call before it and one after it.
    copy_pageMattsattning(doc().pageSetting.undoFile, row, 0, 0, undoTyp);
}

} // namespace

pageMattsattningTyp readDimension(int row)
{
    // The arrow loops index their arrays by the record's own count, so the counts are clamped
    // here, before other code sees them.
    pageMattsattningTyp d = get_pageMattsattningTyp(row);
    clamp_dimension_counts(d);
    return d;
}

void writeDimension(int row, const pageMattsattningTyp& d)
{
    // Edits that go through here also mark the page as modified; a direct put_pageMattsattningTyp
    // does not.
    put_pageMattsattningTyp(row, d);
    doc().pageModified = true;
}

void reopenOrRefresh()
{
    // A layout page is opened again as a whole, while a library object only has its dimension
    // objects rebuilt. Other page types are left as they are.
    const int type = doc().pageSetting.nuSidaTyp;
    if (type == kLayoutPage) {
        oppnaSidaIgen(true);
        return;
    }
    if (type == sidaTyp_libraryObject)
        refresh_mattsattning_objects(true);
}

void refresh_mattsattning_objects(bool dropChildren)
{
    OpenPageState& open = doc().openPage;
    // 1: a dimension's entries are its anchor and the locked entries after it that name it;
    // its texts are those of the dimension kind that name it.
    for (int i = 0; dropChildren && i < open.objektNasta; ++i) {
        // An anchor is a locked dimension entry whose refID is its own index; its children carry
        // the anchor's index instead.
        const objektRecord& anchor = open.e_gfx[i];
        if (anchor.refID != i || !anchor.lock
            || (anchor.typ != dimensionKind_horizontal && anchor.typ != dimensionKind_vertical))
            continue;
        for (int t = 0; t < open.textNasta; ++t) {
            textRecord& text = open.e_txt[t];
            if (text.typ == kDimensionTextTyp && text.RefID == i)
                text = textRecord {};
        }
        // The children must follow their anchor without a gap: the run ends at the first entry
        // that is unlocked or names another anchor.
        for (int k = i + 1; k < open.objektNasta && open.e_gfx[k].lock && open.e_gfx[k].refID == i; ++k)
            open.e_gfx[k] = objektRecord {};
        open.e_gfx[i] = objektRecord {};
    }
    // 2.
    build_page_dimensions(dropChildren);
    // 3.
    EditorState& s = editorState();
    // The entries have just been rebuilt, so an index grabbed before may no longer mean the same
    // object. Tool and grab are therefore dropped before the redraw.
    s.toolMode = 0;
    s.grabbedObject = -1;
    open.objektStart = 0;
    open.textStart = 0;
    redraw_screen();
    symbib_set_changed(true);
}

void changeWithUndo(int row, bool reopen, const std::function<void()>& change)
{
    pageSetting_Memory& p = doc().pageSetting;
    // Without a step number of at least 1 the change is not made at all, so no edit goes through
    // that cannot be undone.
    p.loggNr = begin_undoStep();
    if (p.loggNr < 1)
        return;
    // Only this one row is saved before and after, so the change passed in must not touch other
    // records.
    recordWhole(row, undoTyp_changed);
    change();
    recordWhole(row, undoTyp_changed + kUndoAfterChange);
    commit_undoStep();
    if (reopen)
        reopenOrRefresh();
}

void menu_newDimension()
{
    cancel_tool();
    mattsattning_reset_toolDefaults();
    EditorState& s = editorState();
    // Limits left from an earlier drag would make clampMovingEnd hold back the end of the new
    // dimension.
    s.dimensionDragMin.reset();
    s.dimensionDragMax.reset();
    // The limits of the last handle drag do not hold for a new dimension.
    s.dimensionTool.lowerLimit = 0;
    s.dimensionTool.upperLimit = 0;
    s.dragLimitLow = 0;
    s.dragLimitHigh = 0;
    s.grabbedObject = -1;
    s.dragStart = QPoint(-1, -1);
    s.toolMode = 220;
}

void mattsattning_load_toolDefaults(int row)
{
    const pageMattsattningTyp d = readDimension(row);
    DimensionTool& t = editorState().dimensionTool;
    // The reset must come before the style fields are copied below, as those then replace the
    // defaults with the record's own values. Only a manually placed text hands its position to the
    // tool.
    if (d.mainTextAuto) {
        mattsattning_reset_toolDefaults();
        t.textAuto = true;
    } else {
        t.textJust = d.mainTextJustering;
        t.textOffsetX = d.mainTextX;
        t.textOffsetY = d.mainTextY;
        t.textPosition = QPoint(d.mainTextX, d.mainTextY);
        t.textAuto = false;
    }
    t.arrowStyle = d.pilUtseende;
    t.arrowSize = d.pilStorlekIndex;
    t.endLineBefore = d.startEndlinje;
    t.endLineAfter = d.stoppEndlinje;
    t.textRotation = d.mainTextRot;
    t.textSide = d.mainTextPosition;
    t.textHeight = d.mainTextHojd;
}

int next_free_pageMattsattning()
{
    // The search starts behind the header row. A result of 0 means that no row is free, and the
    // callers then append a new one.
    const int rows = doc().store.table(StoreFamily::pageMattsattningTyp).rowCount();
    for (int row = 1; row < rows; ++row)
        if (!get_pageMattsattningTyp(row).aktiv)
            return row;
    return 0;
}

int create_mattsattning_from_points(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    // 1.
    if (doc().store.table(StoreFamily::pageMattsattningTyp).rowCount() == 0)
        return 0;
    // 2.
    pageMattsattningTyp header = get_pageMattsattningTyp(0);
    // The new ID is one above the header's; the header itself is updated only after the dimension
    // is stored.
    const qint32 undoID = header.mattsattningUndoID + 1;
    const int free = next_free_pageMattsattning();
    // 3.
    const bool horizontal = std::abs(y2 - y1) < std::abs(x2 - x1);
    // 4.
    pageMattsattningTyp d;
    reset_pageMattsattningTyp(d);
    d.aktiv = true;
    d.page_ref = doc().pageSetting.ref_nuSida;
    // The longer extent decides: from (0, 0) to (50, 20) is horizontal. Equal extents, as from (0,
    // 0) to (20, 20), count as vertical.
    d.typ = horizontal ? dimensionKind_horizontal : dimensionKind_vertical;
    d.mattsattningUndoID = undoID;
    // 5.
    qint32 start = horizontal ? x1 : y1;
    // The first point is fixed and only the second is held inside the limits. The ends are then
    // put in rising order: points (80, 10) and (30, 12) without limits give x1 = 30, y1 = 10 and
    // langd = 80, the second point's y being dropped.
    qint32 end = clampMovingEnd(horizontal ? x2 : y2);
    if (start > end)
        std::swap(start, end);
    d.x1 = horizontal ? start : x1;
    d.y1 = horizontal ? y1 : start;
    d.langd = end;
    // 6.
    const DimensionTool& t = editorState().dimensionTool;
    d.pilUtseende = t.arrowStyle;
    d.pilStorlekIndex = std::clamp(t.arrowSize, 0, 9);
    d.mainTextPosition = t.textSide;
    d.mainTextAuto = t.textAuto;
    d.mainTextRot = t.textRotation;
    d.mainTextHojd = t.textHeight;
    d.mainTextJustering = t.textJust;
    d.startEndlinje = t.endLineBefore;
    d.stoppEndlinje = t.endLineAfter;
    // The tool's offsets are divided by the layout scale for the record: an offset of 10 at scale
    // 2 is stored as 5.
    d.mainTextX = round_half_even(t.textOffsetX / scaleDivisor());
    d.mainTextY = round_half_even(t.textOffsetY / scaleDivisor());
    d.pilar = 0;
    // 7.
    int row = free;
    if (row > 0)
        put_pageMattsattningTyp(row, d);
    else
        row = add_pageMattsattningTyp(d, true);
    // The header is read again after the dimension is stored, and only its undo ID is changed.
    header = get_pageMattsattningTyp(0);
    header.mattsattningUndoID = undoID;
    put_pageMattsattningTyp(0, header);
    return row;
}

int insert_pasted_mattsattning(pageMattsattningTyp dimension)
{
    if (doc().store.table(StoreFamily::pageMattsattningTyp).rowCount() == 0)
        return 0;
    // The copy keeps its look and coordinates, but gets an undo ID of its own and belongs to the
    // page now open.
    clamp_dimension_counts(dimension);
    pageMattsattningTyp header = get_pageMattsattningTyp(0);
    dimension.mattsattningUndoID = header.mattsattningUndoID + 1;
    dimension.aktiv = true;
    dimension.page_ref = doc().pageSetting.ref_nuSida;
    int row = next_free_pageMattsattning();
    if (row > 0)
        put_pageMattsattningTyp(row, dimension);
    else
        row = add_pageMattsattningTyp(dimension, true);
    header.mattsattningUndoID = dimension.mattsattningUndoID;
    put_pageMattsattningTyp(0, header);
    return row;
}

int mattsattning_add_pil(int row)
{
    pageMattsattningTyp d = readDimension(row);
    // Returning 0 means that no arrow was added, because the row holds no active dimension or its
    // arrow slots are full. Otherwise the result is the new number of arrows.
    if (!isDimension(d) || d.pilar >= kDimensionArrows)
        return 0;
    const bool chain = d.pilUtseende == dimensionLook_chain;
    const qint32 start = d.typ == dimensionKind_horizontal ? d.x1 : d.y1;
    const auto half = [](long double v) { return round_half_even(v / 2); };
    qint32 position = 0;
    // The first arrow goes in the middle. With ends at 100 and 300 a chain stores the distance
    // 100, the other looks the coordinate 200.
    if (d.pilar == 0) {
        // 1.
        position = chain ? half(d.langd - start) : start + half(d.langd - start);
    } else if (chain) {
        // 2.
        position = d.pil_Pos[size_t(d.pilar - 1)];
        // A new chain link repeats the last distance and pushes the far end out by as much: an end
        // at 300 and a last distance of 100 give an end at 400.
        d.langd += position;
    } else {
        // 3.
        const auto first = d.pil_Pos.begin();
        const auto last = first + d.pilar;
        // These looks measure from the far end, so the new arrow goes halfway between that end and
        // the arrow nearest to it: with the end at 300 and an arrow at 200 it lands at 250.
        if (d.pilUtseende == 2 || d.pilUtseende == 5 || d.pilUtseende == 6) {
            const qint32 nearest = *std::max_element(first, last);
            position = d.langd - half(d.langd - nearest);
        } else {
            // The remaining looks measure from the start: with the start at 100 and the lowest
            // arrow at 200 the new one lands at 150.
            const qint32 nearest = *std::min_element(first, last);
            position = start + half(nearest - start);
        }
    }
    // 4.
    const size_t k = size_t(d.pilar);
    ++d.pilar;
    d.pil_Auto[k] = true;
    d.pil_Pos[k] = position;
    d.pil_manTextPosX[k] = 0;
    d.pil_manTextPosY[k] = 0;
    writeDimension(row, d);
    return d.pilar;
}

void mattsattning_delete_pil(int row, int k)
{
    pageMattsattningTyp d = readDimension(row);
    if (!isDimension(d) || k < 1 || k > d.pilar)
        return;
    // Arrow numbers count from 1. The position is kept now because the shift below overwrites its
    // slot, and a chain still needs it to shorten the dimension.
    const qint32 removed = d.pil_Pos[size_t(k - 1)];
    const bool onlyOne = d.pilar == 1;
    for (int i = k; i < d.pilar; ++i) {
        const size_t to = size_t(i - 1), from = size_t(i);
        d.pil_Auto[to] = d.pil_Auto[from];
        d.pil_Pos[to] = d.pil_Pos[from];
        d.pil_manTextPosX[to] = d.pil_manTextPosX[from];
        d.pil_manTextPosY[to] = d.pil_manTextPosY[from];
    }
    // After the shift the last slot holds a leftover, so it is cleared before the count drops.
    const size_t last = size_t(d.pilar - 1);
    d.pil_Auto[last] = false;
    d.pil_Pos[last] = 0;
    d.pil_manTextPosX[last] = 0;
    d.pil_manTextPosY[last] = 0;
    --d.pilar;
    // Taking out a link of 100 brings a chain's end from 400 back to 300. The only arrow leaves
    // the end alone, just as adding the first one did not move it.
    if (d.pilUtseende == dimensionLook_chain && !onlyOne)
        d.langd -= removed;
    writeDimension(row, d);
}

qint32 mattsattning_get_pil_offset(bool horizontal, int row, int k)
{
    const pageMattsattningTyp d = readDimension(row);
    if (k < 1 || k > kDimensionArrows)
        return 0;
    const qint32 p = d.pil_Pos[size_t(k - 1)];
    // Gives the distance the arrow stands for. With ends at 100 and 300, an arrow at 250 is 50
    // from the far end in looks 2, 5 and 6, and 150 from the start in the default case; a chain
    // already stores a distance.
    switch (d.pilUtseende) {
    case 2:
    case 5:
    case 6:
        return d.langd - p;
    case dimensionLook_chain:
        return p;
    default:
        return p - (horizontal ? d.x1 : d.y1);
    }
}

bool mattsattning_get_pil_auto(int row, int k)
{
    // The range tests stand first, so a number outside the slots gives false before the array is
    // indexed.
    return k >= 1 && k <= kDimensionArrows && readDimension(row).pil_Auto[size_t(k - 1)];
}

bool mattsattning_set_all_auto(bool store, int row)
{
    pageMattsattningTyp d = readDimension(row);
    // The result tells whether the main text or an arrow was placed by hand. With store false only
    // the local copy changes, so the call serves as a mere question.
    bool manual = !d.mainTextAuto;
    d.mainTextAuto = true;
    for (int i = 0; i < d.pilar; ++i) {
        manual = manual || !d.pil_Auto[size_t(i)];
        d.pil_Auto[size_t(i)] = true;
    }
    if (store)
        writeDimension(row, d);
    return manual;
}

int mattsattning_set_from_ends(int n, qint32 ax, qint32 ay, qint32 bx, qint32 by)
{
    // The entry's filID is the row of its dimension record; below 1 there is none to store to, and
    // 0 is returned.
    const objektRecord& e = doc().openPage.e_gfx[n];
    if (e.filID < 1)
        return 0;
    pageMattsattningTyp d = readDimension(e.filID);
    const bool horizontal = d.typ == dimensionKind_horizontal;
    qint32 stays = horizontal ? ax : ay;
    // Only the second end is held inside the limits. If it has crossed the first, the two change
    // places, so the start stays at or below langd.
    qint32 moves = clampMovingEnd(horizontal ? bx : by);
    if (stays > moves)
        std::swap(stays, moves);
    if (horizontal) {
        d.x1 = stays;
        d.y1 = ay;
    } else {
        d.y1 = stays;
        d.x1 = ax;
    }
    d.langd = moves;
    writeDimension(e.filID, d);
    return e.filID;
}

void mattsattning_set_mainText_position(int n, qint32 x, qint32 y)
{
    const int row = doc().openPage.e_gfx[n].filID;
    if (row < 1)
        return;
    pageMattsattningTyp d = readDimension(row);
    d.mainTextX = x;
    d.mainTextY = y;
    // With the automatic placing off, the stored position counts as manual, and
    // store_moved_mattsattning moves it along with the dimension.
    d.mainTextAuto = false;
    writeDimension(row, d);
}

void mattsattning_store_endlinjer(int n, qint32 a, qint32 b)
{
    const objektRecord& e = doc().openPage.e_gfx[n];
    if (e.filID < 1)
        return;
    pageMattsattningTyp d = readDimension(e.filID);
    // The coordinate passed is the one across the dimension's direction: y for a horizontal one, x
    // for a vertical one.
    dimension_end_lines(d, d.typ == dimensionKind_horizontal ? e.y1 : e.x1, a, b, renderState().layoutScale);
    writeDimension(e.filID, d);
}

void store_moved_mattsattning(int n)
{
    const OpenPageState& open = doc().openPage;
    const objektRecord& e = open.e_gfx[n];
    if (e.filID < 1)
        return;
    pageMattsattningTyp d = readDimension(e.filID);
    // The shift is the difference between the drawn anchor and the stored record, so it must be
    // taken before the record's coordinates are replaced.
    const qint32 dx = e.x1 - d.x1;
    const qint32 dy = e.y1 - d.y1;
    const bool horizontal = d.typ == dimensionKind_horizontal;
    d.x1 = e.x1;
    d.y1 = e.y1;
    // The far end is a coordinate and has to move too: a horizontal dimension from 100 to 300
    // shifted by 20 runs from 120 to 320.
    d.langd += horizontal ? dx : dy;
    if (!d.mainTextAuto) {
        // The anchor's y2 serves as the index of its main text entry, not as a coordinate. The
        // text's place is its position on the page plus the drag offset.
        const textRecord& t = open.e_txt[e.y2];
        const QPoint offset = editorState().dragPoint;
        d.mainTextX = t.X1 + offset.x();
        d.mainTextY = t.Y1 + offset.y();
    }
    for (int i = 0; i < d.pilar; ++i) {
        const size_t k = size_t(i);
        // Chain positions are distances and stay true after a move; the others follow along the
        // dimension's direction.
        if (d.pilUtseende != dimensionLook_chain)
            d.pil_Pos[k] += horizontal ? dx : dy;
        // Manual arrow texts are free points, so they take the shift in both directions.
        if (!d.pil_Auto[k]) {
            d.pil_manTextPosX[k] += dx;
            d.pil_manTextPosY[k] += dy;
        }
    }
    writeDimension(e.filID, d);
}

void delete_mattsattning(int row)
{
    pageMattsattningTyp d;
    // The row is overwritten with a reset record instead of being removed, so the rows after it
    // keep their numbers.
    reset_pageMattsattningTyp(d);
    put_pageMattsattningTyp(row, d);
}

void pop5_7Click(int row)
{
    // The step begins before the record changes, so the change is always recorded.
    pageSetting_Memory& p = doc().pageSetting;
    p.loggNr = begin_undoStep();
    if (p.loggNr < 1)
        return;
    // When no arrow could be added there is nothing to undo, so the step just begun is thrown
    // away.
    if (mattsattning_add_pil(row) < 1) {
        discard_undoStep();
        return;
    }
    undo_save_mattsattning_value(row);
    commit_undoStep();
    reopenOrRefresh();
}

void pop5_8Click(int row)
{
    // Asks first without storing, so a dimension with nothing placed by hand leaves no empty undo
    // step.
    if (!mattsattning_set_all_auto(false, row))
        return;
    changeWithUndo(row, true, [row] { mattsattning_set_all_auto(true, row); });
}

void popup_Pil_BortClick(int row, int arrow)
{
    // Row 0 is the header and arrows count from 1, so lower numbers name nothing to delete and no
    // undo step is begun.
    if (row < 1 || arrow < 1)
        return;
    changeWithUndo(row, true, [row, arrow] { mattsattning_delete_pil(row, arrow); });
}
