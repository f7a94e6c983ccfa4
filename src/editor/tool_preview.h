// The mouse move over the drawing area: the snapped page point under the pointer, the
// coordinates and distance texts of the status bar, panning with the middle button, the
// pointer shape and the rubber-band preview of the current tool over the copy of the page.
#pragma once

#include <QPoint>
#include <QString>

class DeviceOutput;

// The pointer shapes of the drawing area.
enum class DrawingCursor { Draw, Reference, Hand };

// Surface pixel (px, py) to the page point the tools click at: grid-snapped, or with ctrlHeld
// each axis snapped to the nearest grip coordinate.
QPoint snapped_point_at_pixel(int px, int py, bool ctrlHeld);

// A mouse move to surface pixel (px, py): nothing while the view is not scaled, no page is
// active or a print run is going; otherwise sets the pointer pixel, pans while the middle
// button is held, and runs tavla_mouseMove_position on the snapped point. A non-empty distance
// text goes into status panel 5. Returns the distance text.
QString Tavla_mouseMove(int px, int py, bool ctrlHeld);

// The cursor point becomes the snapped point (x, y): coordinates shown, the rubber band of the
// selection window (pixels) or the current tool's preview drawn when the point changed.
// Returns the tool's distance text (empty when none or unchanged).
QString tavla_mouseMove_position(int x, int y);

// Draws the current tool's preview: the copy of the page put back on the surface, the
// cross-hair at the last shown point and the tool's shape. Never redraws the page.
void draw_tool_preview();

// The staged entries of a placement or paste (from the page's counts to the insertion counters),
// texts and picture frames with them, shifted by `at`, as the placement preview that follows the
// pointer draws them.
void draw_placement_preview(DeviceOutput& out, QPoint at);

// The distance text of the current tool (dX/dY, width, radius, length); empty for tools that
// show none or before their points are set.
QString get_tool_distance_text();
// While a dimension's further arrow or chain end is dragged: the texts that follow the pointer
// show the distance it measures now, and the automatic ones stand where the drop will put them.
void update_dimension_drag_texts();

// The pointer shape at surface pixel (px, py): the hand while panning, the reference pointer
// over a shown reference text, else the drawing pointer.
DrawingCursor drawing_cursor_at(int px, int py);

// Moves the view so that panStartPoint comes under the snapped point (x, y); left and top are
// never below 0 and the other edges move by the same amount. Redraws when the view moved.
void pan_view_to_point(int x, int y);

// The dimension arrow drag (tool modes 231 and 241) keeps the arrow strictly between its
// limits: `value` clamped to low + 1 .. high - 1; `current` when the limits leave no room.
int clamp_to_drag_limits(int value, int current, int low, int high);
