// Display helpers of the circuit page checks: texts and pointer arrows appended to the open
// page for the objects the analysis draws or reports, the reference display, doubled
// connection points and the line type a black box or connection is drawn with.
#pragma once

#include <QString>
#include <vector>

// Appends a locked text object owned by the current owner (OpenPageState's currentOwner
// fields); an empty text adds nothing except for a reference text (kind 12), which is also
// registered for the reference display. The index appended, or -1.
int add_textObject(int kind, const QString& text, int x, int y, int height, int just, int rot);
// Registers text object i for the reference display while the computer setting showRef is on,
// with an empty box until the screen redraw computes it.
void add_refDisplay_item(int i);
// Computes the device box of every reference display item from its text as the screen draws it
// now: the box covers every pixel of the text, whatever its justification and turn. An item
// whose text is gone, inactive or empty gets an empty box. Run at the end of each screen redraw.
void refDisplay_update_rects();
// The text index of the first reference display item whose box holds device pixel (px, py),
// bounds included; -1 when none does.
int refDisplay_item_at(int px, int py);
// Appends a locked arrowhead pointing at (x, y) from the right, owned by e_gfx entry `owner`
// and store row `row`. The index appended, or -1.
int add_checkArrow(int x, int y, int owner, int row);
// The connection ends of the open page (e_conn indexes) that lie on a later end at exactly the
// same point, unless both are ends of wire objects or both ends of connection lines: each is
// reported once with code kDoubleConnectionLog by the caller's log.
std::vector<int> check_double_connections();
inline constexpr int kDoubleConnectionLog = 1101;
// The line type a black box or connection of line type n is drawn with: 0 becomes the
// project's default first; 1-10 stay when that line type has a name, else the default; 11 is
// solid (0); 12 stays; anything else is the default.
int get_lineType_index(int n);
