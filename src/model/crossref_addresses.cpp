// Grid labels, the drawing-header grid cache and cross-reference addresses.
#include "model/crossref_addresses.h"

#include "model/bib_id.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/library_lookups.h"
#include "model/library_slot_access.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"

#include <cmath>

namespace
{

// A position on a grid line belongs to the column or row before it.
constexpr double kLineShift = 0.00001;

// Where the first column (or row) begins and how wide each is.
struct GridAxis {
    double origin = 0;
    // 0 means that there is no usable grid; gridIndex() then answers 0 without dividing.
    double pitch = 0;
};

// Borders are always taken off the length, margins only when they are in use. Length 1000 with
// borders of 50, margins of 25 and 10 columns leaves 850, so the origin is 75 and the pitch 85.
GridAxis gridAxis(qint32 length, qint32 startBorder, qint32 endBorder, qint32 startMargin, qint32 endMargin,
    bool marginsUsed, qint32 count)
{
    GridAxis axis;
    if (count <= 0)
        return axis;
    double inner = double(length) - startBorder - endBorder;
    axis.origin = startBorder;
    if (marginsUsed) {
        inner -= double(startMargin) + endMargin;
        axis.origin += startMargin;
    }
    axis.pitch = inner / count;
    return axis;
}

qint32 gridIndex(double position, const GridAxis& axis, qint32 count)
{
    if (axis.pitch == 0)
        return 0;
    // With origin 75 and pitch 85, position 160 lies on the line between the first two columns.
    // The shift brings the quotient just below 1, which truncates to index 0; position 161 gives
    // index 1.
    const double index = std::trunc((position - (axis.origin + kLineShift)) / axis.pitch);
    // Positions ahead of the grid fall into the first column and positions beyond it into the
    // last. The limits are applied while the index is still a double, so a far-off position is
    // never converted to a qint32 that cannot hold it. Callers make sure that count is at least 1.
    if (index <= 0)
        return 0;
    return index >= count - 1 ? count - 1 : qint32(index);
}

const ritHuvudGridSlot* cachedSlot(int slot)
{
    // Slots are numbered from 1, and 0 is what a failed find or load returns. Such a slot gives
    // nullptr here and so an empty label in the callers.
    if (slot < 1 || slot > ritHuvud_grid_cache_slots)
        return nullptr;
    return &ritHuvud_grid_cache().slots[size_t(slot)];
}

// Width and height of the page format that a drawing header of `library` refers to by `ref`:
// a page format of the same library, or, for a reference into another library, the page
// format of the template header it names there. A chain of templates is followed a few steps
// only, so that headers referring to each other cannot loop.
void pageFormatSize(qint32 library, qint32 ref, qint32& width, qint32& height, int depth = 0)
{
    // Leaves width and height as the caller set them, as does each other path that finds no page
    // format. Depths 0 to 8 are followed, so at most nine headers are visited.
    if (ref <= 0 || depth > 8)
        return;
    LibrarySlotAccess& slots = librarySlotAccess();
    if (ref < bibID_library_step) {
        const symbolBib_v200 format = slots.header(library, ref);
        if (format.typ == symbibTyp_pageFormat) {
            width = format.edit_XSize;
            height = format.edit_ySize;
        }
        return;
    }
    const qint32 record = bibID_get_record(ref);
    if (record <= 0 || record >= bibID_library_step)
        return;
    const symbolBib_v200 header = slots.header(library, record);
    if (header.typ == symbibTyp_drawingHeader)
        pageFormatSize(library, header.info_ioPunkter2, width, height, depth + 1);
}

QString pageDesignationName(bool shown, const QString& sign, const QString& name)
{
    return shown ? sign + name : QString();
}

} // namespace

ritHuvudGridCache& ritHuvud_grid_cache()
{
    static ritHuvudGridCache cache;
    return cache;
}

QString grid_label(qint32 mode, qint32 n)
{
    // n counts from 0 in each mode: n = 2 gives "2", "c" or "C".
    switch (mode) {
    case 0:
        return QString::number(n);
    case 1:
        return QString(QChar(char16_t(97 + n)));
    case 2:
        return QString(QChar(char16_t(65 + n)));
    default:
        return QString();
    }
}

QString get_kolumnX_label(qint32 n)
{
    return grid_label(doc().pageSetting.kolumnXtext, n);
}
QString get_kolumnY_label(qint32 n)
{
    return grid_label(doc().pageSetting.kolumnYtext, n);
}

QString get_page_column_label(double x)
{
    const pageSetting_Memory& p = doc().pageSetting;
    // Without this test gridIndex() would answer 0 for a page without columns, and the first
    // column's label would appear where there should be none.
    if (p.antalKolumnerX <= 0)
        return QString();
    const GridAxis axis = gridAxis(p.ritningsHuvudX, p.ritningsHuvudX_start, p.ritningsHuvudX_stopp,
        p.marginLef, p.marginRight, p.marginUse, p.antalKolumnerX);
    return get_kolumnX_label(gridIndex(x, axis, p.antalKolumnerX));
}

QString get_page_row_label(double y)
{
    const pageSetting_Memory& p = doc().pageSetting;
    if (p.antalKolumnerY <= 0)
        return QString();
    const GridAxis axis = gridAxis(p.ritningsHuvudY, p.ritningsHuvudY_start, p.ritningsHuvudY_stopp,
        p.marginTop, p.marginBottom, p.marginUse, p.antalKolumnerY);
    return get_kolumnY_label(gridIndex(y, axis, p.antalKolumnerY));
}

void clear_ritHuvud_grid_cache()
{
    // Assigning a fresh cache also puts `next` back to its initial value, so filling starts over.
    ritHuvud_grid_cache() = ritHuvudGridCache {};
}

int ritHuvud_grid_cache_find(qint32 headerId)
{
    if (headerId == 0)
        return 0;
    const ritHuvudGridCache& cache = ritHuvud_grid_cache();
    for (int k = ritHuvud_grid_cache_slots; k >= 1; --k)
        if (cache.slots[size_t(k)].headerId == headerId)
            return k;
    return 0;
}

void drawing_header_page_size(qint32 headerId, qint32& width, qint32& height)
{
    const symbolBib_v200 h = symbib_get_header_by_id(headerId);
    if (h.typ == symbibTyp_drawingHeader)
        pageFormatSize(bibID_get_library(headerId), h.info_ioPunkter2, width, height);
}

int ritHuvud_grid_cache_load(qint32 headerId)
{
    const symbolBib_v200 h = symbib_get_header_by_id(headerId);
    // Returns before a slot is taken, so an id that is no drawing header does not push a loaded
    // header out of the cache.
    if (h.typ != symbibTyp_drawingHeader)
        return 0;
    const std::array<qint32, 51>& values = h.info_groupAntal;
    ritHuvudGridSlot s;
    s.columns = h.origoX;
    s.rows = h.origoY;
    s.left = h.info_connections;
    s.top = h.info_groups;
    s.columnMode = values[5];
    s.rowMode = values[6];
    s.right = values[7];
    s.bottom = values[8];
    // The margin values count only when the marker is present; otherwise the slot keeps its
    // default margins.
    if (values[21] == ritHuvud_margin_marker) {
        s.marginTop = values[22];
        s.marginRight = values[23];
        s.marginBottom = values[24];
        s.marginLeft = values[25];
        s.marginsUsed = values[26] == 1;
    }
    // Must come before the two axes, which divide the page width and height into columns and rows.
    drawing_header_page_size(headerId, s.pageWidth, s.pageHeight);
    const GridAxis columns
        = gridAxis(s.pageWidth, s.left, s.right, s.marginLeft, s.marginRight, s.marginsUsed, s.columns);
    const GridAxis rows
        = gridAxis(s.pageHeight, s.top, s.bottom, s.marginTop, s.marginBottom, s.marginsUsed, s.rows);
    s.columnOrigin = columns.origin;
    s.columnPitch = columns.pitch;
    s.rowOrigin = rows.origin;
    s.rowPitch = rows.pitch;
    s.headerId = headerId;

    ritHuvudGridCache& cache = ritHuvud_grid_cache();
    // The slots are used in turn, and after the last one slot 1 is overwritten. A loaded header is
    // not read again while it stays in its slot, so a change to its grid shows only after
    // clear_ritHuvud_grid_cache() or once the slot has been reused.
    const int slot = cache.next;
    cache.slots[size_t(slot)] = s;
    cache.next = slot == ritHuvud_grid_cache_slots ? 1 : slot + 1;
    return slot;
}

QString get_cached_kolumnX_label(qint32 n, int slot)
{
    const ritHuvudGridSlot* s = cachedSlot(slot);
    return s ? grid_label(s->columnMode, n) : QString();
}

QString get_cached_kolumnY_label(qint32 n, int slot)
{
    const ritHuvudGridSlot* s = cachedSlot(slot);
    return s ? grid_label(s->rowMode, n) : QString();
}

QString get_cached_column_label(double x, int slot)
{
    const ritHuvudGridSlot* s = cachedSlot(slot);
    if (!s || s->columns <= 0)
        return QString();
    return grid_label(s->columnMode, gridIndex(x, { s->columnOrigin, s->columnPitch }, s->columns));
}

QString get_cached_row_label(double y, int slot)
{
    const ritHuvudGridSlot* s = cachedSlot(slot);
    if (!s || s->rows <= 0)
        return QString();
    return grid_label(s->rowMode, gridIndex(y, { s->rowOrigin, s->rowPitch }, s->rows));
}

QString get_crossRef_address(
    qint32 symbolRow, qint32 pageRow, qint32 referencePageRow, qint32 x, qint32 y, qint32 pageOffset)
{
    // 1. A placed symbol gives the page and the position.
    if (symbolRow > 0) {
        // The symbol's own page and position replace the pageRow, x and y passed in.
        const pageSymbol_Memory symbol = get_pageSymbol_Memory(symbolRow);
        pageRow = symbol.page_Ref;
        x = symbol.x1;
        y = symbol.y1;
    }
    // 2.-4. The page, its drawing header and the reference page's designations.
    if (pageRow <= 0 || pageRow >= doc().store.table(StoreFamily::pageSummary).rowCount())
        return QString();
    // Without a reference page the designations are compared with those of a default pageSummary.
    pageSummary reference;
    if (referencePageRow > 0)
        reference = get_pageSummary_numbers(referencePageRow);
    return crossRef_address_of_page(get_pageSummary_numbers(pageRow), reference, x, y, pageOffset);
}

QString crossRef_address_of_page(
    const pageSummary& page, const pageSummary& reference, qint32 x, qint32 y, qint32 pageOffset)
{
    qint32 headerId = page.header_bibID;
    // Page types 1 to 3 take the project's header for their type even if the page names one of its
    // own; other types do so only when theirs is 0. A type outside the table gives header 0, hence
    // no column or row label.
    if (page.typ == 1 || page.typ == 2 || page.typ == 3 || headerId == 0)
        headerId = page.typ >= 1 && page.typ < qint32(doc().projectSetting.pageHeaderFil.size())
            ? doc().projectSetting.pageHeaderFil[size_t(page.typ)]
            : 0;

    // 5.-6. The designations that differ from the reference page's.
    const projectSetting_Memory& ps = doc().projectSetting;
    // A designation that is shown brings the next lower one with it, even if that one is equal on
    // both pages. With inst_Ref 2 against 3 and loc_Ref 4 on both, both names appear. If loc_Ref
    // is 0 the chain breaks there, and the function is shown only if it differs itself.
    const bool instShown = page.inst_Ref >= 1 && page.inst_Ref != reference.inst_Ref;
    const bool locShown = page.loc_Ref > 0 && (instShown || page.loc_Ref != reference.loc_Ref);
    const bool funcShown = page.func_Ref > 0 && (locShown || page.func_Ref != reference.func_Ref);
    QString text;
    if (!ps.refPrefix.isEmpty())
        text = ps.refPrefix + QLatin1Char(' ');
    text += pageDesignationName(instShown, ps.sign_inst, get_instSummary_name(page.inst_Ref));
    text += pageDesignationName(locShown, ps.sign_loc, get_locSummary_name(page.loc_Ref));
    text += pageDesignationName(funcShown, ps.sign_func, get_funcSummary_name(page.func_Ref));

    // 7. The header's grid.
    int slot = ritHuvud_grid_cache_find(headerId);
    if (slot == 0)
        slot = ritHuvud_grid_cache_load(headerId);

    // 8.-9. The page number.
    const QString number = QString::number(qint64(page.sidnummer) + pageOffset);
    // A negative x asks for the page alone: the address ends here, always with the page sign, and
    // the grid is left out.
    if (x < 0)
        return text + ps.sign_page + number;
    // The page sign is dropped only when a reference prefix is set and no designation stands
    // between it and the number.
    if (instShown || locShown || funcShown || ps.refPrefix.isEmpty())
        text += ps.sign_page;
    text += number;

    // 10. A layout page is drawn at its own size; its positions are scaled to the header.
    double column = x;
    double row = y;
    const double w = page.layoutX;
    const double h = page.layoutY;
    const double headerX = doc().pageSetting.headerX;
    const double headerY = doc().pageSetting.headerY;
    if (page.typ == 2 && w > 0 && h > 0 && headerX > 0 && headerY > 0) {
        // Picks the larger of the two ratios, so that the whole layout fits the header. A layout
        // of 2000 by 1000 on a header of 1000 by 700 gives 2, because 1000 / 2 = 500 fits into
        // 700; x = 900 then becomes 450.
        const double scale = headerY >= h / (w / headerX) ? w / headerX : h / headerY;
        column = x / scale;
        row = std::nearbyint(y / scale); // halves go to the even neighbour
    }

    // 11. Column and row.
    const QString columnLabel = get_cached_column_label(column, slot);
    const QString rowLabel = get_cached_row_label(row, slot);
    // Testing the label as well as the option keeps a lone column sign out of the address when the
    // header has no grid or could not be loaded.
    if (ps.useColRef && !columnLabel.isEmpty())
        text += ps.sign_col + columnLabel;
    if (ps.useRowRef && !rowLabel.isEmpty())
        text += ps.sign_row + rowLabel;
    return text;
}
