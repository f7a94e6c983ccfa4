// Grip points by kind (as tables of point selectors), the grip point lists, the keyboard jump
// and Ctrl snap over them, and the grip tests of the select tool.
#include "editor/grips.h"

#include "editor/editor_services.h"
#include "editor/move_selection.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/hit_test.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/selection_marks.h"
#include "render/transforms.h"

#include <cstdlib>
#include <initializer_list>

namespace
{

// A point of an entry named by where it comes from. W and H are the entry's extents, the
// ellipse corners are its bounding box around the centre (x1, y1).
enum class Pt { P1, P2, P3, X2Y1, X1Y2, EllipseTL, EllipseBL, EllipseBR, EllipseTR, WedgeMirror };

// The extents are absolute, so the ellipse corners keep their names whichever way the second point
// lies from the centre.
QPoint pointOf(const objektRecord& e, Pt p)
{
    const int w = std::abs(e.x2 - e.x1);
    const int h = std::abs(e.y2 - e.y1);
    switch (p) {
    case Pt::P1:
        return { e.x1, e.y1 };
    case Pt::P2:
        return { e.x2, e.y2 };
    case Pt::P3:
        return { e.x3, e.y3 };
    case Pt::X2Y1:
        return { e.x2, e.y1 };
    case Pt::X1Y2:
        return { e.x1, e.y2 };
    case Pt::EllipseTL:
        return { e.x1 - w, e.y1 - h };
    case Pt::EllipseBL:
        return { e.x1 - w, e.y1 + h };
    case Pt::EllipseBR:
        return { e.x1 + w, e.y1 + h };
    case Pt::EllipseTR:
        return { e.x1 + w, e.y1 - h };
    case Pt::WedgeMirror:
        // Mirrors the second point about the centre across the axis it lies closer to. With centre
        // (100, 100), the point (150, 110) has w = 50 and h = 10 and gives (150, 90), while (110,
        // 150) gives (90, 150).
        return w > h ? QPoint(e.x2, 2 * e.y1 - e.y2) : QPoint(2 * e.x1 - e.x2, e.y2);
    }
    return { e.x1, e.y1 };
}

// The points that the kinds whose grips are their own points collect.
struct CollectedRow {
    // The kind range includes both ends.
    int firstKind;
    int lastKind;
    std::initializer_list<Pt> points;
};
// These are the points offered to the keyboard jump and the snap, not the ones the mouse can grab,
// which kStretch lists: type 1 offers two corners here but can be grabbed at four. Kinds missing
// here are handled by the switch in collected_object_grips.
const CollectedRow kCollected[] = {
    { 1, 1, { Pt::P1, Pt::P2 } },
    { 2, 2, { Pt::P1, Pt::P2 } },
    { 3, 3, { Pt::P1, Pt::P2 } },
    { 5, 5, { Pt::P1, Pt::P2 } },
    { 7, 7, { Pt::P1, Pt::P2, Pt::WedgeMirror } },
    { 8, 8, { Pt::P1, Pt::P2 } },
    { 10, 10, { Pt::P1, Pt::X2Y1, Pt::X1Y2, Pt::P2 } },
    { 11, 11, { Pt::P1, Pt::P2 } },
    { 18, 18, { Pt::P1, Pt::P2, Pt::P3 } },
    { 32, 52, { Pt::P1 } },
    { 53, 54, { Pt::P1, Pt::P2 } },
    { 160, 163, { Pt::P1 } },
    { 200, 200, { Pt::P1 } },
    { 201, 201, { Pt::P1, Pt::P2 } },
};

// What taking a grip does: stretch the entry with its stretch tool, or move the selection.
enum class GripAction { Stretch, Move };

// One grip of the select tool's stretch table: the grabbed point, the point that stays, and
// whether a move first sets the move offset to the grabbed point.
struct StretchGrip {
    Pt grabbed;
    Pt fixed;
    GripAction action = GripAction::Stretch;
    bool setsMoveOffset = false;
};
struct StretchRow {
    int kind;
    std::initializer_list<StretchGrip> grips; // in the order they are tried
};
// The first grip that is hit wins, so the order matters: types 5, 7 and 18 list the point that
// moves the element last, and on an element so small that several points are hit, stretching goes
// before moving. The kind also becomes the tool mode, so a new row needs its kind among the tools
// cancel_tool restores, or a cancelled stretch leaves the entry hidden.
const StretchRow kStretch[] = {
    { 1, { { Pt::P1, Pt::P2 }, { Pt::X2Y1, Pt::X1Y2 }, { Pt::P2, Pt::P1 }, { Pt::X1Y2, Pt::X2Y1 } } },
    { 201, { { Pt::P1, Pt::P2 }, { Pt::X2Y1, Pt::X1Y2 }, { Pt::P2, Pt::P1 }, { Pt::X1Y2, Pt::X2Y1 } } },
    { 2, { { Pt::P1, Pt::P2 }, { Pt::P2, Pt::P1 } } },
    { 8, { { Pt::P1, Pt::P2 }, { Pt::P2, Pt::P1 } } },
    { 3,
        { { Pt::EllipseTL, Pt::P1 }, { Pt::EllipseBL, Pt::P1 }, { Pt::EllipseBR, Pt::P1 },
            { Pt::EllipseTR, Pt::P1 } } },
    { 5, { { Pt::P2, Pt::P1 }, { Pt::P1, Pt::P1, GripAction::Move, true } } },
    { 7, { { Pt::P2, Pt::P1 }, { Pt::WedgeMirror, Pt::P1 }, { Pt::P1, Pt::P1, GripAction::Move, false } } },
    { 18, { { Pt::P1, Pt::P3 }, { Pt::P2, Pt::P3 }, { Pt::P3, Pt::P3, GripAction::Move, true } } },
};

// A kind without a row gives nullptr and cannot be grabbed by its grips here; kind 10 has its own
// test in grab_blackBox_grip.
const StretchRow* stretchRow(int kind)
{
    for (const StretchRow& row : kStretch)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// Kinds that give grips although they are locked and belong to something. Most of them have one
// grip at (x1, y1); 205, 211, 217, 221 and 224 get theirs from the switch in
// collected_object_grips.
bool isPlacedAnchorKind(int typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || (typ >= 148 && typ <= 158) || typ == 164
        || typ == 200 || typ == 205 || typ == 211 || typ == 217 || typ == 221 || typ == 224 || typ == 253;
}

// Whether collect_gripPoints takes graphic entry e's grips.
bool collectsGrips(const objektRecord& e)
{
    if (!e.aktiv)
        return false;
    // An unlocked entry counts when it is free (refID 0), or whatever its refID when its kind is
    // 32 to 54.
    if (!e.lock)
        return e.refID == 0 || (e.typ >= 32 && e.typ <= 54);
    // A locked entry needs the opposite, a refID above 0, so a locked free element offers no
    // grips.
    return e.refID > 0 && (e.typ == 10 || isPlacedAnchorKind(e.typ));
}

// The live connection ends of a circuit page compete with the grip points.
template <class F> void forEachLiveConnectionEnd(F f)
{
    if (doc().pageSetting.nuSidaTyp != sidaTyp_circuit)
        return;
    const OpenPageState& p = doc().openPage;
    for (int k = 1; k < p.connEndNasta; ++k) {
        const connEndRecord& c = p.e_conn[k];
        // The range covers four consecutive character codes: x, y, z and the opening brace. Ends
        // with another direction, or without a logic row, are passed over.
        if (c.logicRef > 0 && c.direction >= u'x' && c.direction <= u'{')
            f(c.x, c.y);
    }
}

// Hides entry i and starts its stretch with the fixed and grabbed points.
void startStretch(int i, int tool, QPoint fixed, QPoint grabbed, QPoint dragPoint)
{
    // The order matters: the entry is hidden before the redraw so that the page is drawn without
    // it, and the cursor is moved last, when tool, start and drag point are set, because that move
    // draws the tool's preview. grabbedObject lets cancel_tool show the entry again.
    objektRecord& e = doc().openPage.e_gfx[i];
    EditorState& s = editorState();
    s.dragStart = fixed;
    s.dragPoint = dragPoint;
    e.aktiv = false;
    e.selekt = false;
    s.grabbedObject = i;
    redraw_screen();
    s.toolMode = tool;
    move_cursor_to_point(grabbed.x(), grabbed.y());
}

int grabObjectGrip(int i, int px, int py)
{
    objektRecord& e = doc().openPage.e_gfx[i];
    const StretchRow* row = stretchRow(e.typ);
    if (!row)
        return -1;
    for (const StretchGrip& g : row->grips) {
        const QPoint at = pointOf(e, g.grabbed);
        if (!hit_test_point(px, py, at.x(), at.y()))
            continue;
        EditorState& s = editorState();
        // A move grip leaves the entry to start_move_selection; none of the stretch state is set.
        if (g.action == GripAction::Move) {
            if (g.setsMoveOffset)
                s.moveOffset = at;
            s.grabbedObject = i;
            start_move_selection(i, false);
            return i;
        }
        if (e.typ == 18) {
            // While an arc end is dragged, dragStart holds the centre (the fixed point in the
            // table), so the end that stays is kept separately, with a flag telling which end was
            // taken. cancel_tool clears the flag.
            s.arcFirstEndGrabbed = g.grabbed == Pt::P1;
            s.arcFixedPoint = pointOf(e, g.grabbed == Pt::P1 ? Pt::P2 : Pt::P1);
        }
        // The ellipse's rubber band starts from the corner relative to the view.
        const RenderState& r = renderState();
        // With the view at (200, 100), a corner at (500, 300) gives the drag point (300, 200). The
        // cursor is still moved to the page point.
        const QPoint dragPoint = e.typ == 3 ? at - QPoint(r.viewLeftX, r.viewTopY) : at;
        startStretch(i, e.typ, pointOf(e, g.fixed), at, dragPoint);
        return i;
    }
    return -1;
}

// The corners of picture b in the order tried, each with the corner that stays.
std::vector<std::pair<QPoint, QPoint>> pictureCorners(const bmpRecord& b)
{
    // Width and height are those of the unturned picture, and (x1, y1) is the corner that turns
    // with it. At 90 and 270 the width runs along y: with (100, 500), W = 300, H = 200 and
    // rotation 90, the opposite corner is (300, 200). Another rotation value gives no corners, so
    // such a picture cannot be stretched.
    const int x = b.x1;
    const int y = b.y1;
    const int W = b.xVerkligSize;
    const int H = b.yVerkligSize;
    switch (b.rot) {
    case 0:
        return { { { x, y }, { x + W, y + H } }, { { x + W, y }, { x, y + H } },
            { { x + W, y + H }, { x, y } }, { { x, y + H }, { x + W, y } } };
    case 90:
        return { { { x, y }, { x + H, y - W } }, { { x, y - W }, { x + H, y } },
            { { x + H, y - W }, { x, y } }, { { x + H, y }, { x, y - W } } };
    case 180:
        return { { { x, y }, { x - W, y - H } }, { { x - W, y }, { x, y - H } },
            { { x - W, y - H }, { x, y } }, { { x, y - H }, { x - W, y } } };
    case 270:
        return { { { x, y }, { x - H, y + W } }, { { x, y + W }, { x - H, y } },
            { { x - H, y + W }, { x, y } }, { { x - H, y }, { x, y + W } } };
    default:
        return {};
    }
}

int grabPictureGrip(int px, int py)
{
    OpenPageState& p = doc().openPage;
    // Picture 0 is a valid index, so a return of 0 is a hit and callers must compare with -1 or
    // test for 0 and above.
    for (int i = 0; i < p.bmpNasta; ++i) {
        bmpRecord& b = p.e_bmp[i];
        if (!b.selekt || !b.aktiv || (b.typ != 11 && b.typ != 12))
            continue;
        for (const auto& [grabbed, fixed] : pictureCorners(b)) {
            if (!hit_test_point(px, py, grabbed.x(), grabbed.y()))
                continue;
            EditorState& s = editorState();
            s.dragStart = fixed;
            b.aktiv = false;
            b.selekt = false;
            s.grabbedObject = i;
            redraw_screen();
            // No drag point exists yet when the cursor move below draws the first preview.
            s.dragPoint.setX(-1);
            s.toolMode = 11;
            move_cursor_to_point(grabbed.x(), grabbed.y());
            return i;
        }
    }
    return -1;
}

// The nearest coordinate to `value` among the candidates fed to `offer`; the first wins ties.
struct NearestAxis {
    int value;
    // A separate flag, because 0 is a possible coordinate and cannot stand for an empty result.
    bool found = false;
    int best = 0;
    void offer(int c)
    {
        if (!found || std::abs(c - value) < std::abs(best - value)) {
            best = c;
            found = true;
        }
    }
};

} // namespace

void redraw_screen()
{
    ritaOm(outputMode_screen, false);
}

void installGripCollection()
{
    // The lists are filled at the end of a screen redraw, so they match the page as last drawn.
    // Until the first one they are empty, and nearest_grip_coordinates then uses connection ends
    // or the grid.
    install_screen_redraw_end(collect_gripPoints);
}

void add_gripPoint(int x, int y)
{
    // The two lists run in parallel: index k in both is one point, so they must grow and be
    // cleared together.
    editorState().gripX.push_back(x);
    editorState().gripY.push_back(y);
}

std::vector<QPoint> collected_object_grips(int i)
{
    const OpenPageState& p = doc().openPage;
    const objektRecord& e = p.e_gfx[i];
    // The table is asked first; a kind found in it never reaches the switch below.
    for (const CollectedRow& row : kCollected) {
        if (e.typ < row.firstKind || e.typ > row.lastKind)
            continue;
        std::vector<QPoint> points;
        for (Pt pt : row.points)
            points.push_back(pointOf(e, pt));
        return points;
    }
    switch (e.typ) {
    case 205: {
        // The outline rectangle is kept in the third entry after the outline.
        const objektRecord& r = p.e_gfx[i + 3];
        return { { r.x1, r.y1 }, { r.x2, r.y1 }, { r.x2, r.y2 }, { r.x1, r.y2 } };
    }
    case 211:
    case 217:
        return rail_duct_grip_points(i);
    case 221:
    case 224:
        return dimension_grip_points(i, false);
    default:
        // Remaining kinds have their insertion point as the one grip.
        return { { e.x1, e.y1 } };
    }
}

std::vector<QPoint> collected_bitmap_grips(int i)
{
    const std::vector<QPoint> corners = bitmap_grip_points(i);
    // Reading the front or back of an empty vector is undefined, so a picture without grip points
    // must leave here.
    if (corners.empty())
        return {};
    return { corners.front(), corners.back() };
}

void collect_gripPoints()
{
    EditorState& s = editorState();
    // Cleared first, since this runs again with later redraws and would otherwise keep the points
    // of moved or deleted entries.
    s.gripX.clear();
    s.gripY.clear();
    const OpenPageState& p = doc().openPage;
    for (int i = 1; i < p.objektNasta; ++i)
        if (collectsGrips(p.e_gfx[i]))
            for (const QPoint& g : collected_object_grips(i))
                add_gripPoint(g.x(), g.y());
    for (int i = 1; i < p.textNasta; ++i) {
        const textRecord& t = p.e_txt[i];
        // Texts that belong to an object, or are locked, offer no grip.
        if (t.Aktiv && !t.Lock && t.RefID == 0)
            add_gripPoint(t.X1, t.Y1);
    }
    for (int i = 1; i < p.bmpNasta; ++i) {
        const bmpRecord& b = p.e_bmp[i];
        // Type 12 pictures offer no point here, although grabPictureGrip lets them be stretched.
        if (b.aktiv && !b.lock && b.typ == 11 && b.refID == 0)
            for (const QPoint& g : collected_bitmap_grips(i))
                add_gripPoint(g.x(), g.y());
    }
}

QPoint nearest_grip_coordinates(int x, int y)
{
    const RenderState& r = renderState();
    // The point comes in relative to the view; the result is in page coordinates.
    x += r.viewLeftX;
    y += r.viewTopY;
    NearestAxis nx { x };
    NearestAxis ny { y };
    const EditorState& s = editorState();
    // x and y are matched separately, so the result can lie on two different grips. With grips
    // (100, 400) and (300, 200), the point (120, 210) gives (100, 200).
    for (size_t k = 0; k < s.gripX.size(); ++k) {
        nx.offer(s.gripX[k]);
        ny.offer(s.gripY[k]);
    }
    forEachLiveConnectionEnd([&](int cx, int cy) {
        nx.offer(cx);
        ny.offer(cy);
    });
    // The grid is used when there was no candidate at all, however far away the nearest one is.
    return { nx.found ? nx.best : snap_x_to_grid(x), ny.found ? ny.best : snap_y_to_grid(y) };
}

int next_gripPoint(int direction, int current)
{
    // Directions 10 and 12 go along y and the others along x; 10 and 13 go towards smaller
    // coordinates.
    const bool vertical = direction == 10 || direction == 12;
    const bool below = direction == 10 || direction == 13;
    int result = -1;
    auto offer = [&](int c) {
        // Keeps the closest coordinate strictly beyond the current one: with 100, 300 and 500 and
        // the cursor at 300, this is 100 or 500 by direction. As -1 stands for none, the smaller
        // directions take coordinates from 0 up.
        if (below ? (c < current && c > result) : (c > current && (c < result || result == -1)))
            result = c;
    };
    const EditorState& s = editorState();
    for (size_t k = 0; k < s.gripX.size(); ++k)
        offer(vertical ? s.gripY[k] : s.gripX[k]);
    forEachLiveConnectionEnd([&](int cx, int cy) { offer(vertical ? cy : cx); });
    // With nothing further in that direction the cursor stays where it is.
    return result == -1 ? current : result;
}

int grab_selection_grip(int px, int py)
{
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.selekt)
            continue;
        // A hidden entry cannot be grabbed, and its leftover selection is dropped in passing.
        if (!e.aktiv) {
            e.selekt = false;
            continue;
        }
        const int grabbed = grabObjectGrip(i, px, py);
        if (grabbed >= 0)
            return grabbed;
    }
    // Pictures are tried after the graphic entries, so a graphic grip at the same point wins. The
    // index returned is then one in the picture array, which tool mode 11 tells.
    if (p.bmpNasta > 0)
        return grabPictureGrip(px, py);
    return -1;
}

int grab_blackBox_grip(int px, int py)
{
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.selekt || !e.aktiv || e.typ != 10)
            continue;
        // The insertion corner (x1, y1) is no stretch grip: the anchor test moves the box there.
        const std::pair<Pt, Pt> corners[]
            = { { Pt::X2Y1, Pt::X1Y2 }, { Pt::P2, Pt::P1 }, { Pt::X1Y2, Pt::X2Y1 } };
        for (const auto& [grabbed, fixed] : corners) {
            const QPoint at = pointOf(e, grabbed);
            if (hit_test_point(px, py, at.x(), at.y())) {
                startStretch(i, 10, pointOf(e, fixed), at, at);
                return i;
            }
        }
        // The entry after the box holds text indexes in its coordinate fields, not positions; 0 or
        // less means no text. The two entries must therefore stay next to each other.
        const objektRecord& texts = p.e_gfx[i + 1];
        const int textIndex[] = { texts.x1, texts.y1, texts.x2, texts.y2 };
        for (int k = 0; k < 4; ++k) {
            const int t = textIndex[k];
            if (t <= 0 || !hit_test_point(px, py, p.e_txt[t].X1, p.e_txt[t].Y1))
                continue;
            EditorState& s = editorState();
            // The first three texts are dragged alone with tool 168; the fourth heads a chain
            // linked through FilID and is dragged whole with 169.
            s.toolMode = k < 3 ? 168 : 169;
            if (k == 3)
                // The chain ends at 0; the step bound stops a chain that loops.
                for (int c = p.e_txt[t].FilID, steps = 0; c > 0 && c < p.textNasta && steps < p.textNasta;
                     c = p.e_txt[c].FilID, ++steps) {
                    p.e_txt[c].Aktiv = false;
                    p.e_txt[c].Selekt = false;
                }
            s.grabbedObject = t;
            // The head is hidden here, the rest of its chain above. cancel_tool shows them again
            // by following the same links from grabbedObject.
            p.e_txt[t].Aktiv = false;
            p.e_txt[t].Selekt = false;
            s.dragPoint.setX(-1);
            // The start at -1 marks that no drag point was taken yet; cancel_tool restores tools
            // 168 and 169 in that state.
            s.dragStart.setX(-1);
            redraw_screen();
            move_cursor_to_point(p.e_txt[t].X1, p.e_txt[t].Y1);
            // This is a text index, unlike the graphic index returned for a corner; the tool mode
            // tells them apart.
            return t;
        }
    }
    return -1;
}
