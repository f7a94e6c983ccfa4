// The grip squares of selected graphic objects and pictures: small squares around the points
// by which an object can be taken, drawn over the page by the redraw.
#pragma once

#include <QPoint>
#include <vector>

class DeviceOutput;

// Half the side of a grip square, screen pixels.
inline constexpr int kGripHalfSize = 4;

// The square outline around device point (x, y).
void draw_grip_square(DeviceOutput& out, int x, int y);
// The grip squares of e_gfx entry i by its kind.
void draw_object_grips(DeviceOutput& out, int i);
// The grips of DIN rail (211) or cable duct (217) body i: its start, the middle of its start
// side and the middle of its far side, by the turn its next entry holds; its start only for
// another turn.
std::vector<QPoint> rail_duct_grip_points(int i);
// The grips of dimension anchor i (221, 224): its start, its far end and every arrow point;
// `drawn` adds the ends of both end lines, the main text (not for a chain) and every arrow
// text, as the selected dimension shows them.
std::vector<QPoint> dimension_grip_points(int i, bool drawn);
// The four corners of e_bmp entry i that show grips, by its turn (a picture placed on the page
// is never turned); the first and the last are opposite corners. None for another turn or kind.
std::vector<QPoint> bitmap_grip_points(int i);
// The grip squares of e_bmp entry i: the four corners of a picture placed on the page, or of
// a picture of a placed object turned by its rotation.
void draw_bitmap_grips(DeviceOutput& out, int i);
