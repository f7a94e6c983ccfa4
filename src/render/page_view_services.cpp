// The page view's state as the shell sees it, with the least behaviour until the page view
// is built on it.
#include "render/page_view_services.h"

#include "model/e_global.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"

bool pageActive = false;
int pageViewMarkerX = -1;
std::array<long double, 3> viewScale { 0.0001L, 0.0001L, 0.0001L };

void ritaOm(int outputMode, int flag)
{
    // Not built yet: pages are not drawn until the page view exists; there is nothing to redraw on
    // any output.
    (void)outputMode;
    (void)flag;
}

void close_page_view()
{
    // Not built yet: the drawing surface, the page view's work lists and the tool state come with
    // the page view; only the open flag is cleared.
    pageActive = false;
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

void clear_bitmap_cache()
{
    // Not built yet: pictures on pages are not drawn, so no page bitmap is cached.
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
