// The page view: the part of the open page the drawing surface shows, the zoom factor derived
// from it, the zoom and scroll commands, and the coordinate origin of the status bar.
#pragma once

#include <QPoint>

// A rectangle of the page in world units; leftX -1 means "no rectangle".
struct ViewRect {
    int leftX = -1;
    int topY = 0;
    int rightX = 0;
    int bottomY = 0;
};

// The view's own state. The view rectangle, the zoom factor, the visible edges, whether the view
// is set up and zoomed, and the coordinate origin are in renderState(), where the transforms and
// the redraw read them.
struct PageViewState {
    // The view before the last zoom, for zoom_last; leftX -1 when none.
    ViewRect rememberedView;
    // The world point under the cursor as last reported; (-1, -1) when none.
    QPoint cursorWorld { -1, -1 };
};

// The program's one page view.
PageViewState& pageView();

// The part of the world the view may show: the page; in the symbol editor the object area
// widened, in whole grid steps, to everything the open object draws, so that no element of it
// lies out of sight or out of reach of the pointer.
ViewRect view_limits();

// Prepares the view for an opened page of type `pageType` (64 and 65: a library object in the
// symbol editor): shows the whole of view_limits(), forgets the remembered view, sets
// pageActive and rescales.
void setup_page_view(int pageType);
// Computes zoomFactor and the visible edges from the view and the surface size.
void rescale_view();
// The drawing surface has a new size in pixels: resizes its back buffer, rescales and, with a
// view set up, redraws.
void resize_page_view(int width, int height);
// Copies the view into rememberedView.
void remember_view();
// The part of the page the view shows, and showing a part again (kept on the page) with a redraw:
// a page opened again after a change of settings stays where the user looked.
ViewRect shown_view();
void show_view(const ViewRect& view);

// The view commands. Each ends with a rescale, a redraw and the pause of mouse moves.
// The whole of view_limits().
void zoom_e();
// A tenth off each side, about the centre.
void zoom_in();
// A tenth added to each side, kept within view_limits().
void zoom_out();
// Swaps the view and the remembered view.
void zoom_last();
// Zooms in one wheel notch about surface pixel (px, py): the world point under it stays there.
void zoom_in_at_mouse(int px, int py);

// A scroll bar's range in grid steps as QScrollBar takes it: positions 0..maximum, a page of
// pageStep, the view's edge at position. Disabled when the whole page shows on that axis.
struct ScrollBarRange {
    bool enabled = false;
    int maximum = 0;
    int pageStep = 1;
    int position = 0;
};
ScrollBarRange horizontal_scroll_range();
ScrollBarRange vertical_scroll_range();
// Scrolls the view to a scroll bar position in grid steps, clamped to the page; false when the
// view did not move.
bool scroll_view_x(int position);
bool scroll_view_y(int position);

// Sets the coordinate origin at the grid point under surface pixel (px, py); false when the
// pixel is off the surface (the caller then lets the user pick the point instead).
bool set_coordOrigin_at_pixel(int px, int py);
// The origin from which the status bar measures the cursor, world units; (0, 0) is none.
QPoint coord_origin();
// Moves the coordinate origin back to (0, 0).
void mnu_origoReset();

// The mouse moved to surface pixel (px, py): notes the grid point under it and refreshes the
// status bar when that point changed. Returns the point; (-1, -1) without a valid zoom.
QPoint track_cursor(int px, int py);
