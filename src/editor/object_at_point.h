// The object at a page point: the test that keeps a placement off a point that is taken.
#pragma once

// The object of the open page at world point (x, y) that a new object of `kind` would collide
// with, skipping store row exceptRow: 0 when the point is free, above 0 an object of the same
// family, below 0 another kind of object.
int find_object_at_point(int x, int y, int kind, int exceptRow = 0);
