// The page view's state and operations that the shell calls at start-up, on activation and
// at shut-down.
#pragma once

#include <array>

// A page or library object is open in the drawing area.
extern bool pageActive;
// The open page was changed since it was opened.
extern bool pageModified;
// The page opened before the current one; below 1 for none.
extern int lastOpenedPageRef;
// A marker position of the page view; -1 for none.
extern int pageViewMarkerX;
// World-to-device factors of the screen, the printer and the PDF output.
extern std::array<long double, 3> viewScale;

// Redraws the open page; output mode 1 is the screen.
void ritaOm(int outputMode, int flag);
// Closes the page view: no page open.
void close_page_view();
// Fills the sine and cosine tables of whole degrees from -360 to 360.
void make_sincos_tables();
// Creates and frees the text-measuring bitmap.
void textout_initiate_FontBitmap();
void textout_free_FontBitmap();

// The tables of make_sincos_tables, index = degrees + 360.
extern std::array<double, 721> sinTable;
extern std::array<double, 721> cosTable;

// The point of a check finding that the next drawing of a page marks with the marker picture;
// x -1 for none. World units.
struct LogMarkerPoint {
    int x = -1;
    int y = 0;
};
extern LogMarkerPoint logMarkerPoint;

// Opens the page of `pageSummary` row `pageRow`, list sheet `listSheet` and list id `listId`,
// and draws it; with `logFindings` the page's check findings go to the check log.
void oppnaSida(int pageRow, int listSheet, int listId, bool logFindings = false);
// Refreshes the status bar panels of the view; with `full` false the coordinate panels are
// cleared.
void update_statusBar(bool full);
// With 0 rebuilds the whole project tree from the project's pages.
void add_page_node(int node);
