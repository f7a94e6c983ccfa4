// Grip points of the open page's objects: the points each kind shows and collects, the list the
// keyboard jumps along and Ctrl-held mouse moves snap to, and the select tool's grip tests that
// start stretching a selected object or picture.
#pragma once

#include <QPoint>
#include <vector>

struct objektRecord;
struct bmpRecord;

// The screen redraw of the editor: ritaOm on the screen, which ends by rebuilding the grip
// points (installGripCollection), so that the list always describes the picture on the screen.
void redraw_screen();
// Makes every screen redraw without a placement preview (a page opened, reloaded or redrawn)
// end by collecting the grip points. Called at start-up.
void installGripCollection();

// Appends one point to the grip point lists.
void add_gripPoint(int x, int y);
// Empties the grip point lists and fills them from the open page: the collected grips of free
// elements, connection graphics of placed objects, black boxes and anchors of placed objects,
// the insertion points of free texts and the corners of free pictures.
void collect_gripPoints();

// The points that graphic entry i adds to the grip point lists, by its kind (some kinds read
// the entries after their anchor).
std::vector<QPoint> collected_object_grips(int i);
// The points that picture entry i adds: two opposite corners by its turn; none for a turn
// other than 0, 90, 180 or 270 or a kind other than 11 and 12.
std::vector<QPoint> collected_bitmap_grips(int i);

// The grip point nearest to the cursor, each axis on its own: (x, y) is relative to the view's
// left and top edge; the result is absolute. On a circuit page the live connection ends take
// part; an axis where nothing competes gets the grid-snapped coordinate.
QPoint nearest_grip_coordinates(int x, int y);
// The keyboard jump from `current` (the cursor's y for directions 10 up and 12 down, its x for
// 11 right and 13 left) to the nearest grip coordinate beyond it; `current` when none is.
int next_gripPoint(int direction, int current);

// Tries the grips of every selected graphic entry, then of every selected picture, against the
// click at device pixel (px, py): a stretch grip hides the object and starts its stretch tool,
// a move grip starts moving the selection. The index grabbed, or -1.
int grab_selection_grip(int px, int py);
// The corners and designation texts of selected black boxes: a corner starts tool 10, a text
// the text drag 168 (texts 1-3) or 169 (text 4 with its chain). The index grabbed, or -1.
int grab_blackBox_grip(int px, int py);
