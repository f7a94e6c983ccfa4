// The record resets. Every record type's default construction is its empty record (the nine
// layout-object texts included, which start shown), so a reset assigns a fresh record.
#include "model/record_resets.h"

// Each function overwrites the caller's record in place with a value-initialised one, so every
// field returns to its member initialiser and strings and arrays left from earlier use are
// dropped. The functions share no state and can be called in any order. The store only changes
// when the caller puts the record afterwards, as `resetLogicRow` in store_row_helpers.cpp does
// with `put_pageLogic`.
void reset_instSummary(instSummary& record)
{
    record = {};
}

void reset_locSummary(locSummary& record)
{
    record = {};
}

void reset_funcSummary(funcSummary& record)
{
    record = {};
}

void reset_pageSummary(pageSummary& record)
{
    record = {};
}

void reset_pageSymbol_Memory(pageSymbol_Memory& record)
{
    record = {};
}

void reset_pageGrafik(pageGrafik& record)
{
    record = {};
}

void reset_pageText(pageText& record)
{
    record = {};
}

void reset_crossRefSymbol(crossRefSymbol& record)
{
    record = {};
}

void reset_pageWire(pageWire& record)
{
    record = {};
}

void reset_pageWireSpec(pageWireSpec& record)
{
    record = {};
}

void reset_pageLogic(pageLogic& record)
{
    record = {};
}

void reset_pageConnection(pageConnection& record)
{
    record = {};
}

void reset_daraCable(daraCable& record)
{
    record = {};
}

void reset_pageKabelPart(pageKabelPart& record)
{
    record = {};
}

void reset_symbolGravyrTyp_v2(symbolGravyrTyp_v2& record)
{
    record = {};
}

void reset_pageMattsattningTyp(pageMattsattningTyp& record)
{
    record = {};
}

void reset_IOlistTyp(IOlistTyp& record)
{
    record = {};
}

// `{}` runs the member initialisers, which is what leaves the nine texts shown; zeroing the fields
// by hand would hide them.
void reset_pageMacroLayoutTyp(pageMacroLayoutTyp& record)
{
    record = {};
}

void reset_pageKanal(pageKanal& record)
{
    record = {};
}

void reset_pageSkena(pageSkena& record)
{
    record = {};
}

void reset_pageGravyr(pageGravyr& record)
{
    record = {};
}

void reset_revRefSymbol(revRefSymbol& record)
{
    record = {};
}

void reset_copyRecord_Memory(copyRecord_Memory& record)
{
    record = {};
}
