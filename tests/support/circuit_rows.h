// Store records of circuit pages for the analysis tests and benchmarks: logic rows, cross
// references, placed symbols, wire names and wire specifications, active and on a page.
#pragma once

#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"

// The header rows (row 0) of the tables the circuit analysis reads.
inline void addCircuitHeaderRows()
{
    add_pageConnection(pageConnection {});
    add_pageLogic(pageLogic {});
    add_pageSymbol_Memory(pageSymbol_Memory {});
    add_crossRefSymbol(crossRefSymbol {});
    add_pageWire(pageWire {});
    add_pageWireSpec(pageWireSpec {});
}

// Wires logic rows a and b to each other, as pairing would.
inline void connectLogicRows(int a, int b)
{
    pageLogic la = get_pageLogic(a);
    pageLogic lb = get_pageLogic(b);
    la.connectionRef = b;
    lb.connectionRef = a;
    put_pageLogic(a, la);
    put_pageLogic(b, lb);
}

inline pageLogic logicRecord(int owner, int typ, int group, int info = 0, const QString& text = QString())
{
    pageLogic l;
    l.aktiv = true;
    l.symbol_Ref = owner;
    l.typ = typ;
    l.group = group;
    l.info_RefID = info;
    l.text = text;
    return l;
}

inline pageConnection connectionRecord(int page, int kind, int x = 0, int y = 0, int logicStart = 0)
{
    pageConnection c;
    c.aktiv = true;
    c.page_Ref = page;
    c.typ = kind;
    c.x1 = x;
    c.y1 = y;
    c.logicStart = logicStart;
    return c;
}

inline crossRefSymbol crossRefRecord(int page)
{
    crossRefSymbol c;
    c.aktiv = true;
    c.page_Ref = page;
    return c;
}

inline pageSymbol_Memory symbolRecord(int page, int typ)
{
    pageSymbol_Memory s;
    s.aktiv = true;
    s.page_Ref = page;
    s.typ = typ;
    return s;
}

inline pageWire wireNameRecord(int page, int x, int y, const QString& number)
{
    pageWire w;
    w.aktiv = true;
    w.typ = 160;
    w.wireNameDef = 1;
    w.page_Ref = page;
    w.x1 = x;
    w.y1 = y;
    w.wireNumber = number;
    return w;
}

inline pageWireSpec wireSpecRecord(int page, int x, int y)
{
    pageWireSpec s;
    s.aktiv = true;
    s.typ = 162;
    s.page_Ref = page;
    s.x1 = x;
    s.y1 = y;
    return s;
}

// An element of a library symbol's graphics: kind, two points, block identifier and height.
inline symbolFil libraryElement(int typ, int x1, int y1, int x2, int y2, int ref = 0, int height = 20000)
{
    symbolFil e;
    e.typ = typ;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.ref_ID = ref;
    e.textH = height;
    return e;
}
