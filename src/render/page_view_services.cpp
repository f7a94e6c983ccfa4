// The page view's state as the shell sees it, with the least behaviour until the page view
// is built on it.
#include "render/page_view_services.h"

#include "model/e_global.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"

bool pageActive = false;
int pageViewMarkerX = -1;
std::array<long double, 3> viewScale { 0.0001L, 0.0001L, 0.0001L };

void close_page_view()
{
    // The view is no longer set up, so nothing redraws or rescales until the next page opens.
    RenderState& state = renderState();
    state.viewSetUp = false;
    state.zoomReady = false;
    pageView().rememberedView = ViewRect();
    drawingSurface().image().fill(Qt::white);
    drawingSurface().requestRepaint();
    pageActive = false;
    // Not built yet: the drawing editor's tool mode and selection; there is none to reset until
    // the editor's tools exist.
}

LogMarkerPoint logMarkerPoint;

void update_statusBar(bool full)
{
    // Not built yet: the status bar panels of the page view (grid, grid size, translation language,
    // coordinates) come with the page view.
    (void)full;
}

void start_timer_moveOK()
{
    // Not built yet: mouse moves on the drawing area are not paced until the drawing area handles
    // them.
}

void clear_projektMMTree()
{
    // Not built yet: the project tree's page nodes come with the project tree; there are no nodes
    // to remove.
}

void add_page_node(int row)
{
    // Not built yet: the project tree's page nodes come with the project tree; no node is added or
    // rebuilt.
    (void)row;
}

void select_page_node()
{
    // Not built yet: the project tree's page nodes come with the project tree; there is no
    // node to select until then.
}

void delete_page_node(int row)
{
    // Not built yet: the project tree's page nodes come with the project tree; there is no node to
    // delete.
    (void)row;
}
