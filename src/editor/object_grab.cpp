// The anchor and end grabs of the select tool, by kind.
#include "editor/object_grab.h"

#include "editor/editor_services.h"
#include "editor/grips.h"
#include "editor/move_selection.h"
#include "editor/selection.h"
#include "editor/tool_preview.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/hit_test.h"

#include <array>
#include <cstdlib>

namespace
{

// Kinds 53, 54 and 205 are missing because the caller tests their anchors itself, and 248 because
// it is grabbed by its edges only. Kinds 200, 211 and 217 are listed here and still have further
// grab points when the anchor is missed.
bool grabbedAtAnchor(int typ)
{
    return typ == 10 || typ == 16 || (typ >= 32 && typ <= 52) || (typ >= 80 && typ <= 83)
        || (typ >= 90 && typ <= 93) || (typ >= 120 && typ <= 128) || (typ >= 140 && typ <= 145)
        || (typ >= 148 && typ <= 157) || (typ >= 160 && typ <= 164) || typ == 200 || typ == 211 || typ == 217
        || typ == 253;
}

bool near(int px, int py, QPoint p)
{
    return hit_test_point(px, py, p.x(), p.y());
}

// For kinds 16, 90 to 93 and 120 to 128 the entry's own first point is stored as the move offset
// before the move starts; for other kinds the offset is left as it was.
int startMove(int i, bool fromKeyboard)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    if (e.typ == 16 || (e.typ >= 90 && e.typ <= 93) || (e.typ >= 120 && e.typ <= 128))
        editorState().moveOffset = QPoint(e.x1, e.y1);
    start_move_selection(i, fromKeyboard);
    return i;
}

// Redraws without the hidden entries and puts the cursor on the grabbed point. A stretch
// (`rubberBand`) shows its tool's outline at once, before the pointer moves.
void beginDrag(int grabbed, int tool, QPoint fixed, QPoint at, bool rubberBand)
{
    EditorState& s = editorState();
    s.grabbedObject = grabbed;
    s.toolMode = tool;
    s.dragStart = fixed;
    redraw_screen();
    if (rubberBand)
        draw_tool_preview();
    move_cursor_to_point(at.x(), at.y());
}

// The consecutive kind-212 entries after `from` that entry i owns, made inactive; `each` is
// called for each of them too.
template <class F> void hideOwnedSegments(int i, int from, F each)
{
    OpenPageState& p = doc().openPage;
    // The run ends at the first entry that is not a 212 owned by i, so the owned segments must
    // follow each other without a gap.
    for (int k = from; k < p.objektNasta && p.e_gfx[k].typ == 212 && p.e_gfx[k].refID == i; ++k) {
        p.e_gfx[k].aktiv = false;
        each(p.e_gfx[k]);
    }
}

// Steps 5 and 6: the ends of a DIN rail or cable duct body turned by r.
int grabRailEnd(int i, int px, int py)
{
    OpenPageState& p = doc().openPage;
    objektRecord& e = p.e_gfx[i];
    const bool rail = e.typ == 211;
    // The turn is kept in the entry right after the body: in x2 for a rail, in filID for a duct.
    const int r = rail ? p.e_gfx[i + 1].x2 : p.e_gfx[i + 1].filID;
    const int w = std::abs(e.x2 - e.x1) / 2;
    const int h = std::abs(e.y2 - e.y1) / 2;
    QPoint start, far;
    // Both grab points lie halfway across the body, at its two ends. With turn 0, y1 = 100 and y2
    // = 140, h is 20 and both points get y = 120. With turn 180 the body reaches the other way
    // from y1, so y1 = 100 and y2 = 60 give y = 80. Turns 90 and 270 do the same with x and w.
    switch (r) {
    case 0:
        start = { e.x1, e.y1 + h };
        far = { e.x2, e.y1 + h };
        break;
    case 90:
        start = { e.x1 + w, e.y1 };
        far = { e.x1 + w, e.y2 };
        break;
    case 180:
        start = { e.x1, e.y1 - h };
        far = { e.x2, e.y1 - h };
        break;
    case 270:
        start = { e.x1 - w, e.y1 };
        far = { e.x1 - w, e.y2 };
        break;
    default:
        return -1;
    }
    // When both ends are within reach of the click, the start end wins.
    const bool atStart = near(px, py, start);
    if (!atStart && !near(px, py, far))
        return -1;
    const bool horizontal = r == 0 || r == 180;
    const int tool = rail ? (horizontal ? 214 : 215) : (horizontal ? 218 : 219);
    e.aktiv = false;
    // The segments of a rail begin at i + 2, since i + 1 is the entry that holds the turn.
    if (rail)
        hideOwnedSegments(i, i + 2, [](objektRecord&) {});
    editorState().dragPoint = QPoint(-1, -1);
    // The end that was not grabbed becomes the fixed point, and the cursor goes to the grabbed
    // one.
    beginDrag(i, tool, atStart ? far : start, atStart ? start : far, false);
    return i;
}

// Step 7: the upper or lower edge of a kind-248 entry and the segments it owns.
int grabEdge(int i, int px, int py)
{
    OpenPageState& p = doc().openPage;
    objektRecord& e = p.e_gfx[i];
    const int w = std::abs(e.x2 - e.x1) / 2;
    int tool = 0;
    if (near(px, py, { e.x1 + w, e.y1 }))
        tool = 251;
    else if (near(px, py, { e.x1 + w, e.y2 }))
        tool = 252;
    else
        return -1;
    const int edgeY = tool == 251 ? e.y1 : e.y2;
    e.aktiv = false;
    // Only the coordinate on the grabbed side changes. With the upper edge at 200, a segment whose
    // y1 is 230 gets y1 = 30, and its y2 stays.
    hideOwnedSegments(i, i + 1, [tool, edgeY](objektRecord& s) {
        // The segments are dragged relative to the grabbed edge.
        if (tool == 251)
            s.y1 -= edgeY;
        else
            s.y2 -= edgeY;
    });
    editorState().dragPoint.setX(-1);
    beginDrag(i, tool, { e.x1 + w, edgeY }, { e.x1 + w, edgeY }, false);
    // This must follow beginDrag, which sets the whole drag start; only x is replaced, and y keeps
    // the edge.
    editorState().dragStart.setX(1);
    return i;
}

// Steps 3 and 4: a layout symbol's outline corner or one of its texts.
int grabLayoutSymbol(int i, int px, int py)
{
    OpenPageState& p = doc().openPage;
    const objektRecord& e = p.e_gfx[i];
    if (e.typ == 205) {
        // The outline of a kind-205 symbol is the third entry after it, and that entry's index,
        // not i, is what a corner grab returns.
        const objektRecord& r = p.e_gfx[i + 3];
        // Each corner is paired with the one diagonally across, which stays fixed while the corner
        // is dragged.
        const std::pair<QPoint, QPoint> corners[]
            = { { { r.x2, r.y1 }, { r.x1, r.y2 } }, { { r.x2, r.y2 }, { r.x1, r.y1 } },
                  { { r.x1, r.y2 }, { r.x2, r.y1 } }, { { r.x1, r.y1 }, { r.x2, r.y2 } } };
        for (const auto& [corner, opposite] : corners) {
            if (!near(px, py, corner))
                continue;
            p.e_gfx[i].aktiv = false;
            p.e_gfx[i + 3].aktiv = false;
            set_layoutSymbol_texts_aktiv(i, false);
            editorState().dragPoint = corner;
            beginDrag(i + 3, 205, opposite, corner, true);
            return i + 3;
        }
    }
    // Reached for kind 200 directly and for kind 205 once no corner was hit. An index of 0 or
    // below and an empty text are skipped.
    for (int t : layoutSymbol_text_indexes(i)) {
        textRecord& txt = p.e_txt[t];
        if (t <= 0 || txt.Text[0].isEmpty() || !near(px, py, { txt.X1, txt.Y1 }))
            continue;
        // The position is copied first because the text's own coordinates are zeroed before the
        // drag begins.
        const QPoint old(txt.X1, txt.Y1);
        txt.Aktiv = false;
        txt.X1 = 0;
        txt.Y1 = 0;
        editorState().dragPoint.setX(-1);
        // The grabbed index refers to e_txt here, unlike the other grabs; tool 206 is what marks
        // the difference.
        beginDrag(t, 206, old, old, false);
        return t;
    }
    return -1;
}

} // namespace

// The first entry in page order with a grab point under the click decides. Within an entry the
// anchor is tested before the stretch points, so a click that reaches both moves the selection
// instead of stretching.
int grab_object_at_click(int px, int py, bool fromKeyboard)
{
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        const objektRecord& e = p.e_gfx[i];
        if (!e.aktiv || !(e.selekt || fromKeyboard))
            continue;
        const QPoint anchor(e.x1, e.y1);
        if (grabbedAtAnchor(e.typ) && near(px, py, anchor))
            return startMove(i, fromKeyboard);
        if (e.typ == 53 || e.typ == 54) {
            if (near(px, py, anchor))
                return startMove(i, fromKeyboard);
            if (near(px, py, { e.x2, e.y2 })) {
                p.e_gfx[i].aktiv = false;
                // The second end is the one dragged, while the anchor stays fixed; the entry's own
                // kind, 53 or 54, serves as the tool.
                editorState().dragPoint = QPoint(e.x2, e.y2);
                beginDrag(i, e.typ, anchor, { e.x2, e.y2 }, true);
                return i;
            }
            continue;
        }
        if (e.typ == 205 && near(px, py, anchor))
            return startMove(i, fromKeyboard);
        int grabbed = -1;
        if (e.typ == 200 || e.typ == 205)
            grabbed = grabLayoutSymbol(i, px, py);
        else if (e.typ == 211 || e.typ == 217)
            grabbed = grabRailEnd(i, px, py);
        else if (e.typ == 248)
            grabbed = grabEdge(i, px, py);
        // A result of -1 means this entry was missed at all its points, so the search goes on with
        // the next one.
        if (grabbed >= 0)
            return grabbed;
    }
    return -1;
}
