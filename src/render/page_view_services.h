// The page view's state and operations that the shell calls at start-up, on activation and
// at shut-down.
#pragma once

// make_sincos_tables, which the start-up calls with the page view's other services.
#include "render/transforms.h"
// ritaOm, which the shell calls to redraw the open page.
#include "render/page_redraw.h"
// The project tree, whose nodes the shell rebuilds, selects and deletes.
#include "render/project_tree.h"
// oppnaSida, which the shell calls to open a page.
#include "render/page_open.h"

#include <array>
#include <functional>

// A page or library object is open in the drawing area.
extern bool pageActive;
// World-to-device factors of the screen, the printer and the PDF output.
extern std::array<long double, 3> viewScale;

// Closes the page view: no page open.
void close_page_view();

// Starts the pause after which mouse moves on the drawing area are handled again (and one is
// replayed): runs what the drawing area installed; nothing before.
void start_timer_moveOK();
void install_timer_moveOK(std::function<void()> start);

// The point of a check finding that the next drawing of a page marks with the marker picture;
// x -1 for none. World units.
struct LogMarkerPoint {
    int x = -1;
    int y = 0;
};
extern LogMarkerPoint logMarkerPoint;

// Refreshes the status bar panels of the view; with `full` false the coordinate panels are
// cleared.
void update_statusBar(bool full);
// After a project or library opened or closed: the language panel shows the new document's, and
// no length of a tool of the document before stays in the last panel.
void update_statusBar_document();
