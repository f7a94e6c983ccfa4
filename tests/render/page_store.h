// Pages in the project store for the page-open tests and benchmarks: free graphics of a page
// and a circuit page frame (a drawing header on an A3 page format) in a library slot.
#pragma once

#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/record_families_objects.h"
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

// A new library in `slot` with an A3 page format and a circuit page header drawing `elements`;
// gives the header's bibID.
inline qint32 makeCircuitFrameLibrary(int slot, const std::vector<symbolFil>& elements)
{
    makeLibrary(slot);
    symbolBib_v200 format = newHeader(kPageFormatTyp, QStringLiteral("A3"));
    format.edit_XSize = kStoredA3Width;
    format.edit_ySize = kStoredA3Height;
    const qint32 formatId = addObject(slot, format);
    symbolBib_v200 header = newHeader(kDrawingHeaderTyp, QStringLiteral("Frame"));
    header.info_symID = 1;
    header.info_ioPunkter2 = formatId;
    const qint32 id = symbibSlot(slot).entryCount();
    header.start_E1[1] = qint32(symbib_append_variant_block(slot, id, 1, header, elements));
    return bibID_make(slot, addObject(slot, header));
}
