// The page frame read from a drawing header (library type 198) with its page format or
// template, the page settings the header defines, and library symbol graphics laid on the page.
#pragma once

#include "model/open_page.h"
#include "model/symbib_types.h"

#include <vector>

// Library object types of the frame.
inline constexpr qint32 kDrawingHeaderTyp = 198;
inline constexpr qint32 kPageFormatTyp = 189;
// The page type a template header is made for.
inline constexpr qint32 kTemplatePageType = 9;

// What the frame cache knows of the header read last: a page open with the same header,
// variant and revisions (of the header, its template header and its page format) reuses the
// frame elements and page settings without reading the library stream again.
struct lastFrameHeaderRecord {
    symbolBib_v200 header;
    qint32 bibID = 0; // 0 = nothing cached
    int variant = 0;
    int slot = 0;
    // The template header (0 when none) and the page format the frame was read with, and their
    // revisions then.
    qint32 templateBibID = 0;
    qint32 templateRevision = 0;
    qint32 pageFormatBibID = 0;
    qint32 pageFormatRevision = 0;
    // The page format record, so that a frame taken from the cache still fills the page
    // settings (they are emptied whenever another project is opened).
    symbolBib_v200 pageFormat;
};

struct PageFrameState {
    // The elements of the header's graphics block followed by those of its template header.
    std::vector<symbolFil> frameElements;
    lastFrameHeaderRecord lastFrameHeader;
};

// The program's one frame cache.
PageFrameState& pageFrameState();
// The key of the frame's header in the check log: "[" library "]" followed by its name.
QString frame_header_key();

// Reads drawing header `header` (with its template header) for a page of `pageType` and, with
// `layOnPage`, appends the frame as locked entries at the open page's next free indexes.
// `checkMode`: the project check opens the page; messages go to its log. False when a read
// failed, the page type is not a drawing or list page type or the header is 0.
bool load_libSymbol_graphics(bool checkMode, qint32 header, int variant, bool layOnPage, int pageType);

// Reads one frame object. `ref` is 1 on the first call of a load (the page's header) and
// comes back as the bibID of the template header to read next (0 when none); the template is
// read with ref 0 and page type 9. The first call fills the page settings from the header and
// its page format.
bool read_frame_object(bool checkMode, qint32 header, int variant, qint32& ref, int pageType);

// Appends variant `variant` of library symbol `symbol` at the open page's objektInserted: an
// anchor at (x, y) stored in `row` and its locked graphic entries. With `active` the group
// becomes part of the page (objektNasta follows). False when the variant is not in the library.
bool add_libSymbol_graphics(bool active, int x, int y, int variant, int row, qint32 symbol);

// The placement preview of a library symbol: its group laid inactive beyond the page's own
// objects (the staged entries objektNasta up to objektInserted - 1), at (0, 0) in variant 1.
// The caller ends the current tool first and shows error 602 when this gives false.
bool build_placement_preview(qint32 symbol);

// An active graphic entry with the kind and the three points of a library element or a stored
// page row (both carry `typ` and `x1` to `y3`); flags, references and line type are the
// caller's.
template <class Stored> objektRecord graphic_entry_of(const Stored& e)
{
    objektRecord g;
    g.aktiv = true;
    g.typ = e.typ;
    g.x1 = e.x1;
    g.y1 = e.y1;
    g.x2 = e.x2;
    g.y2 = e.y2;
    g.x3 = e.x3;
    g.y3 = e.y3;
    return g;
}
