// Shapes in device units drawn through a DeviceOutput: circles, discs, ellipses and arcs as
// chords whose number follows the radius, the filled arrowhead, rectangle fills and hatches
// with a window left free, and the glyphs of connection graphics.
#pragma once

#include <QLine>
#include <QPoint>
#include <vector>

class DeviceOutput;

// Chord steps in whole degrees by the radius in device units (a negative radius steps 1).
int circle_step(int r);
int disc_step(int r);
int arc_step(int r);

void draw_circle(DeviceOutput& out, int cx, int cy, int r);
// A filled circle: outline chords plus vertical and horizontal chords across it.
void draw_disc(DeviceOutput& out, int cx, int cy, int r);
// 24 chords.
void draw_ellipse(DeviceOutput& out, int cx, int cy, int rx, int ry);
// From (x1, y1) to (x2, y2) about (cx, cy), the radius taken from the start point: with
// increasing angle (clockwise on the screen), or the other way; a full circle when the two
// points coincide.
void draw_arc(DeviceOutput& out, int x1, int y1, int x2, int y2, int cx, int cy, bool otherWay);
// The arrowhead with its tip at (xTip, yTip) and one corner at (xCorner, yCorner), the other
// corner mirrored about the axis through the tip. Outputs that fill receive every pixel of
// it; nothing when tip and corner lie on one vertical line.
void draw_filled_arrowhead(DeviceOutput& out, int xTip, int yTip, int xCorner, int yCorner);

// The pixels strictly inside the rectangle, row by row.
void fill_rect_interior(DeviceOutput& out, int x1, int y1, int x2, int y2);
// The same, leaving the columns gapLeft..gapRight free in rows gapTop..gapBottom.
void fill_rect_except(
    DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop, int gapRight, int gapBottom);
// Hatches inside the rectangle every spacing pixels, around a window left free; a spacing that
// does not advance fills the rectangle around the window instead.
void hatch_horizontal_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing);
void hatch_vertical_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing);
void hatch_rising_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing);
void hatch_falling_except(DeviceOutput& out, int x1, int y1, int x2, int y2, int gapLeft, int gapTop,
    int gapRight, int gapBottom, int spacing);

// The polyline A-B-C (and C-D for kinds 44 to 51) of connection graphic kinds 32 to 51 about
// (x, y) with half size s; other kinds give all points 0. Returns the number of points (0, 3
// or 4).
int get_connection_marker_lines(int kind, int x, int y, int s, QPoint& a, QPoint& b, QPoint& c, QPoint& d);

// The strokes that show connection graphic `kind` about (x, y) with half size s: the marker
// polyline of kinds 32 to 51, for kind 52 a cross with end ticks of half length s / 3; none for
// other kinds. The page and the pictures of the tools that place the graphics draw these.
std::vector<QLine> connection_graphic_strokes(int kind, int x, int y, int s);
