// The dimension builders: a dimension record becomes its main entry, arrowheads, end lines,
// line and texts on the open page.
#include "layout/dimension_geometry.h"

#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "render/dimension_preview.h"
#include "render/label_text.h"
#include "render/output_modes.h"
#include "render/transforms.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// Turns dimension records into entries and texts in the arrays of the open page.
// build_page_dimensions walks the record table and lets skapaMattsattning_Objekt append one group
// per dimension: skapaMattsattning adds the main entry, its fixed parts and the main text,
// skapaExtraPil the parts of a further arrow or segment. The group is then moved into a free gap
// if one is long enough. Parts and texts refer to the main entry by index, and the main entry to
// its text, so a move has to correct both. The builders overwrite the shared dimension tool and
// read their text offsets from it.
int scaled(long double v)
{
    return round_half_even(v * renderState().layoutScale);
}

// A sum equal to the capacity still fits. appendPart and appendText check nothing, so this has to
// come before them.
bool hasRoom(int entries, int texts)
{
    OpenPageState& open = doc().openPage;
    if (open.objektInserted + entries > decltype(open.e_gfx)::capacity
        || open.textInserted + texts > decltype(open.e_txt)::capacity) {
        report_open_page_full(open);
        return false;
    }
    return true;
}

// Appends a locked part of the dimension whose main entry is `parent`.
void appendPart(int parent, qint32 filID, qint32 typ, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    OpenPageState& open = doc().openPage;
    objektRecord e;
    e.aktiv = true;
    e.lock = true;
    e.refID = parent;
    e.filID = filID;
    e.typ = typ;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    open.e_gfx[open.objektInserted++] = e;
}

int appendText(const textRecord& t)
{
    OpenPageState& open = doc().openPage;
    open.e_txt[open.textInserted] = t;
    return open.textInserted++;
}

bool startArrowLook(int look)
{
    return look == 1 || look == 2 || look == 5 || look == dimensionLook_chain;
}

bool endArrowLook(int look)
{
    return look == 1 || look == 3 || look == 5 || look == dimensionLook_chain;
}

// Looks 2, 5 and 6 measure their further arrows to the end, the others from the start.
bool measuresToEnd(int look)
{
    return look == 2 || look == 5 || look == 6;
}

// An inactive entry that still has a type does not count as free, so freeing a slot means clearing
// both fields, as move_objekt_block does.
bool isFree(const objektRecord& e)
{
    return !e.aktiv && e.typ == 0;
}

bool isFree(const textRecord& t)
{
    return !t.Aktiv && t.typ == 0;
}

// Searches from index 1 up to but not including `nasta`, so entry 0 is never given out. With 3, 4
// and 6 free, a count of 2 is met at i = 4 and gives 3. The result is -1 when no run is long
// enough or the count is below 1.
template <class Array> int findFreeRun(const Array& entries, int nasta, int count)
{
    if (count < 1)
        return -1;
    int run = 0;
    for (int i = 1; i < nasta; ++i) {
        run = isFree(entries[i]) ? run + 1 : 0;
        if (run == count)
            return i - count + 1;
    }
    return -1;
}

} // namespace

// Works on the shared editor state, so each call discards the tool's current settings. The text
// offsets follow the layout scale at the time of the call; text height and end lines are set
// unscaled.
void mattsattning_reset_toolDefaults()
{
    DimensionTool& t = editorState().dimensionTool;
    t.arrowStyle = 1;
    t.arrowSize = 0;
    t.textSide = false;
    t.textAuto = true;
    t.textRotation = 90;
    t.textOffsetX = scaled(15000);
    t.textOffsetY = scaled(15000);
    t.textPosition = QPoint();
    t.textHeight = 25000;
    t.textJust = 8;
    t.endLineBefore = 20000;
    t.endLineAfter = 20000;
}

// Appends seven entries in a fixed order, the main entry first, and kDimensionFixedEntries has to
// cover them. Without room it appends nothing and returns false.
bool skapaMattsattning(const DimensionBuild& b, bool& visaEjMainText)
{
    visaEjMainText = false;
    if (!hasRoom(kDimensionFixedEntries, 1))
        return false;
    OpenPageState& open = doc().openPage;
    const bool horizontal = b.typ == dimensionKind_horizontal;
    const int look = b.pilUtseende;
    const int L1 = scaled(b.endLinje1);
    const int L2 = scaled(b.endLinje2);
    // Along the line: a, c the ends, `len` the arrowhead length; across: `w` its half width.
    const int a = horizontal ? b.x1 : b.y1;
    const int c = horizontal ? b.x2 : b.y2;
    const int m = horizontal ? b.y1 : b.x1; // the line's own coordinate
    const int len = horizontal ? b.pilX : b.pilY;
    const int P = std::abs(c - a);
    const bool inside = 3 * len < P;
    // The line stops at the base of heads that fit inside: look 1 from 0 to 100000 with len 20000
    // gives I = 20000 and H = 80000. At a span of three head lengths or less the heads go outside
    // and the line keeps its whole span.
    const int I = inside && (look == 1 || look == 2 || look == 5) ? a + len : a;
    const int H = inside && (look == 1 || look == 3 || look == 5) ? c - len : c;

    const QString value = millimetre_text(P);
    const bool along
        = horizontal ? (b.textRot == 0 || b.textRot == 180) : (b.textRot == 90 || b.textRot == 270);
    const long double extent = along ? label_text_width(value, b.textSize) : b.textSize;

    // The main text: along the line `ta`, across `tc`.
    const int offsetAcross = horizontal ? b.textMainPosY : b.textMainPosX;
    const int sideLine = b.textPosition ? m + offsetAcross : m - offsetAcross;
    int ta = 0, tc = 0, J = 0;
    // With I = 20000 and H = 80000, a text that takes up less than 60000 is centred at 50000; a
    // longer one goes outside the line.
    if (b.textMainAuto && b.pilar == 0) {
        J = rotation_to_direction(horizontal, b.textPosition, b.textRot);
        tc = sideLine;
        if (extent < std::abs(H - I)) {
            ta = I + round_half_even((H - I) / 2.0L);
        } else {
            // Beyond the end (horizontal) or above the start (vertical), shifted one column.
            const int lowRot = horizontal ? 0 : 90;
            const int highRot = horizontal ? 180 : 270;
            if (horizontal)
                ta = H + 2 * len;
            else
                ta = inside ? a - len : a - 2 * len;
            if (b.textRot == lowRot)
                J -= 1;
            else if (b.textRot == highRot)
                J += 1;
        }
    } else if (b.pilar >= 1 && look == dimensionLook_chain) {
        // The main text is made even though it is not to be shown: skapaExtraPil copies it for
        // each segment's text, including the coordinate across the line. The caller hides it
        // afterwards.
        visaEjMainText = true;
        ta = 0;
        tc = sideLine;
        J = rotation_to_direction(horizontal, b.textPosition, b.textRot);
    } else if (b.textMainAuto && b.pilar >= 1) {
        // The whole distance stands at the end that the arrows do not measure from. Its coordinate
        // across equals the textLine of skapaMattsattning_Objekt, so it is in one row with the
        // automatic arrow texts.
        ta = measuresToEnd(look) ? a : c;
        tc = b.textPosition ? m + offsetAcross + L2 : m - offsetAcross - L1;
        J = rotation_to_direction(horizontal, b.textPosition, b.textRot);
    } else {
        ta = horizontal ? b.textMainPosX : b.textMainPosY;
        tc = horizontal ? b.textMainPosY : b.textMainPosX;
        J = b.textMainJust;
    }

    auto point = [horizontal](int along, int across) {
        return horizontal ? QPoint(along, across) : QPoint(across, along);
    };
    const int n = open.objektInserted;
    objektRecord main;
    main.aktiv = true;
    main.lock = true;
    main.refID = n;
    main.filID = b.filID;
    main.typ = b.typ;
    main.x1 = b.x1;
    main.y1 = b.y1;
    main.x2 = c;
    // Not a coordinate but the index of the main text, taken before that text is appended.
    // build_page_dimensions corrects it when the text moves.
    main.y2 = open.textInserted;
    open.e_gfx[open.objektInserted++] = main;
    // Arrowheads: the tip at the end, the corner a length inwards (outwards when they do not
    // fit) and a half width to the larger side.
    const int step = inside ? len : -len;
    const int w = horizontal ? b.pilY : b.pilX;
    const QPoint startTip = point(a, m), startCorner = point(a + step, m + w);
    const QPoint endTip = point(c, m), endCorner = point(c - step, m + w);
    // An end without a head still gets its entry, with type 0, so the parts after it keep their
    // offsets from the main entry.
    appendPart(n, b.filID, startArrowLook(look) ? 7 : 0, startTip.x(), startTip.y(), startCorner.x(),
        startCorner.y());
    appendPart(n, b.filID, endArrowLook(look) ? 7 : 0, endTip.x(), endTip.y(), endCorner.x(), endCorner.y());
    const QPoint s1 = point(a, m - L1), s2 = point(a, m + L2), e1 = point(c, m - L1), e2 = point(c, m + L2);
    appendPart(n, b.filID, 2, s1.x(), s1.y(), s2.x(), s2.y());
    appendPart(n, b.filID, 2, e1.x(), e1.y(), e2.x(), e2.y());
    const QPoint l1 = point(I, m), l2 = point(H, m);
    appendPart(n, b.filID, 2, l1.x(), l1.y(), l2.x(), l2.y());
    // Holds data instead of coordinates: x1 is the look, y1 the number of further arrows. A chain
    // counts its inner boundaries, so 3 segments give 2.
    appendPart(n, b.filID, 0, look, look == dimensionLook_chain ? std::max(b.pilar - 1, 0) : b.pilar, 0, 0);

    if (b.filID > 0) {
        textRecord t;
        t.Aktiv = true;
        t.Lock = true;
        t.typ = kDimensionTextTyp;
        t.FilID = b.filID;
        t.RefID = n;
        t.Text[0] = value;
        const QPoint at = point(ta, tc);
        t.X1 = at.x();
        t.Y1 = at.y();
        t.Size = b.textSize;
        t.Rot = b.textRot;
        t.Just = J;
        appendText(t);
    }
    return true;
}

// Needs the main entry at `i_s`, whose text is the pattern for the new one's size, rotation and
// type. Returns the new text's index, or -1 when there is no room or `paste` is set; with `paste`
// the graphic parts have still been appended.
int skapaExtraPil(const ExtraArrowBuild& b)
{
    if (!hasRoom(2, 1))
        return -1;
    OpenPageState& open = doc().openPage;
    const bool horizontal = b.typ == dimensionKind_horizontal;
    const int look = b.pilUtseende;
    const int m = horizontal ? b.y1 : b.x1;
    auto point = [horizontal](int along, int across) {
        return horizontal ? QPoint(along, across) : QPoint(across, along);
    };
    const int len = horizontal ? b.pilX : b.pilY;
    const int w = horizontal ? b.pilY : b.pilX;
    // The parts and texts made here carry the number of their arrow or segment in filID, whereas
    // the fixed parts carry the dimension's filID.
    const int a = b.pilarHittade;
    const textRecord& mainText = open.e_txt[open.e_gfx[b.i_s].y2];

    textRecord t = mainText;
    t.Aktiv = true;
    t.Lock = true;
    t.Selekt = false;
    t.Move = false;
    t.RefID = b.i_s;
    if (look == dimensionLook_chain) {
        // The first segment, number 0, begins at the dimension's start, which the fixed parts
        // already draw, so only later ones add a boundary.
        if (a > 0) {
            const QPoint tip = point(b.pilInnan, m), corner = point(b.pilInnan - len, m - w);
            appendPart(b.i_s, a + 1, horizontal ? 9 : 4, tip.x(), tip.y(), corner.x(), corner.y());
            const QPoint e1 = point(b.pilInnan, m - b.endLinje1), e2 = point(b.pilInnan, m + b.endLinje2);
            appendPart(b.i_s, a + 1, 2, e1.x(), e1.y(), e2.x(), e2.y());
        }
        if (b.paste)
            return -1;
        t.Text[0] = millimetre_text(b.graphX1);
        t.FilID = a + 1;
        if (b.graphAktiv) {
            // A segment of 40000 that begins at 100000 gets its text at 120000; the coordinate
            // across comes from the copied main text.
            const int middle = b.pilInnan + b.graphX1 / 2;
            if (horizontal)
                t.X1 = middle;
            else
                t.Y1 = middle;
        } else {
            t.X1 = b.graphX2;
            t.Y1 = b.graphY2;
        }
        return appendText(t);
    }
    // Looks 1 to 6: an arrowhead at the arrow's position pointing to the end (1, 3) or to the
    // start (2, 5); looks 4 and 6 draw none.
    const int p = b.graphX1;
    const int cornerAlong = look == 2 || look == 5 ? p + len : p - len;
    const bool drawn = look == 1 || look == 2 || look == 3 || look == 5;
    const QPoint tip = point(p, m), corner = point(cornerAlong, m - w);
    appendPart(b.i_s, a, drawn ? 7 : 0, tip.x(), tip.y(), corner.x(), corner.y());
    const QPoint e1 = point(p, m - b.endLinje1), e2 = point(p, m + b.endLinje2);
    appendPart(b.i_s, a, 2, e1.x(), e1.y(), e2.x(), e2.y());
    if (b.paste)
        return -1;
    const int start = horizontal ? b.x1 : b.y1;
    const int end = horizontal ? b.x2 : b.y2;
    // From 0 to 100000 with the arrow at 30000, look 1 shows the distance 30000 and look 2 shows
    // 70000.
    t.Text[0] = millimetre_text(measuresToEnd(look) ? end - p : p - start);
    t.FilID = a;
    if (b.graphAktiv) {
        const QPoint at = point(p, b.textLine);
        t.X1 = at.x();
        t.Y1 = at.y();
        t.Just = rotation_to_direction(horizontal, b.textPosition, b.textRot);
    } else {
        t.X1 = b.graphX2;
        t.Y1 = b.graphY2;
        t.Just = b.textJustering;
    }
    return appendText(t);
}

// Works on a copy of the record and returns it with the positions that the build gave to automatic
// texts. `changed` tells the caller that the copy differs and has to be stored. With `filID` 0 or
// below no texts are made.
pageMattsattningTyp skapaMattsattning_Objekt(
    qint32 filID, const pageMattsattningTyp& record, bool skaleraText, bool& changed)
{
    // 1.
    changed = false;
    pageMattsattningTyp r = record;
    clamp_dimension_counts(r);
    mattsattning_reset_toolDefaults();
    const DimensionTool& tool = editorState().dimensionTool;
    const projectSetting_Memory& project = doc().projectSetting;
    // 2.
    const bool horizontal = r.typ == dimensionKind_horizontal;
    // A is the head's size along the line and B the one across it, for both directions: pilX and
    // pilY are swapped below for a vertical dimension, and the builders swap them back.
    const int A = scaled(project.pilStorlekX[size_t(r.pilStorlekIndex)]);
    const int B = scaled(project.pilStorlekY[size_t(r.pilStorlekIndex)]);
    DimensionBuild b;
    b.filID = filID;
    b.typ = r.typ;
    b.x1 = r.x1;
    b.y1 = r.y1;
    // 3.
    b.x2 = horizontal ? r.langd : r.x1;
    b.y2 = horizontal ? r.y1 : r.langd;
    b.pilUtseende = r.pilUtseende;
    b.pilX = horizontal ? A : B;
    b.pilY = horizontal ? B : A;
    // Passed unscaled, because skapaMattsattning scales them itself. skapaExtraPil does not, so
    // step 8 hands it scaled lengths.
    b.endLinje1 = r.startEndlinje;
    b.endLinje2 = r.stoppEndlinje;
    // 4.
    b.textSize = skaleraText ? scaled(r.mainTextHojd) : r.mainTextHojd;
    b.pilar = r.pilar;
    b.textMainAuto = r.mainTextAuto;
    b.textPosition = r.mainTextPosition;
    // 5.
    b.textMainPosX = r.mainTextAuto ? tool.textOffsetX : r.mainTextX;
    // These two fields carry offsets from the line for an automatic text, but coordinates for a
    // manual one.
    b.textMainPosY = r.mainTextAuto ? tool.textOffsetY : r.mainTextY;
    b.textMainJust = r.mainTextJustering;
    b.textRot = r.mainTextRot;
    // 6.
    OpenPageState& open = doc().openPage;
    const int n = open.objektInserted;
    bool hidden = false;
    if (!skapaMattsattning(b, hidden))
        return r;
    const int mainText = open.e_gfx[n].y2;
    // 7.
    if (r.mainTextAuto && filID > 0) {
        const textRecord& t = open.e_txt[mainText];
        if (t.X1 != r.mainTextX || t.Y1 != r.mainTextY) {
            r.mainTextX = t.X1;
            r.mainTextY = t.Y1;
            changed = true;
        }
    }
    // 8.
    if (r.pilar > 0) {
        mattsattning_reset_toolDefaults();
        const int L1 = scaled(r.startEndlinje);
        const int L2 = scaled(r.stoppEndlinje);
        const int m = horizontal ? r.y1 : r.x1;
        const int offset = horizontal ? tool.textOffsetY : tool.textOffsetX;
        ExtraArrowBuild e;
        e.typ = r.typ;
        e.pilUtseende = r.pilUtseende;
        e.pilX = b.pilX;
        e.pilY = b.pilY;
        e.endLinje1 = L1;
        e.endLinje2 = L2;
        e.x1 = b.x1;
        e.y1 = b.y1;
        e.x2 = b.x2;
        e.y2 = b.y2;
        e.i_s = n;
        e.textLine = r.mainTextPosition ? m + L2 + offset : m - L1 - offset;
        e.textRot = r.mainTextRot;
        e.textPosition = r.mainTextPosition;
        e.textJustering = r.mainTextJustering;
        e.paste = filID <= 0;
        int P = horizontal ? r.x1 : r.y1;
        for (int i = 1; i <= r.pilar; ++i) {
            const size_t k = size_t(i - 1);
            e.pilarHittade = r.pilUtseende == dimensionLook_chain ? i - 1 : i;
            e.pilInnan = P;
            e.graphX1 = r.pil_Pos[k];
            e.graphX2 = r.pil_manTextPosX[k];
            e.graphY2 = r.pil_manTextPosY[k];
            e.graphAktiv = r.pil_Auto[k];
            const int text = skapaExtraPil(e);
            // In a chain P runs on by the segment lengths: from 10000 with segments of 40000 and
            // 60000, the second begins at 50000. It advances after the call because pilInnan is
            // the start of the current segment.
            P = r.pilUtseende == dimensionLook_chain ? P + r.pil_Pos[k] : r.pil_Pos[k];
            if (text >= 0
                && (open.e_txt[text].X1 != r.pil_manTextPosX[k]
                    || open.e_txt[text].Y1 != r.pil_manTextPosY[k])) {
                r.pil_manTextPosX[k] = open.e_txt[text].X1;
                r.pil_manTextPosY[k] = open.e_txt[text].Y1;
                changed = true;
            }
        }
    }
    // 9.
    if (r.page_ref == -1) {
        r.page_ref = 0;
        changed = true;
    }
    // 10.
    if (hidden && filID > 0) {
        // Hiding has to follow step 8: the segment texts copy the main text and would otherwise
        // take over this size and position.
        textRecord& t = open.e_txt[mainText];
        t.Aktiv = false;
        t.Size = 10;
        t.Just = 8;
        t.X1 = 1000;
        t.Y1 = -100;
    }
    return r;
}

int find_free_objekt_run(int count)
{
    const OpenPageState& open = doc().openPage;
    return findFreeRun(open.e_gfx, open.objektNasta, count);
}

int find_free_text_run(int count)
{
    const OpenPageState& open = doc().openPage;
    return findFreeRun(open.e_txt, open.textNasta, count);
}

// Clears each old slot right after copying it, so `to` has to be lower than `from`; if they were
// equal, the entries would be lost. References to the moved entries are left to the caller.
bool move_objekt_block(int from, int to, int count)
{
    OpenPageState& open = doc().openPage;
    for (int k = 0; k < count; ++k) {
        open.e_gfx[to + k] = open.e_gfx[from + k];
        objektRecord& old = open.e_gfx[from + k];
        old.aktiv = false;
        old.refID = 0;
        old.typ = 0;
        old.filID = 0;
    }
    return true;
}

bool move_text_block(int from, int to, int count)
{
    OpenPageState& open = doc().openPage;
    for (int k = 0; k < count; ++k) {
        open.e_txt[to + k] = open.e_txt[from + k];
        textRecord& old = open.e_txt[from + k];
        old.Aktiv = false;
        old.typ = 0;
        old.RefID = 0;
    }
    return true;
}

// Each group is first built at the end of the arrays, since its size is read from the counters
// afterwards, and then moved into a gap if one fits. Room at the end is therefore needed even when
// a gap is free.
void build_page_dimensions(bool all)
{
    OpenPageState& open = doc().openPage;
    // 1.
    open.textInserted = open.textNasta;
    open.objektInserted = open.objektNasta;
    open.bmpInserted = open.bmpNasta;
    const int page = doc().pageSetting.ref_nuSida;
    const columnTable& table = doc().store.table(StoreFamily::pageMattsattningTyp);
    // 2.
    for (int row = 1; row < table.rowCount(); ++row) {
        pageMattsattningTyp record = get_pageMattsattningTyp(row);
        clamp_dimension_counts(record);
        if (!record.aktiv || (record.typ != dimensionKind_horizontal && record.typ != dimensionKind_vertical)
            || !(all || record.page_ref == page))
            continue;
        // 2.1 The room for the whole group is checked before anything of it is appended.
        open.textInserted = open.textNasta;
        open.objektInserted = open.objektNasta;
        // A further arrow takes two entries and one text, so 3 arrows need 6 entries beyond the
        // fixed ones and 4 texts in all. Lack of room ends the loop, and the later rows are not
        // built.
        if (!hasRoom(kDimensionFixedEntries + 2 * record.pilar, 1 + record.pilar))
            break;
        // 2.2
        bool changed = false;
        const pageMattsattningTyp built = skapaMattsattning_Objekt(row, record, true, changed);
        if (changed)
            put_pageMattsattningTyp(row, built);
        // 2.3
        const int n = open.objektNasta;
        const int d = open.objektInserted - open.objektNasta;
        const int t = open.textInserted - open.textNasta;
        // 2.4
        int i = open.textNasta;
        const int freeText = t >= 1 ? find_free_text_run(t) : -1;
        if (freeText >= 0) {
            move_text_block(open.textNasta, freeText, t);
            // Has to precede the move of the entries, which copies the main entry along with this
            // index. With 3 texts built at 40 and a gap at 12, y2 becomes 12 and textInserted
            // returns to 40.
            open.e_gfx[n].y2 = freeText;
            i = freeText;
            open.textInserted = open.textNasta;
        } else {
            open.textNasta = open.textInserted;
        }
        // 2.5
        const int freeObjekt = d >= 1 ? find_free_objekt_run(d) : -1;
        if (freeObjekt >= 0) {
            // The parts and texts were built with `n` as their reference, so after the move they
            // all get the new index. `i` finds the texts whether they moved or not.
            move_objekt_block(n, freeObjekt, d);
            for (int k = 0; k < d; ++k)
                open.e_gfx[freeObjekt + k].refID = freeObjekt;
            for (int k = 0; k < t; ++k)
                open.e_txt[i + k].RefID = freeObjekt;
            open.objektInserted = open.objektNasta;
        } else {
            open.objektNasta = open.objektInserted;
        }
    }
    // 3.
    open.textNasta = open.textInserted;
    open.objektNasta = open.objektInserted;
}
