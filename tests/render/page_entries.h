// Graphic entries of the open page for the render tests and benchmarks: an active entry of a
// kind with its points and line type.
#pragma once

#include "model/open_page.h"

inline objektRecord graphicEntry(
    int typ, int x1, int y1, int x2 = 0, int y2 = 0, int x3 = 0, int y3 = 0, int lineType = 0)
{
    objektRecord e;
    e.aktiv = true;
    e.typ = typ;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.x3 = x3;
    e.y3 = y3;
    e.lineType = lineType;
    return e;
}
