// World-to-device transforms of every output, the printer's turn, the grid snap of the cursor
// and the sine and cosine tables. World units are 1/10000 mm, x to the right, y downwards,
// origin at the page's top left corner; every conversion to an integer rounds halves to even.
#pragma once

#include <QPoint>
#include <array>

// Rounds to the nearest integer, halves to the even neighbour.
int round_half_even(long double v);

// A view-relative world value (world x minus viewLeftX, world y minus viewTopY) in device units
// of the output that renderState().outputMode names.
int world_to_device_x(long double x);
int world_to_device_y(long double y);
// A length, without offsets; the preview adds its 1 pixel to lengths too.
int world_to_device_length(long double l);
// The same without rounding.
long double world_to_device_length_f(long double l);
// A device length in world units: the inverse of world_to_device_length's scale.
long double device_to_world_length(int n);
// A world point in device units: the view's corner is subtracted first.
QPoint world_to_device_point(int x, int y);

// The turn of the printer outputs: when the page is printed turned (printRotation -90) each
// device point (x, y) of a printer output becomes (printSheetWidth - y, x). Other outputs and
// unturned printing leave the points alone.
void rotate_printer_points(int& x1, int& y1, int& x2, int& y2);

// A drawing-surface pixel to a world coordinate on the grid, at most the page width (height).
int mouse_x_to_world(int px);
int mouse_y_to_world(int py);
// A world coordinate to the grid, kept on the visible part of the page by at most one grid
// step of correction.
int snap_x_to_grid(int x);
int snap_y_to_grid(int y);

// Fills the sine and cosine tables of whole degrees from -360 to 360.
void make_sincos_tables();
// The tables of make_sincos_tables, index = degrees + 360.
extern std::array<double, 721> sinTable;
extern std::array<double, 721> cosTable;
