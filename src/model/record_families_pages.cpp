// Operations of the designation, page, symbol, text, cross-reference and wire families.
#include "model/record_families_pages.h"

#include "model/number_helpers.h"
#include "model/record_access.h"
#include "model/text_helpers.h"

namespace
{

// Builds an active designation of the trimmed name and stores it in the first free row.
template <class R> int createDesignationByName(const QString& name, QString R::*nameField)
{
    // Trimming comes before the empty test so that a name of nothing but spaces is refused too.
    // The trimmed text, not the argument, is what gets stored.
    const QString trimmed = trimSpacesAndControls(name);
    // Leaves before a record is built, so an empty name changes nothing in the store and 0 is the
    // answer.
    if (trimmed.isEmpty())
        return 0;
    R record {};
    record.aktiv = true;
    // The pointer to member picks the name field, and R is deduced from it. That lets one template
    // serve three types whose name fields differ: `installation`, `location` and `func`.
    record.*nameField = trimmed;
    // Made anew on each call. This function does not look for an existing designation of the same
    // name, so a caller that wants names to be unique has to search first.
    record.guid = new_guid_text();
    return putIntoFreeRowOrAdd(record);
}

} // namespace

instSummary get_instSummary(int i)
{
    return getRecord<instSummary>(i);
}
void put_instSummary(int i, const instSummary& record)
{
    putRecord(i, record);
}
int add_instSummary(const instSummary& record)
{
    return addRecord(record);
}
// Differs from add_instSummary in that a free row may be taken, so the record need not land at the
// end of the family.
int add_or_reuse_instSummary(const instSummary& record)
{
    return putIntoFreeRowOrAdd(record);
}
int create_installation_by_name(const QString& name)
{
    return createDesignationByName(name, &instSummary::installation);
}

locSummary get_locSummary(int i)
{
    return getRecord<locSummary>(i);
}
void put_locSummary(int i, const locSummary& record)
{
    putRecord(i, record);
}
int add_locSummary(const locSummary& record)
{
    return addRecord(record);
}
int add_or_reuse_locSummary(const locSummary& record)
{
    return putIntoFreeRowOrAdd(record);
}
int create_location_by_name(const QString& name)
{
    return createDesignationByName(name, &locSummary::location);
}

funcSummary get_funcSummary(int i)
{
    return getRecord<funcSummary>(i);
}
void put_funcSummary(int i, const funcSummary& record)
{
    putRecord(i, record);
}
int add_funcSummary(const funcSummary& record)
{
    return addRecord(record);
}
int add_or_reuse_funcSummary(const funcSummary& record)
{
    return putIntoFreeRowOrAdd(record);
}
int create_function_by_name(const QString& name)
{
    return createDesignationByName(name, &funcSummary::func);
}

pageSummary get_pageSummary(int i)
{
    return getRecord<pageSummary>(i);
}
pageSummary get_pageSummary_numbers(int i)
{
    // The extra argument `true` is the only difference from get_pageSummary, and both return the
    // same type. Keep track of which of the two a record came from before putting it back.
    return getRecord<pageSummary>(i, true);
}
void put_pageSummary(int i, const pageSummary& record, bool markModified)
{
    // The caller decides whether the put counts as a modification; the other puts in this group
    // pass no such flag.
    putRecord(i, record, markModified);
}
int add_pageSummary(const pageSummary& record)
{
    return addRecord(record);
}

pageSymbol_Memory get_pageSymbol_Memory(int i)
{
    return getRecord<pageSymbol_Memory>(i);
}
void put_pageSymbol_Memory(int i, const pageSymbol_Memory& record)
{
    putRecord(i, record);
}
int add_pageSymbol_Memory(const pageSymbol_Memory& record)
{
    return addRecord(record);
}

pageText get_pageText(int i)
{
    return getRecord<pageText>(i);
}
void put_pageText(int i, const pageText& record)
{
    putRecord(i, record);
}
int add_pageText(const pageText& record)
{
    return addRecord(record);
}

crossRefSymbol get_crossRefSymbol(int i)
{
    return getRecord<crossRefSymbol>(i);
}
void put_crossRefSymbol(int i, const crossRefSymbol& record)
{
    putRecord(i, record);
}
int add_crossRefSymbol(const crossRefSymbol& record, int wanted)
{
    // The only plain add here that goes through the free-row path. `wanted` is handed on as given,
    // so work with the returned value and do not assume the record went to the end.
    return putIntoFreeRowOrAdd(record, wanted);
}

pageWire get_pageWire(int i)
{
    return getRecord<pageWire>(i);
}
void put_pageWire(int i, const pageWire& record)
{
    putRecord(i, record);
}
int add_pageWire(const pageWire& record)
{
    return addRecord(record);
}

pageWireSpec get_pageWireSpec(int i)
{
    return getRecord<pageWireSpec>(i);
}
void put_pageWireSpec(int i, const pageWireSpec& record)
{
    putRecord(i, record);
}
// Like add_pageWire, this uses addRecord and offers no choice of row, in contrast to
// add_crossRefSymbol.
int add_pageWireSpec(const pageWireSpec& record)
{
    return addRecord(record);
}
