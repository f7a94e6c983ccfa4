// The list templates' values as their object header in the library holds them.
#include "formats/library/lista_templates.h"

#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"

#include <optional>

namespace
{

// Values of info_groupAntal as the header stores them (element 0 unused): rows per sheet, the
// first-sheet flag and row count, the cable list options and the table of pages' grid.
constexpr int kRowsPerSheet = 2;
// Element 10 has two uses: the flag of a first sheet with its own row count, and for the cable
// list the form that `lista12_template_form` returns.
constexpr int kFirstSheetFlag = 10;
constexpr int kFirstSheetRows = 12;
constexpr int kCableBlankRow = 11;
// The same element as `kFirstSheetRows`; the page type in `info_symID` decides which meaning
// applies.
constexpr int kCableOnOneSheet = 12;
constexpr int kCableDataOnFirstRow = 13;
constexpr int kPagesColumns = 18;
constexpr int kPagesRows = 19;

// The drawing header that `bibID` names, or nullopt.
std::optional<symbolBib_v200> templateHeader(qint32 bibID)
{
    const qint32 library = bibID_get_library(bibID);
    const qint32 record = bibID_get_record(bibID);
    if (record <= 0 || library < 1 || library > 10)
        return std::nullopt;
    const symbolBib_v200 h = symbib_get_symbolBib(library, record);
    // Callers rely on this test: a header they get back is a drawing header, so they need not look
    // at `typ` again.
    if (h.typ != symbibTyp_drawingHeader)
        return std::nullopt;
    return h;
}

// The page type is compared before the element counts, because other page types store something
// else in the same element.
bool templateValueIsOne(qint32 bibID, qint32 listType, int value)
{
    if (bibID <= 0)
        return false;
    const auto h = templateHeader(bibID);
    return h && h->info_symID == listType && h->info_groupAntal[size_t(value)] == 1;
}

} // namespace

qint32 lista_template_of_page(qint32 pageRow)
{
    const pageSummary page = get_pageSummary(pageRow);
    if (page.header_bibID > 0)
        return page.header_bibID;
    const auto& headers = doc().projectSetting.pageHeaderFil;
    // The page type is the index into the project's list, so type 0 and types past its end give 0,
    // meaning no template.
    return page.typ > 0 && page.typ < int(headers.size()) ? headers[size_t(page.typ)] : 0;
}

ListaSheetPaging lista_header_paging(const symbolBib_v200& header)
{
    const auto& g = header.info_groupAntal;
    // The values follow the member order of `ListaSheetPaging`; reordering its two row counts
    // would swap them without an error.
    return { g[kRowsPerSheet], g[kFirstSheetRows], g[kFirstSheetFlag] == 1 };
}

qint32 lista_template_rows_per_page(qint32 bibID, qint32& firstSheetRows, bool& firstSheetFlag)
{
    // Cleared before the lookup, so the flag is also false when -1 is returned.
    firstSheetFlag = false;
    const auto h = templateHeader(bibID);
    if (!h)
        return -1;
    const auto& g = h->info_groupAntal;
    // For example, 2 columns of 40 rows give 80 rows per sheet.
    if (h->info_symID == 73)
        return g[kPagesColumns] * g[kPagesRows];
    firstSheetFlag = g[kFirstSheetFlag] == 1;
    const bool companyList = h->info_symID == 17 || h->info_symID == 71 || h->info_symID == 72;
    // A company list hands out its count even with the flag off, so the caller has to test the
    // flag before using it. For other types without the flag, the caller's value stays.
    if (companyList)
        firstSheetRows = g[kFirstSheetRows];
    else if (firstSheetFlag)
        firstSheetRows = 0;
    return g[kRowsPerSheet];
}

bool lista_template_uses_infoMisc(qint32 bibID)
{
    const auto h = templateHeader(bibID);
    return h && h->info_symID == 75 && h->start_E1[7] == 1;
}

bool lista12_template_blankRowBetweenCables(qint32 bibID)
{
    return templateValueIsOne(bibID, 12, kCableBlankRow);
}

bool lista12_template_cableOnOneSheet(qint32 bibID)
{
    return templateValueIsOne(bibID, 12, kCableOnOneSheet);
}

bool lista12_template_cableDataOnFirstRow(qint32 bibID)
{
    return templateValueIsOne(bibID, 12, kCableDataOnFirstRow);
}

qint32 lista12_template_form(qint32 bibID)
{
    const auto h = templateHeader(bibID);
    return h ? h->info_groupAntal[size_t(kFirstSheetFlag)] : -1;
}
