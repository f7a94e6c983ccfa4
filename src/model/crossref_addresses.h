// Cross-reference addresses: the column and row labels of a position on the open page or on a
// page with any drawing header, the small cache of drawing-header grids that keeps this fast,
// and the address text (page with its designations where they differ, column, row).
#pragma once

#include "model/record_families_pages.h"

#include <QString>
#include <QtGlobal>
#include <array>

// Marks a drawing header whose margins (values 22 to 26 of `info_groupAntal`) are stored.
inline constexpr qint32 ritHuvud_margin_marker = 54321231;
inline constexpr int ritHuvud_grid_cache_slots = 10;

// The grid of one drawing header. Lengths in 1/10000 mm.
struct ritHuvudGridSlot {
    qint32 headerId = 0; // 0 = empty slot
    qint32 columns = 0, rows = 0;
    qint32 columnMode = 0, rowMode = 0;
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    qint32 pageWidth = 0, pageHeight = 0;
    qint32 marginTop = 0, marginRight = 0, marginBottom = 0, marginLeft = 0;
    bool marginsUsed = false;
    double columnPitch = 0, rowPitch = 0;
    double columnOrigin = 0, rowOrigin = 0;
};

struct ritHuvudGridCache {
    std::array<ritHuvudGridSlot, ritHuvud_grid_cache_slots + 1> slots; // [1..10]
    int next = 1; // the slot the next load fills
};

ritHuvudGridCache& ritHuvud_grid_cache();

// The label of index n (from 0) by a label mode: 0 decimal number, 1 "a" + n, 2 "A" + n.
QString grid_label(qint32 mode, qint32 n);

// Labels by the open page's grid (pageSetting).
QString get_kolumnX_label(qint32 n);
QString get_kolumnY_label(qint32 n);
QString get_page_column_label(double x);
QString get_page_row_label(double y);

void clear_ritHuvud_grid_cache();
int ritHuvud_grid_cache_find(qint32 headerId);
int ritHuvud_grid_cache_load(qint32 headerId);
// The width and height of the page format of drawing header `headerId` (1/10000 mm); left as
// they are when the header or its page format is not found.
void drawing_header_page_size(qint32 headerId, qint32& width, qint32& height);
QString get_cached_kolumnX_label(qint32 n, int slot);
QString get_cached_kolumnY_label(qint32 n, int slot);
QString get_cached_column_label(double x, int slot);
QString get_cached_row_label(double y, int slot);

// The address of position (x, y) of page `pageRow` seen from page `referencePageRow` (0 = from
// no page); a placed-symbol row above 0 gives page and position itself. An x below 0 gives the
// page part alone.
QString get_crossRef_address(
    qint32 symbolRow, qint32 pageRow, qint32 referencePageRow, qint32 x, qint32 y, qint32 pageOffset);
// The same for a page and a reference page already read (an empty record: no reference page);
// only their numbers are used.
QString crossRef_address_of_page(
    const pageSummary& page, const pageSummary& reference, qint32 x, qint32 y, qint32 pageOffset);
