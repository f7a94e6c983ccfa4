// Turning points about an origin in world units, as symbols, previews and layout objects are
// turned: positive angles turn counter-clockwise as seen on the page (whose y axis points down).
#pragma once

// The angle of the page vector (dx, dy) in radians, counter-clockwise from the x axis as seen
// on the page, in [0, 2 pi); 0 for the zero vector.
long double vector_angle(long double dx, long double dy);
// Turns (x, y) about (originX, originY) by `angle` degrees; the result is rounded, halves to
// even.
void punkt1_rotation(int& x, int& y, int originX, int originY, double angle);
// Turns both points the same way.
void punkt2_rotation(int& x1, int& y1, int& x2, int& y2, int originX, int originY, double angle);
