// Storing the records of the 1.1.9 typed project files in today's columns. The project upgrade
// calls these one record at a time after emptying the store. Short strings are widened from
// Windows-1252; a single old text lands in translation slot 0 with slots 1 to 15 empty. Each
// add appends exactly one row to every column of its table, reports the change once and
// returns the new row.
#pragma once

#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "formats/v1_records.h"

#include <QDateTime>

int add_instSummary_from_v1(const designation_v1& record);
int add_locSummary_from_v1(const designation_v1& record);
int add_funcSummary_from_v1(const designation_v1& record);
int add_pageSummary_from_v1(const pageSummary_v1& record);
// Builds today's record and stores nothing; the upgrade stores it with add_pageSymbol_Memory.
pageSymbol_Memory convert_pageSymbol_from_v1(const pageSymbol_v1& record);
int add_pageGrafik_from_v1(const pageGrafik_v1& record);
int add_pageText_from_v1(const pageText_v1& record);
// Stored in the first row from 1 whose `aktiv` is not set, else appended; returns the row.
int add_crossRefSymbol_from_v1(const crossRefSymbol_v1& record);
// Writes row i; nothing when i is at or past the end.
void put_crossRefSymbol_from_v1(int i, const crossRefSymbol_v1& record);
int add_pageWire_from_v1(const pageWire_v1& record);
int add_pageWireSpec_from_v1(const pageWireSpec_v1& record);
int add_daraCable_from_v1(const daraCable_v1& record);
int add_pageKabelPart_from_v1(const pageKabelPart_v1& record);
int add_symbolGravyrTyp_v2_from_v1(const symbolGravyrTyp_v1& record);
int add_IOlistTyp_from_v1(const IOlistTyp_v1& record);
int add_pageMacroLayoutTyp_from_v1(const pageMacroLayoutTyp_v1& record);
int add_revRefSymbol_from_v1(const revRefSymbol_v1& record);

// The moment of an old date value (days since 30 December 1899, the fraction the time of
// day); the null QDateTime for a value that is not a number or lies outside the years 1 to 9999.
QDateTime dateTimeFromV1(double days);
