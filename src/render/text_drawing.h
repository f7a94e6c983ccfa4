// Text objects on the outputs: multi-line ("¤"), justified (codes 1-9) and turned (0, 90, 180,
// 270 degrees) texts drawn through a DeviceOutput, and the hit tests, which use the very same
// line boxes, so that a click finds what is drawn. Also the insertion-point marker and the
// text searches of the select tool and the double click.
#pragma once

#include <QRect>
#include <QString>
#include <utility>
#include <vector>

class DeviceOutput;
struct textRecord;

// The line-break marker of multi-line texts (U+00A4).
inline constexpr char16_t kTextLineBreak = u'\u00a4';

// The turn a text is drawn and tested with: a negative value is raised by one turn, 360 or more
// lowered by one; -1 when the result is not 0, 90, 180 or 270 (such a text is neither drawn
// nor hit, nor is one whose justification lies outside 1..9).
int textObjekt_rotation(int rotation);

// Draws the text with capital height `height` (world units) at world (x, y) on `out`, in the
// current output mode's device units.
void textObjekt(
    DeviceOutput& out, int x, int y, int height, int rotation, const QString& text, int justification);

// The device boxes of the text's non-empty lines: the capitals' ink of each line. Empty for an
// invalid turn or justification.
std::vector<QRect> textObjekt_line_boxes(
    int x, int y, int height, int rotation, const QString& text, int justification);

// The device box of every pixel the text draws: along each line its ink, across it the whole
// text cell, so that accents and descenders lie inside too. Null for an invalid text.
QRect textObjekt_drawn_box(int x, int y, int height, int rotation, const QString& text, int justification);

// The hit tests against renderState()'s click point or window (screen pixels): every line lies
// wholly inside the window; some line touches the window (dragged right to left); some line
// lies within 4 pixels of the click point. An invalid text passes none of them.
bool textObjekt_heltWindow(int x, int y, int height, int rotation, const QString& text, int justification);
bool textObjekt_partWindow(int x, int y, int height, int rotation, const QString& text, int justification);
bool textObjekt_klick(int x, int y, int height, int rotation, const QString& text, int justification);

// The world width of one line of text at capital height `height` as the current output draws
// it: the screen and the printer at their own pixel size, PDF and DXF at a fine fixed one.
int output_line_width(int height, const QString& line);

// Whether a line of the text (at its point, height, turn and justification) runs out of `box`
// (world units) on the side it runs towards, measured as the PDF output draws it, whatever the
// screen's zoom. False for an empty text, and for one whose point lies outside the box.
bool text_runs_out_of_box(const textRecord& text, const QRect& box);

// Texts of the open page by index. The height a text is drawn with: free texts of a layout
// page (kind 5) scale with the layout.
int textObjekt_height(int i);
// Text object i's shown text on the current output: field codes resolved, and each line of a
// list page's cell text cut short with "…" where it would run out of the box it is kept to
// (its cell of a table of pages, the sheet's frame of a row list).
QString page_textObjekt_shownText(int i);
// Draws text object i (its shown text) on the current output; an inactive entry or an empty
// text draws nothing.
void draw_page_textObjekt(DeviceOutput& out, int i);
// The line boxes of text object i's own text (what the hit tests measure).
std::vector<QRect> page_textObjekt_line_boxes(int i);
// The device box of every pixel text object i draws (its shown text, field codes resolved);
// null for an inactive entry or an empty text.
QRect page_textObjekt_drawn_box(int i);
// Text object i's own text lies within 4 pixels of the click point.
bool page_textObjekt_klick(int i);

// The insertion-point marker of a selected text: a 9 x 9 pixel square centred on it.
void draw_textObjekt_marker(DeviceOutput& out, int i);
// The selected, active text whose insertion point lies within 8 pixels of device point
// (px, py), or -1; selected entries that are no longer active lose their selection. The caller
// starts the move from the index.
int find_textObjekt_grip(int px, int py);
// Selects the first active, unlocked page text near the click point (renderState's hitTestX1,
// hitTestY1), with the owning connection point of a symbol editor's point name; redraws the
// page on a hit. The index, or -1.
int select_textObjekt_at_click();
// The active field text (kinds 12, 15, 920-923), page frame included, under the click point;
// -1 for none.
int find_fieldText_at_click();
