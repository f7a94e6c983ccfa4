// Active pageSummary rows for tests and benchmarks: a page of a type under its designation
// references, list pages with their row count and rows per sheet.
#pragma once

#include "model/record_families_pages.h"

struct TestPage {
    int inst = 0;
    int loc = 0;
    int func = 0;
    int number = 1;
    int type = 1;
    int rows = 0; // lista_Antal
    int perSheet = 0; // lista_Max
};

// Appends the page as an active row and returns the row.
inline int addTestPage(const TestPage& t)
{
    pageSummary p;
    p.aktiv = true;
    p.inst_Ref = t.inst;
    p.loc_Ref = t.loc;
    p.func_Ref = t.func;
    p.sidnummer = t.number;
    p.typ = t.type;
    p.lista_Antal = t.rows;
    p.lista_Max = t.perSheet;
    return add_pageSummary(p);
}
