// The three points of a display object set at once, for the objects the analysis lays.
#pragma once

#include "model/open_page.h"

#include <QPoint>

inline void set_object_points(objektRecord& g, QPoint p1, QPoint p2, QPoint p3)
{
    g.x1 = p1.x();
    g.y1 = p1.y();
    g.x2 = p2.x();
    g.y2 = p2.y();
    g.x3 = p3.x();
    g.y3 = p3.y();
}
