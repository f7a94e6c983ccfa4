// Dragging the parts of a placed dimension: its ends, its main text, its end lines, its further
// arrows and their texts.
#include "layout/dimension_handles.h"

#include "editor/editor_services.h"
#include "editor/grips.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_geometry.h"
#include "model/dimension_edits.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "render/hit_test.h"

#include <algorithm>
#include <optional>

namespace
{

// Values for the editor's tool mode while a part is dragged. The horizontal and vertical variants
// of a mode differ by 10, such as 227 and 237 for an end; the two text modes serve both
// directions.
constexpr int kModeEndHorizontal = 227;
constexpr int kModeMainText = 228;
constexpr int kModeEndLineHorizontal = 229;
constexpr int kModeArrowHorizontal = 231;
constexpr int kModeArrowText = 232;
constexpr int kModeChainStartHorizontal = 235;
constexpr int kModeChainEndHorizontal = 236;
constexpr int kModeEndVertical = 237;
constexpr int kModeEndLineVertical = 239;
constexpr int kModeArrowVertical = 241;
constexpr int kModeChainStartVertical = 245;
constexpr int kModeChainEndVertical = 246;

// Number of further arrows, kept in y1 of the information entry. A negative value counts as none,
// so loops over the pairs are skipped.
int pairCount(int n)
{
    return std::max(doc().openPage.e_gfx[n + 6].y1, 0);
}

// The tips of the further arrows along the line, in pair order.
std::vector<qint32> arrowTips(int n, bool horizontal)
{
    const OpenPageState& open = doc().openPage;
    std::vector<qint32> tips;
    for (int k = 0; k < pairCount(n); ++k) {
        // Each pair is an arrow followed by its end line, hence the step of 2: with two arrows the
        // tips come from n+7 and n+9.
        const objektRecord& e = open.e_gfx[n + kDimensionFixedEntries + 2 * k];
        tips.push_back(horizontal ? e.x1 : e.y1);
    }
    return tips;
}

// Gives the bound for a dragged end: the start is held by the smallest tip, the end by the
// largest. A chain without separators is a single segment, so its opposite end becomes the bound:
// for one running from 100 to 500, smallest gives 500 and largest gives 100. Other looks without
// arrows give 0, which limit() turns into no bound.
qint32 extremeTip(int n, bool horizontal, bool smallest)
{
    const objektRecord& main = doc().openPage.e_gfx[n];
    const std::vector<qint32> tips = arrowTips(n, horizontal);
    if (tips.empty()) {
        if (doc().openPage.e_gfx[n + 6].x1 != dimensionLook_chain)
            return 0;
        return smallest ? main.x2 : (horizontal ? main.x1 : main.y1);
    }
    return smallest ? *std::min_element(tips.begin(), tips.end())
                    : *std::max_element(tips.begin(), tips.end());
}

// Turns the 0 that extremeTip gives for no arrows into an absent limit. The drag of a further
// arrow passes its two bounds to startDrag directly, so there 0 stays a real bound.
std::optional<int> limit(qint32 v)
{
    return v == 0 ? std::nullopt : std::optional<int>(v);
}

// Switches parts off instead of removing them, so the fixed offsets from the main entry stay
// valid. Callers do this before startDrag, whose redraw then shows the page without them.
void hideEntries(const std::vector<int>& entries)
{
    for (int i : entries)
        doc().openPage.e_gfx[i].aktiv = false;
}

// An index of 0 or below stands for no text and is passed over.
void hideText(int t)
{
    if (t > 0)
        doc().openPage.e_txt[t].Aktiv = false;
}

// Makes the parts of a drag follow the pointer: their moving coordinates along the line become
// relative to `moving`, and the texts are noted with the coordinate their distance is measured
// from.
struct PointerFollowers {
    bool horizontal = true;
    qint32 moving = 0;
    std::vector<DimensionDragEntry> entries {};
    std::vector<DimensionDragText> texts {};

    // Changes the page's own entry, so during the drag the flagged coordinates are offsets from
    // the grabbed point: with `moving` at 100, a line from 100 to 500 with only `first` set
    // becomes 0 to 500. A second call for the same entry would subtract twice.
    void entry(int i, bool first, bool second)
    {
        objektRecord& e = doc().openPage.e_gfx[i];
        if (first)
            (horizontal ? e.x1 : e.y1) -= moving;
        if (second)
            (horizontal ? e.x2 : e.y2) -= moving;
        entries.push_back({ i, first, second });
    }
    // `segment` is set for chain texts, measured from the neighbouring separator or end; otherwise
    // `from` is the dimension's own start or end.
    void text(int t, qint32 from, bool segment, bool automatic)
    {
        if (t > 0)
            texts.push_back({ t, from, segment, automatic });
    }
    // Must run after startDrag, which empties both lists.
    void install() const
    {
        EditorState& s = editorState();
        s.dimensionDragEntries = entries;
        s.dimensionDragTexts = texts;
    }
};

// k counts from 1, as the arrow texts do after the main text, while pil_Auto counts from 0. A k
// outside 1 to `pilar` gives false, which also keeps the index in range.
bool automaticText(int row, int k)
{
    const pageMattsattningTyp d = readDimension(row);
    return k >= 1 && k <= d.pilar && d.pil_Auto[size_t(k - 1)];
}

// Starts a drag: the mode, the drag points and limits, the grabbed entry; the main entry is no
// longer selected and the pointer goes to the moving point.
int startDrag(
    int n, int mode, QPoint from, QPoint moving, std::optional<int> low, std::optional<int> high, int grabbed)
{
    EditorState& s = editorState();
    s.toolMode = mode;
    s.dragStart = from;
    s.dragPoint = moving;
    s.dimensionDragMin = low;
    s.dimensionDragMax = high;
    // These plain integers cannot tell a missing limit from one at 0. The optionals above can, and
    // they are what the storing functions below pass on.
    s.dragLimitLow = low.value_or(0);
    s.dragLimitHigh = high.value_or(0);
    s.grabbedObject = grabbed;
    s.dimensionDragEntries.clear();
    s.dimensionDragTexts.clear();
    doc().openPage.e_gfx[n].selekt = false;
    DimensionTool& tool = s.dimensionTool;
    tool.lowerLimit = low.value_or(0);
    tool.upperLimit = high.value_or(0);
    redraw_screen();
    move_cursor_to_point(moving.x(), moving.y());
    return grabbed;
}

// The handles of the dimension whose main entry is n, in the order they are tested.
int hitDimension(int n, int px, int py)
{
    OpenPageState& open = doc().openPage;
    const objektRecord& main = open.e_gfx[n];
    const bool horizontal = main.typ == dimensionKind_horizontal;
    const int look = open.e_gfx[n + 6].x1;
    const bool chain = look == dimensionLook_chain;
    const int row = main.filID;
    // Copies, not references: the followers later shift the main entry's coordinates in place, and
    // the original positions are still needed then.
    const QPoint start(main.x1, main.y1);
    // x2 holds the end along the line in both directions, so a vertical dimension ends at (x1,
    // x2). That leaves y2 free for the index of the main text, with the arrow texts directly after
    // it.
    const QPoint end = horizontal ? QPoint(main.x2, main.y1) : QPoint(main.x1, main.x2);
    const int mainText = main.y2;
    const int pairs = pairCount(n);
    const auto along = [horizontal](const QPoint& p) { return horizontal ? p.x() : p.y(); };
    const auto firstArrowText = [&] { return mainText + 1; };
    // The ends.
    if (hit_test_point(px, py, start.x(), start.y())) {
        // Only the first segment of a chain changes, so the far arrowhead, the separators and the
        // other texts stay visible. The smallest separator tip is the upper limit.
        if (chain) {
            hideEntries({ n, n + 1, n + 3, n + 5 });
            hideText(firstArrowText());
            const qint32 high = extremeTip(n, horizontal, true);
            const int grabbed = startDrag(n, horizontal ? kModeChainStartHorizontal : kModeChainStartVertical,
                end, start, std::nullopt, limit(high), n);
            PointerFollowers f { horizontal, along(start) };
            f.entry(n, true, false);
            f.entry(n + 1, true, true);
            f.entry(n + 3, true, true);
            f.entry(n + 5, true, false);
            f.text(firstArrowText(), high, true, automaticText(row, 1));
            f.install();
            return grabbed;
        }
        // Other looks install no followers. The fixed parts and the texts are hidden, while the
        // further arrows stay on screen and the nearest one limits the drag.
        mattsattning_load_toolDefaults(row);
        hideEntries({ n, n + 1, n + 2, n + 3, n + 4, n + 5 });
        for (int t = mainText; t <= mainText + pairs; ++t)
            hideText(t);
        return startDrag(n, horizontal ? kModeEndHorizontal : kModeEndVertical, end, start, std::nullopt,
            limit(extremeTip(n, horizontal, true)), n);
    }
    if (hit_test_point(px, py, end.x(), end.y())) {
        if (chain) {
            // Mirror of the start: the largest tip is the lower limit. The last segment's text is
            // at mainText + pairs + 1, since two separators make three segments.
            hideEntries({ n, n + 2, n + 4, n + 5 });
            hideText(mainText + pairs + 1);
            const qint32 low = extremeTip(n, horizontal, false);
            const int grabbed = startDrag(n, horizontal ? kModeChainEndHorizontal : kModeChainEndVertical,
                start, end, limit(low), std::nullopt, n);
            // entry() does not suit the main entry here: on a vertical dimension it would shift
            // y2, the index of the main text.
            PointerFollowers f { horizontal, along(end) };
            // The main entry keeps its end in x2 whichever way it runs.
            open.e_gfx[n].x2 -= f.moving;
            f.entry(n + 2, true, true);
            f.entry(n + 4, true, true);
            f.entry(n + 5, false, true);
            f.text(mainText + pairs + 1, low, true, automaticText(row, pairs + 1));
            f.install();
            return grabbed;
        }
        mattsattning_load_toolDefaults(row);
        hideEntries({ n, n + 1, n + 2, n + 3, n + 4, n + 5 });
        for (int t = mainText; t <= mainText + pairs; ++t)
            hideText(t);
        return startDrag(n, horizontal ? kModeEndHorizontal : kModeEndVertical, start, end,
            limit(extremeTip(n, horizontal, false)), std::nullopt, n);
    }
    // The further arrows: each between its neighbours (a chain) or between the ends.
    const std::vector<qint32> tips = arrowTips(n, horizontal);
    for (int k = 0; k < pairs; ++k) {
        const int e = n + kDimensionFixedEntries + 2 * k;
        if (!hit_test_point(px, py, open.e_gfx[e].x1, open.e_gfx[e].y1))
            continue;
        // In a chain from 100 to 800 with separators at 300 and 500, the second one may move
        // between 300 and 800; with any other look it gets 100 to 800.
        qint32 low = along(start), high = along(end);
        if (chain) {
            low = k > 0 ? tips[size_t(k - 1)] : along(start);
            high = k + 1 < pairs ? tips[size_t(k + 1)] : along(end);
        }
        hideEntries({ e, e + 1 });
        hideText(mainText + 1 + k);
        // A separator borders two segments, so both their texts change: separator k = 0 lies
        // between the texts mainText + 1 and mainText + 2.
        if (chain)
            hideText(mainText + 2 + k);
        // Not a point: x carries the filID of the arrow's entry, which mattsattning_move_pil reads
        // back from dragStart to tell dimension_move_arrow which arrow moved.
        const QPoint from(open.e_gfx[e].filID, 0);
        const QPoint tip(open.e_gfx[e].x1, open.e_gfx[e].y1);
        const int grabbed
            = startDrag(n, horizontal ? kModeArrowHorizontal : kModeArrowVertical, from, tip, low, high, e);
        PointerFollowers f { horizontal, along(tip) };
        f.entry(e, true, true);
        f.entry(e + 1, true, true);
        if (chain) {
            f.text(mainText + 1 + k, low, true, automaticText(row, k + 1));
            f.text(mainText + 2 + k, high, true, automaticText(row, k + 2));
        } else {
            // Looks 2, 5 and 6 measure to the end, the others from the start.
            const bool toEnd = look == 2 || look == 5 || look == 6;
            f.text(mainText + 1 + k, toEnd ? along(end) : along(start), false, automaticText(row, k + 1));
        }
        f.install();
        return grabbed;
    }
    // The main text.
    const textRecord& text = open.e_txt[mainText];
    if (text.Aktiv && hit_test_point(px, py, text.X1, text.Y1)) {
        hideText(mainText);
        // A text has no opposite end that stays put, so dragStart gets (-1, -1), and there are no
        // limits.
        return startDrag(
            n, kModeMainText, QPoint(-1, -1), QPoint(text.X1, text.Y1), std::nullopt, std::nullopt, n);
    }
    // The ends of the end lines.
    for (int line : { n + 3, n + 4 }) {
        const objektRecord& l = open.e_gfx[line];
        const QPoint a(l.x1, l.y1), b(l.x2, l.y2);
        // Either end can be grabbed; the other one becomes dragStart and stays fixed.
        for (const auto& [hit, other] : { std::pair(a, b), std::pair(b, a) }) {
            if (!hit_test_point(px, py, hit.x(), hit.y()))
                continue;
            hideEntries({ line });
            return startDrag(n, horizontal ? kModeEndLineHorizontal : kModeEndLineVertical, other, hit,
                std::nullopt, std::nullopt, n);
        }
    }
    // The arrow texts (a chain's last segment text too).
    const int texts = chain ? pairs + 1 : pairs;
    for (int k = 1; k <= texts; ++k) {
        const textRecord& t = open.e_txt[mainText + k];
        if (!t.Aktiv || !hit_test_point(px, py, t.X1, t.Y1))
            continue;
        hideText(mainText + k);
        // The result is an index into the texts, not the graphic entries, so a caller must look at
        // the tool mode before using it. As with arrows, dragStart.x carries the FilID instead of
        // a coordinate.
        return startDrag(n, kModeArrowText, QPoint(t.FilID, 0), QPoint(t.X1, t.Y1), std::nullopt,
            std::nullopt, mainText + k);
    }
    return -1;
}

} // namespace

// This and the next three only fix the axis and the side for extremeTip. The direction of n is not
// checked, so the caller picks X or Y to match the main entry's kind.
qint32 mattsattning_minPilX(int n)
{
    return extremeTip(n, true, true);
}

qint32 mattsattning_minPilY(int n)
{
    return extremeTip(n, false, true);
}

qint32 mattsattning_maxPilX(int n)
{
    return extremeTip(n, true, false);
}

qint32 mattsattning_maxPilY(int n)
{
    return extremeTip(n, false, false);
}

int mattsattning_hit_handles(int px, int py, bool any)
{
    const OpenPageState& open = doc().openPage;
    for (int n = open.objektStart; n < open.objektNasta; ++n) {
        const objektRecord& e = open.e_gfx[n];
        // A main entry refers to itself through refID, while its parts refer back to it. A filID
        // below 1 means there is no stored row, which the drag needs to read the record.
        if (!e.aktiv || (e.typ != dimensionKind_horizontal && e.typ != dimensionKind_vertical) || e.refID != n
            || e.filID < 1 || (!any && !e.selekt))
            continue;
        // The first hit wins, so where handles of two dimensions overlap, the one with the lower
        // index is grabbed.
        const int hit = hitDimension(n, px, py);
        if (hit >= 0)
            return hit;
    }
    return -1;
}

// Relies on the drag state left by startDrag: the arrow's number in dragStart.x and the two
// limits. It must therefore run before another drag begins. Only the record is updated here, not
// the entries on the page.
void mattsattning_move_pil(int e, qint32 c)
{
    const EditorState& s = editorState();
    const int row = doc().openPage.e_gfx[doc().openPage.e_gfx[e].refID].filID;
    pageMattsattningTyp d = readDimension(row);
    dimension_move_arrow(d, s.dragStart.x(), c, s.dimensionDragMin, s.dimensionDragMax);
    writeDimension(row, d);
}

// Stores a manual position for text k, counted from 1, and switches off its automatic placement. A
// k outside 1 to `pilar` changes nothing.
void mattsattning_set_pil_textPosition(int row, qint32 x, qint32 y, int k)
{
    pageMattsattningTyp d = readDimension(row);
    if (k < 1 || k > d.pilar)
        return;
    d.pil_Auto[size_t(k - 1)] = false;
    d.pil_manTextPosX[size_t(k - 1)] = x;
    d.pil_manTextPosY[size_t(k - 1)] = y;
    writeDimension(row, d);
}

// Uses the limits of the drag in progress. A record without any `pilar` is left unwritten.
void mattsattning_store_dragged_end(int h, int row, qint32 v)
{
    const EditorState& s = editorState();
    pageMattsattningTyp d = readDimension(row);
    if (d.pilar < 1)
        return;
    dimension_drag_end(d, h, v, s.dimensionDragMin, s.dimensionDragMax);
    writeDimension(row, d);
}
