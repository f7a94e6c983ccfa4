// Small builders of the display objects the analysis lays for library elements: the three
// points of a graphic object, and a picture of a library symbol.
#pragma once

#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/open_page.h"
#include "model/symbib_types.h"

#include <QPoint>

// The symbol graphics cache slot of variant `variant` of library symbol `bibID`, loaded into the
// next slot when it is not cached; 0 when it cannot be loaded.
inline int find_or_load_symbol(qint32 bibID, int variant)
{
    const int slot = symbolGraphicsCache_find(bibID, variant);
    return slot != 0 ? slot : symbolGraphicsCache_load(bibID, variant, 0);
}

inline void set_object_points(objektRecord& g, QPoint p1, QPoint p2, QPoint p3)
{
    g.x1 = p1.x();
    g.y1 = p1.y();
    g.x2 = p2.x();
    g.y2 = p2.y();
    g.x3 = p3.x();
    g.y3 = p3.y();
}

// Appends picture element `e` of library symbol `symbol` at `at` (its top left corner) owned by
// e_gfx entry `owner`; the picture's number is made absolute with the symbol's library.
inline int append_library_picture(const symbolFil& e, QPoint at, qint32 symbol, int owner)
{
    bmpRecord b;
    b.aktiv = true;
    b.lock = true;
    b.typ = 12;
    b.x1 = at.x() + e.x1;
    b.y1 = at.y() + e.y1;
    b.xSize = e.x2;
    b.ySize = e.y2;
    qint32 picture = e.ref_ID;
    bibID_add_library(bibID_get_library(symbol), picture);
    b.filID = picture;
    b.refID = owner;
    b.rot = e.textRot;
    return append_bmpRecord(b);
}
