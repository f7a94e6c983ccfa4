// The resets: each turns a record variable into the empty record of its family, the record
// every creator of a new object starts from. No store access, no change reported.
#pragma once

#include "model/copy_record.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

void reset_instSummary(instSummary& record);
void reset_locSummary(locSummary& record);
void reset_funcSummary(funcSummary& record);
void reset_pageSummary(pageSummary& record);
void reset_pageSymbol_Memory(pageSymbol_Memory& record);
void reset_pageGrafik(pageGrafik& record);
void reset_pageText(pageText& record);
void reset_crossRefSymbol(crossRefSymbol& record);
void reset_pageWire(pageWire& record);
void reset_pageWireSpec(pageWireSpec& record);
void reset_pageLogic(pageLogic& record);
void reset_pageConnection(pageConnection& record);
void reset_daraCable(daraCable& record);
void reset_pageKabelPart(pageKabelPart& record);
void reset_symbolGravyrTyp_v2(symbolGravyrTyp_v2& record);
void reset_pageMattsattningTyp(pageMattsattningTyp& record);
void reset_IOlistTyp(IOlistTyp& record);
// The nine texts of the empty layout object are shown (`visas` true); all else is empty.
void reset_pageMacroLayoutTyp(pageMacroLayoutTyp& record);
void reset_pageKanal(pageKanal& record);
void reset_pageSkena(pageSkena& record);
void reset_pageGravyr(pageGravyr& record);
void reset_revRefSymbol(revRefSymbol& record);
void reset_copyRecord_Memory(copyRecord_Memory& record);
