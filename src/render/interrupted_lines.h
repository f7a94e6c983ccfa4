// Horizontal and vertical lines interrupted by the open page's gap boxes (graphic entries of
// kind 201): a line is drawn as the stretches that no gap box covers.
#pragma once

class DeviceOutput;

// The object kind of a gap box.
inline constexpr int objektTyp_gapBox = 201;

// Where a horizontal line at height y that passes x leaves the run of gap boxes covering it;
// x when no box covers (x, y); -1 for x = -1. A box covers when x1 <= x < x2 and y1 < y < y2.
int find_box_run_end_x(int x, int y);
// The same for a vertical line at x.
int find_box_run_end_y(int y, int x);
// The smallest left edge of a gap box that a horizontal line at height y meets strictly
// between fromX and endX; endX when there is none.
int find_next_box_x(int endX, int y, int fromX);
// The same for a vertical line at x.
int find_next_box_y(int endY, int x, int fromY);

// A horizontal (vertical) line in world units, drawn as device lines of its uncovered
// stretches.
void draw_hline_around_boxes(DeviceOutput& out, int x1, int y, int x2);
void draw_vline_around_boxes(DeviceOutput& out, int x, int y1, int y2);
