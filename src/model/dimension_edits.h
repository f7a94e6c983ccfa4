// The record arithmetic of dimension drags, shared by the store (layout objects) and the undo
// entry recorded before it (drawing editor): both must agree on the values after the drag.
#pragma once

#include "model/record_families_objects.h"

#include <optional>

// Further arrow k (1-based) moved to coordinate c, held one unit inside the limits (a chain's
// separator k lies between segments k - 1 and k, whose sum stays).
void dimension_move_arrow(
    pageMattsattningTyp& d, int k, qint32 c, std::optional<int> low, std::optional<int> high);
// A chain's end h (1 start x, 2 start y, 3 and 4 the end) dragged to v, held inside the limits
// as the pointer was; the first or last segment takes up the change.
void dimension_drag_end(
    pageMattsattningTyp& d, int h, qint32 v, std::optional<int> low, std::optional<int> high);
// The end line lengths from the two ends a, b of a dragged end line across the line at m.
void dimension_end_lines(pageMattsattningTyp& d, qint32 m, qint32 a, qint32 b, long double scale);
