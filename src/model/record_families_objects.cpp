// Operations of the graphic, logic, cable, engraving, dimension, IO-list, layout and revision
// families.
#include "model/record_families_objects.h"

#include "model/record_access.h"

#include <algorithm>

// Gives each record family of the header a typed get, put and add by forwarding to the shared
// templates getRecord, putRecord and addRecord. The record type selects the family: a get names it
// explicitly because a return type cannot be deduced, while put and add take it from their
// argument. A get returns its record by value, so an edit reaches the store only when the whole
// record is put back at the same row. Dimensions differ: their add takes a modified flag, and
// clamp_dimension_counts bounds two of their fields in a record the caller holds.
pageGrafik get_pageGrafik(int i)
{
    return getRecord<pageGrafik>(i);
}
void put_pageGrafik(int i, const pageGrafik& record)
{
    putRecord(i, record);
}
int add_pageGrafik(const pageGrafik& record)
{
    return addRecord(record);
}

pageLogic get_pageLogic(int i)
{
    return getRecord<pageLogic>(i);
}
void put_pageLogic(int i, const pageLogic& record)
{
    putRecord(i, record);
}
int add_pageLogic(const pageLogic& record)
{
    return addRecord(record);
}

pageConnection get_pageConnection(int i)
{
    return getRecord<pageConnection>(i);
}
void put_pageConnection(int i, const pageConnection& record)
{
    putRecord(i, record);
}
int add_pageConnection(const pageConnection& record)
{
    return addRecord(record);
}

daraCable get_daraCable(int i)
{
    return getRecord<daraCable>(i);
}
void put_daraCable(int i, const daraCable& record)
{
    putRecord(i, record);
}
int add_daraCable(const daraCable& record)
{
    return addRecord(record);
}

pageKabelPart get_pageKabelPart(int i)
{
    return getRecord<pageKabelPart>(i);
}
void put_pageKabelPart(int i, const pageKabelPart& record)
{
    putRecord(i, record);
}
int add_pageKabelPart(const pageKabelPart& record)
{
    return addRecord(record);
}

symbolGravyrTyp_v2 get_symbolGravyrTyp_v2(int i)
{
    return getRecord<symbolGravyrTyp_v2>(i);
}
void put_symbolGravyrTyp_v2(int i, const symbolGravyrTyp_v2& record)
{
    putRecord(i, record);
}
int add_symbolGravyrTyp_v2(const symbolGravyrTyp_v2& record)
{
    return addRecord(record);
}

// Changes the caller's record in place and stores nothing; a put has to follow if the stored row
// is to change too.
void clamp_dimension_counts(pageMattsattningTyp& record)
{
    // The upper bound is the array size itself because `pilar` is a count: at 100, a loop running
    // below it ends at index 99. A stored 250 becomes 100 and -3 becomes 0.
    record.pilar = std::clamp(record.pilar, 0, kDimensionArrows);
    // This field is an index and not a count, so 9 is the highest value kept; 12 becomes 9.
    record.pilStorlekIndex = std::clamp(record.pilStorlekIndex, 0, 9);
}

pageMattsattningTyp get_pageMattsattningTyp(int i)
{
    // No clamp is applied here, so code that indexes by `pilar` or `pilStorlekIndex` calls
    // clamp_dimension_counts on the result first.
    return getRecord<pageMattsattningTyp>(i);
}
void put_pageMattsattningTyp(int i, const pageMattsattningTyp& record)
{
    putRecord(i, record);
}
int add_pageMattsattningTyp(const pageMattsattningTyp& record, bool markModified)
{
    // The flag is passed through as given; the other adds in this group hand addRecord the record
    // alone.
    return addRecord(record, markModified);
}

IOlistTyp get_IOlistTyp(int i)
{
    return getRecord<IOlistTyp>(i);
}
void put_IOlistTyp(int i, const IOlistTyp& record)
{
    putRecord(i, record);
}
int add_IOlistTyp(const IOlistTyp& record)
{
    return addRecord(record);
}

pageMacroLayoutTyp get_pageMacroLayoutTyp(int i)
{
    return getRecord<pageMacroLayoutTyp>(i);
}
void put_pageMacroLayoutTyp(int i, const pageMacroLayoutTyp& record)
{
    putRecord(i, record);
}
int add_pageMacroLayoutTyp(const pageMacroLayoutTyp& record)
{
    return addRecord(record);
}

pageKanal get_pageKanal(int i)
{
    return getRecord<pageKanal>(i);
}
void put_pageKanal(int i, const pageKanal& record)
{
    putRecord(i, record);
}
int add_pageKanal(const pageKanal& record)
{
    return addRecord(record);
}

pageSkena get_pageSkena(int i)
{
    return getRecord<pageSkena>(i);
}
void put_pageSkena(int i, const pageSkena& record)
{
    putRecord(i, record);
}
int add_pageSkena(const pageSkena& record)
{
    return addRecord(record);
}

pageGravyr get_pageGravyr(int i)
{
    return getRecord<pageGravyr>(i);
}
void put_pageGravyr(int i, const pageGravyr& record)
{
    putRecord(i, record);
}
int add_pageGravyr(const pageGravyr& record)
{
    return addRecord(record);
}

revRefSymbol get_revRefSymbol(int i)
{
    return getRecord<revRefSymbol>(i);
}
void put_revRefSymbol(int i, const revRefSymbol& record)
{
    putRecord(i, record);
}
int add_revRefSymbol(const revRefSymbol& record)
{
    return addRecord(record);
}
