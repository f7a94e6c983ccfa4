// The three-part element encoding of library dimensions: dimension element, main-text element,
// arrow elements.
#include "formats/library/symbib_dimension_elements.h"

#include <algorithm>

namespace
{

// With this look, pil_Pos holds segment lengths rather than coordinates, so both directions leave
// it unshifted when the dimension moves.
constexpr qint32 kChainLook = 7;

// The coordinate along the dimension's line is x for a horizontal one, y for a vertical one.
qint32 along(qint32 typ, qint32 dx, qint32 dy)
{
    // Any kind other than 221 counts as vertical here.
    return typ == 221 ? dx : dy;
}

} // namespace

// Element i must exist, since it is read before any check against `count`; only the elements after
// it may be missing.
bool library_dimension_record(const std::vector<symbolFil>& elements, int count, int i, qint32 dx, qint32 dy,
    pageMattsattningTyp& r, int& last)
{
    count = std::min(count, int(elements.size()));
    const symbolFil& e = elements[size_t(i)];
    // The arrow count comes from the file: never more than a dimension holds.
    const int arrows = std::clamp(e.textRot, 0, kDimensionArrows);
    // With i = 4 and three arrows the dimension takes elements 4 to 8, so `last` is 8; if `count`
    // is 7 it stops at 6.
    last = std::min(i + 1 + arrows, count - 1);
    r = pageMattsattningTyp {};
    r.aktiv = true;
    r.typ = e.typ;
    r.x1 = e.x1 + dx;
    r.y1 = e.y1 + dy;
    // langd moves with the origin because it is a coordinate along the line, not a distance.
    r.langd = e.x2 + along(e.typ, dx, dy);
    r.pilUtseende = e.y2;
    r.pilStorlekIndex = e.ref_ID;
    r.startEndlinje = e.textH;
    r.stoppEndlinje = e.textJust;
    // Without a text element the main-text fields keep the defaults set by the reset above.
    if (i + 1 < count) {
        const symbolFil& m = elements[size_t(i + 1)];
        r.mainTextPosition = m.ref_ID == 1;
        r.mainTextAuto = m.x1 == 1;
        r.mattsattningUndoID = m.y1;
        r.mainTextX = m.x2 + dx;
        r.mainTextY = m.y2 + dy;
        r.mainTextHojd = m.textH;
        r.mainTextJustering = m.textJust;
        r.mainTextRot = m.textRot;
    }
    // The difference is -1 when the dimension element is the last one, hence the lower bound of 0.
    const int present = std::clamp(count - (i + 2), 0, arrows);
    for (int k = 0; k < present; ++k) {
        const symbolFil& a = elements[size_t(i + 2 + k)];
        const size_t n = size_t(k);
        r.pil_Auto[n] = a.x1 == 1;
        // The arrow lies along the dimension; a chain keeps its segment's length.
        r.pil_Pos[n] = a.y1 + (r.pilUtseende == kChainLook ? 0 : along(e.typ, dx, dy));
        r.pil_manTextPosX[n] = a.x2 + dx;
        r.pil_manTextPosY[n] = a.y2 + dy;
    }
    r.pilar = present;
    clamp_dimension_counts(r);
    // Tests the arrow count the element announces, not `present`, so a cut-off dimension gives
    // false even though `r` is filled.
    return i + 1 + arrows < count;
}

void library_dimension_elements(
    const pageMattsattningTyp& r, qint32 ox, qint32 oy, std::vector<symbolFil>& out)
{
    const qint32 shift = along(r.typ, ox, oy);
    // The same clamped count goes into textRot and bounds the loop below; the reader finds the end
    // of the dimension from it.
    const qint32 arrows = std::clamp<qint32>(r.pilar, 0, kDimensionArrows);
    symbolFil d;
    d.typ = r.typ;
    d.x1 = r.x1 - ox;
    d.y1 = r.y1 - oy;
    // For kind 221 with langd 120 and ox 20 this stores 100, and reading with dx 20 gives 120
    // again.
    d.x2 = r.langd - shift;
    d.y2 = r.pilUtseende;
    d.ref_ID = r.pilStorlekIndex;
    d.textH = r.startEndlinje;
    d.textJust = r.stoppEndlinje;
    d.textRot = arrows;
    out.push_back(d);
    symbolFil text;
    text.ref_ID = r.mainTextPosition ? 1 : 0;
    text.x1 = r.mainTextAuto ? 1 : 0;
    text.y1 = r.mattsattningUndoID;
    text.x2 = r.mainTextX - ox;
    text.y2 = r.mainTextY - oy;
    text.textH = r.mainTextHojd;
    text.textJust = r.mainTextJustering;
    text.textRot = r.mainTextRot;
    out.push_back(text);
    for (qint32 a = 0; a < arrows; ++a) {
        const size_t n = size_t(a);
        symbolFil arrow;
        arrow.x1 = r.pil_Auto[n] ? 1 : 0;
        arrow.y1 = r.pil_Pos[n] - (r.pilUtseende == kChainLook ? 0 : shift);
        arrow.x2 = r.pil_manTextPosX[n] - ox;
        arrow.y2 = r.pil_manTextPosY[n] - oy;
        out.push_back(arrow);
    }
}
