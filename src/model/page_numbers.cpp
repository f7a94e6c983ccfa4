// Page numbers, designation finders and list page counts over the project's records.
#include "model/page_numbers.h"

#include "model/designation_lookups.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <QSet>

namespace
{

// Finds and numbers records by scanning the project's rows on each call, so results follow the
// current rows. A page is identified by its place, the three references compared here, together
// with its sidnummer. The finder that takes names first turns them into references, which may
// create designations, and then uses the finder by reference. The two list page counts at the end
// are plain arithmetic on their arguments and read no records.
bool samePlace(const pageSummary& page, qint32 instRef, qint32 locRef, qint32 funcRef)
{
    return page.inst_Ref == instRef && page.loc_Ref == locRef && page.func_Ref == funcRef;
}

// The first active page from row 0 that passes `match`; 0 when none.
template <class Match> qint32 findPageFromRow0(Match match)
{
    const int count = familyRowCount<pageSummary>();
    for (int row = 0; row < count; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && match(row, page))
            return row;
    }
    return 0;
}

// The row of a designation name: 0 for an empty name, the found or created row, -1 when
// it does not exist and may not be created.
qint32 designationRow(
    const QString& name, bool create, int (*find)(const QString&), int (*make)(const QString&))
{
    if (name.isEmpty())
        return 0;
    // The row must be above 0 to count as found, because 0 already stands for an empty name.
    const qint32 row = find(name);
    if (row > 0)
        return row;
    return create ? make(name) : -1;
}

} // namespace

qint32 next_sidnummer(qint32 instRef, qint32 locRef, qint32 funcRef)
{
    qint32 highest = 0;
    forEachActiveRow<pageSummary>([&](int, const pageSummary& page) {
        if (samePlace(page, instRef, locRef, funcRef))
            highest = qMax(highest, page.sidnummer);
    });
    // Gaps are not filled: pages 1, 2 and 5 give 6, and a place without pages gives 1. The
    // comparison keeps the addition from overflowing.
    return highest < INT32_MAX ? highest + 1 : highest;
}

qint32 next_sidnummer_lowest(qint32 instRef, qint32 locRef, qint32 funcRef)
{
    QSet<qint32> used;
    forEachActiveRow<pageSummary>([&](int, const pageSummary& page) {
        if (samePlace(page, instRef, locRef, funcRef))
            used.insert(page.sidnummer);
    });
    // Takes the first gap: pages 1, 2 and 5 give 3. The numbers are collected first because rows
    // need not be in number order; those below 1 never matter.
    qint32 n = 1;
    while (n < INT32_MAX && used.contains(n))
        ++n;
    return n;
}

qint32 find_pageSymbol_by_designation(
    qint32 instRef, qint32 locRef, const QString& symbolID, const QString& plintNr)
{
    return findActiveRow<pageSymbol_Memory>([&](int, const pageSymbol_Memory& s) {
        // plintNr decides only for typ 142; for other kinds it is ignored, so symbols differing
        // only in it match alike.
        return !s.offline && s.inst_Ref == instRef && s.loc_Ref == locRef && s.symbolID == symbolID
            && (s.typ != 142 || s.plintNr == plintNr);
    });
}

qint32 find_cable_by_designation(qint32 instRef, qint32 locRef, const QString& symbolID)
{
    return findActiveRow<daraCable>([&](int, const daraCable& c) {
        return c.inst_Ref == instRef && c.loc_Ref == locRef && c.symbolID == symbolID;
    });
}

qint32 find_page_by_sidnummer(qint32 instRef, qint32 locRef, qint32 funcRef, qint32 sidnummer, qint32 skipRow)
{
    return findPageFromRow0([&](int row, const pageSummary& page) {
        // skipRow leaves one page out, so that a page can be checked for a duplicate number
        // without finding itself.
        return row != skipRow && samePlace(page, instRef, locRef, funcRef) && page.sidnummer == sidnummer;
    });
}

qint32 find_page_by_designation_names(bool create, const QString& instName, const QString& locName,
    const QString& funcName, qint32 sidnummer, qint32 skipRow)
{
    // All three names are resolved before the check for -1. With create set, designations made
    // here remain even when no page is then found. An empty name gives 0 and matches only pages
    // whose reference is 0.
    const qint32 inst = designationRow(instName, create, find_instSummary, create_installation_by_name);
    const qint32 loc = designationRow(locName, create, find_locSummary, create_location_by_name);
    const qint32 func = designationRow(funcName, create, find_funcSummary, create_function_by_name);
    if (inst < 0 || loc < 0 || func < 0)
        return -1;
    return find_page_by_sidnummer(inst, loc, func, sidnummer, skipRow);
}

bool exists_page_of_typ(qint32 instRef, qint32 locRef, qint32 funcRef, qint32 pageType)
{
    return findPageFromRow0([&](int, const pageSummary& page) {
        return samePlace(page, instRef, locRef, funcRef) && page.typ == pageType;
    }) > 0;
}

qint32 find_pageKabelPart_row(qint32 cableRow)
{
    return findActiveRow<pageKabelPart>(
        [&](int, const pageKabelPart& p) { return p.cable_Ref == cableRow && p.core > 0 && !p.offline; });
}

qint32 lista_get_page_and_row(qint32 listType, qint32 rows, qint32 rowsPerPage, qint32 mode)
{
    // Rounds up: 40 rows at 20 a page give 39 / 20 + 1 = 2, and 41 give 3. The test for positive
    // values also prevents a division by zero.
    const auto paged = [&] { return rows > 0 && rowsPerPage > 0 ? (rows - 1) / rowsPerPage + 1 : 0; };
    qint32 pages = 0;
    switch (listType) {
    case 10:
    case 11:
    case 13:
    case 14:
    case 16:
    case 18:
    case 19:
        pages = paged();
        break;
    case 12:
        // Mode 1 fills pages with rows, mode 0 gives each row its own page, and other modes end up
        // as one page below.
        pages = mode == 1 ? paged() : mode == 0 ? rows : 0;
        break;
    case 15:
        pages = rows;
        break;
    default:
        pages = listType >= 70 && listType <= 79 ? paged() : 0;
        break;
    }
    // An empty list still gets one page, except for these three types. Type 17 has no case above,
    // so its result is always 0.
    if (pages == 0 && listType != 17 && listType != 71 && listType != 72)
        pages = 1;
    return pages;
}

qint32 lista_count_pages(qint32 rows, qint32 rowsPerPage, qint32 firstPageRows, bool firstPageFlag)
{
    if (rows <= 0)
        return 0;
    // The first page is counted apart and the rest rounded up: 75 rows with 30 on the first page
    // and 20 on later ones give 44 / 20 + 2 = 4.
    if (firstPageFlag) {
        if (firstPageRows >= rows)
            return 1;
        // Without rows per page the rows beyond the first page cannot be paged: the first
        // page is all there is.
        return rowsPerPage > 0 ? (rows - firstPageRows - 1) / rowsPerPage + 2 : 1;
    }
    return rowsPerPage > 0 ? (rows - 1) / rowsPerPage + 1 : 0;
}
