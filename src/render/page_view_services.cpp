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

void oppnaSida(int flag1, int logCheck, int flag2, int list, int listID, int pageRow, int flag3)
{
    // Not built yet: the page's objects are not loaded, analysed or drawn until the page view
    // exists; only the open page's references are set.
    (void)flag1;
    (void)logCheck;
    (void)flag2;
    (void)flag3;
    if (get_pageSummary(pageRow).aktiv) {
        doc().pageSetting.ref_nuSida = pageRow;
        doc().pageSetting.ref_NuLista = list;
        doc().pageSetting.ref_NuListaID = listID;
    }
}

void start_timer_moveOK()
{
    // Not built yet: mouse moves on the drawing area are not paced until the drawing area handles
    // them.
}
