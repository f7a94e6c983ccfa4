// Pages in the project store for the page-open tests and benchmarks: free graphics of a page
// and a page frame (a drawing header on an A3 page format) in a library slot.
#pragma once

#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "render/page_frame.h"

inline constexpr qint32 kStoredA3Width = 4200000;
inline constexpr qint32 kStoredA3Height = 2970000;

// Appends an active pageGrafik row of page `page`; gives its row.
inline int storePageGraphic(int page, int typ, int x1, int y1, int x2, int y2, int x3 = 0, bool active = true)
{
    pageGrafik g;
    g.aktiv = active;
    g.page_Ref = page;
    g.typ = typ;
    g.x1 = x1;
    g.y1 = y1;
    g.x2 = x2;
    g.y2 = y2;
    g.x3 = x3;
    return add_pageGrafik(g);
}

// Appends an active page of type `type` numbered `number`; gives its pageSummary row.
inline int storePage(qint32 type, qint32 number)
{
    pageSummary p;
    p.aktiv = true;
    p.typ = type;
    p.sidnummer = number;
    return add_pageSummary(p);
}

// A cell object of a list template: field `code` of the first row at (x, y), left-aligned
// capitals 2.5 mm high.
inline symbolFil listTemplateCell(qint32 code, qint32 x, qint32 y)
{
    symbolFil c = element(code, x, y, QStringLiteral("cell"));
    c.textH = 25000;
    c.textJust = 1;
    return c;
}

// A new library in `slot` with an A3 page format and a drawing header of page type `pageType`
// drawing `elements`, shaped by `shape` (a list template's rows) when given; gives the header's
// bibID.
template <class Shape>
qint32 makeFrameLibrary(int slot, qint32 pageType, const std::vector<symbolFil>& elements, Shape shape)
{
    makeLibrary(slot);
    symbolBib_v200 format = newHeader(kPageFormatTyp, QStringLiteral("A3"));
    format.edit_XSize = kStoredA3Width;
    format.edit_ySize = kStoredA3Height;
    const qint32 formatId = addObject(slot, format);
    symbolBib_v200 header = newHeader(kDrawingHeaderTyp, QStringLiteral("Frame"));
    header.info_symID = pageType;
    header.info_ioPunkter2 = formatId;
    shape(header);
    const qint32 id = symbibSlot(slot).entryCount();
    header.start_E1[1] = qint32(symbib_append_variant_block(slot, id, 1, header, elements));
    return bibID_make(slot, addObject(slot, header));
}

// A new library in `slot` with an A3 page format and a circuit page header drawing `elements`;
// gives the header's bibID.
inline qint32 makeCircuitFrameLibrary(int slot, const std::vector<symbolFil>& elements)
{
    return makeFrameLibrary(slot, 1, elements, [](symbolBib_v200&) {});
}

// A new library in `slot` with an A3 page format and a list template of `listType` with the
// cell objects `cells`, `rowsPerSheet` rows a sheet `rowStep` apart, and its frame `border`
// inside the sheet's edges; gives the template's bibID.
inline qint32 makeListTemplateLibrary(int slot, qint32 listType, const std::vector<symbolFil>& cells,
    qint32 rowsPerSheet, qint32 rowStep, qint32 border)
{
    return makeFrameLibrary(slot, listType, cells, [&](symbolBib_v200& header) {
        header.info_connections = border;
        header.info_groups = border;
        header.info_groupAntal[7] = border;
        header.info_groupAntal[8] = border;
        header.info_groupAntal[2] = rowsPerSheet;
        header.info_groupAntal[4] = rowStep;
    });
}
