// What is selected on the open page and how a tool ends: clearing the selection, the select
// tool's click and window selection, the pickers of the popup and the double click, and the
// end of a tool or drag that puts back whatever it hid.
#pragma once

#include <QPoint>
#include <optional>

// Clears the selection of the page's own graphic entries and texts and of every picture; does
// not redraw.
void clear_selection();
// Selects entry flags `selekt`: toggled when toggleKey (Shift) is held, else set.
void select_or_toggle(bool& selekt, bool toggleKey);

// The last test of the select tool's click chain at renderState()'s click point (screen
// pixels): graphic entries, then texts, then pictures; the first hit is selected (a locked part
// selects its anchor). When nothing is hit the selection window starts (toolMode -102).
void select_at_click(bool toggleKey);
// Selects every object wholly inside the window (hitTestX1..X2, hitTestY1..Y2): a window
// dragged to the right.
void select_window_inside(bool toggleKey);
// Selects every object that touches the window: a window dragged to the left, whose first
// corner (hitTestX1) is its right side.
void select_window_touching(bool toggleKey);

// Sets `Aktiv` of the nine texts of layout symbol entry i that exist.
void set_layoutSymbol_texts_aktiv(int i, bool value);

// The point the properties dialog of graphic entry i shows its edit marker at, by kind; none
// for kinds it has no point for. halfAxes receives what the dialog shows as second point for
// ellipses (the half axes) and wedges (the extent).
std::optional<QPoint> get_graphicObject_refPoint(int i, std::optional<QPoint>* secondPoint = nullptr);

// The pickers of the right-click popup and the double click at the click point: the first
// active, free graphic element or picture hit is selected. The index, or -1.
int pick_graphicObject_at_click();
int pick_bitmapObject_at_click();

// Encoded references of the hit test of placed objects: a graphic part is its e_gfx index (1 up),
// a picture kPictureReferenceBase plus its e_bmp index, a text minus its e_txt index.
inline constexpr int kPictureReferenceBase = 2000000000;
// The hit test of placed objects at the click point: the first locked display entry, owned text
// or owned picture under it, as an encoded reference; none when nothing is hit or no project is
// open. Selects nothing.
std::optional<int> find_object_at_click(bool rightClick);
// The e_gfx index of the placed object that owns what `reference` names.
int owner_of_object_reference(int reference);
