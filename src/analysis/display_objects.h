// Small builders of the display objects the analysis lays for library elements: the three
// points of a graphic object, and a picture of a library symbol.
#pragma once

#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/open_page.h"
#include "model/project_document.h"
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

// Appends the display object of a placed object of `kind` at `at` that owns itself and names
// store row `row`, with the kind's own value `x2`; `move` flags an object that differs from its
// library symbol. The index appended, or -1.
inline int append_owning_object(qint32 kind, QPoint at, qint32 x2, int row, bool move = false)
{
    objektRecord g;
    g.aktiv = true;
    g.lock = true;
    g.move = move;
    g.typ = kind;
    g.x1 = at.x();
    g.y1 = at.y();
    g.x2 = x2;
    g.refID = doc().openPage.objektNasta;
    g.filID = row;
    return append_objektRecord(g);
}

// Appends graphic element `e` of a library symbol placed at `at`: its kind and three points,
// locked, owned by e_gfx entry `owner` and naming store row `row`. The index appended, or -1.
inline int append_library_graphic(const symbolFil& e, QPoint at, int owner, int row)
{
    objektRecord g;
    g.aktiv = true;
    g.lock = true;
    g.typ = e.typ;
    set_object_points(g, at + QPoint(e.x1, e.y1), at + QPoint(e.x2, e.y2), at + QPoint(e.x3, e.y3));
    g.refID = owner;
    g.filID = row;
    return append_objektRecord(g);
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
