// Lines with line types: patterned lines, rectangles, the dashed axis lines and the direction
// of a line. All coordinates are device units; everything is drawn through a DeviceOutput, so
// each output (screen, canvas, hit test, ...) receives the same calls.
#pragma once

#include "render/line_types.h"

class DeviceOutput;

// A line with line type code lineType (the lengths from tables): solid for code 0, for an
// unknown code and for a pattern that does not advance along the line; nothing when the
// pattern has a first dash but neither a positive gap nor a positive second dash.
void draw_patterned_line(DeviceOutput& out, int x1, int y1, int x2, int y2, int lineType,
    const LineTypeTables& tables = lineTypeTables());
// The four sides of a rectangle; patterned sides start at two opposite corners.
void draw_rect(DeviceOutput& out, int x1, int y1, int x2, int y2, int lineType,
    const LineTypeTables& tables = lineTypeTables());
// A horizontal or vertical line of dashes (dash pixels drawn, gap pixels left) from the first
// point towards the second; any other line draws nothing. Solid when dash or gap is not
// positive.
void draw_dashed_axis_line(
    DeviceOutput& out, int x1, int y1, int x2, int y2, bool startWithDash, int dash, int gap);
// A connection line from the first point towards the second along the axis of its direction
// (get_line_direction): a solid stub of `stub` pixels leaves the start point, and an obround of
// radius `radius` runs from the stub's end to the end point: a half circle closing each end
// and two dashed lines (short dash of the tables, starting with a gap) on either side of the
// axis. Nothing for a point.
void draw_obround_line(DeviceOutput& out, int x1, int y1, int x2, int y2, int stub, int radius,
    const LineTypeTables& tables = lineTypeTables());
// 1 towards smaller x, 2 towards larger x, 3 towards larger y, 4 towards smaller y (the larger
// difference decides; x on a tie), 0 for a point.
int get_line_direction(int x1, int y1, int x2, int y2);
