// The record arithmetic of dimension drags.
#include "model/dimension_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// Applies a drag to a dimension record in place. In this look pil_Pos holds segment lengths
// instead of the arrow coordinates that other looks store, so a moved separator must change both
// neighbouring segments.
constexpr int kChainLook = 7;

qint32 rounded(long double v)
{
    return qint32(std::nearbyint(v));
}

} // namespace

void dimension_move_arrow(
    pageMattsattningTyp& d, int k, qint32 c, std::optional<int> low, std::optional<int> high)
{
    const int min = low.value_or(0);
    const int max = high.value_or(0);
    // Limits 10 and 50 hold c within 11 to 49.
    c = c <= min ? min + 1 : (c >= max ? max - 1 : c);
    if (k < 1 || k > std::clamp(d.pilar, 0, kDimensionArrows))
        return;
    if (d.pilUtseende != kChainLook) {
        d.pil_Pos[size_t(k - 1)] = c;
        return;
    }
    if (k < 2)
        return;
    // Separator 25 between 10 and 50 gives segments of 15 and 25, which still add up to 40.
    d.pil_Pos[size_t(k - 2)] = c - min;
    d.pil_Pos[size_t(k - 1)] = max - c;
}

void dimension_drag_end(
    pageMattsattningTyp& d, int h, qint32 v, std::optional<int> low, std::optional<int> high)
{
    const int arrows = std::clamp(d.pilar, 0, kDimensionArrows);
    if (arrows < 1 || h < 1 || h > 4)
        return;
    const bool start = h == 1 || h == 2;
    if (start && high && v >= *high)
        v = *high - 1;
    if (!start && low && v <= *low)
        v = *low + 1;
    if (h == 1)
        d.x1 = v;
    else if (h == 2)
        d.y1 = v;
    else
        d.langd = v;
    // A start dragged to 60 with the next separator at 50 was held at 49, leaving a first segment
    // of 1.
    if (start)
        d.pil_Pos[0] = high.value_or(0) - v;
    else
        d.pil_Pos[size_t(arrows - 1)] = v - low.value_or(0);
}

void dimension_end_lines(pageMattsattningTyp& d, qint32 m, qint32 a, qint32 b, long double scale)
{
    if (scale == 0)
        scale = 1;
    // The order of a and b is irrelevant: m 100, ends 130 and 80 and scale 2 give 10 and 15.
    d.startEndlinje = rounded(std::abs(m - std::min(a, b)) / scale);
    d.stoppEndlinje = rounded(std::abs(m - std::max(a, b)) / scale);
}
