// The common filling of a list sheet, shared by the fillers of the list types: the page's rows
// of the sheet, each giving a copy of every cell object of the template with the row's text.
#pragma once

#include "formats/list_page_file.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/project_tree.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// List field codes: a code's hundreds are its list type.
inline bool lista_is_field_code(qint32 typ)
{
    return (typ >= 1000 && typ <= 1999) || (typ >= 7000 && typ <= 7999);
}

// A cell that also leads to a page: its text, kind (12 or 15), page and point, and the sheet
// of a list page it opens (0 none).
struct ReferenceCell {
    QString text;
    qint32 typ = 12;
    qint32 page = 0;
    qint32 x = -1, y = -1;
    bool always = false; // appended also when the text is empty
    qint32 sheet = 0;
};

// The reference cell of a field code for a row; nullopt for a plain cell.
template <class Row> using ReferenceOf = std::function<std::optional<ReferenceCell>(qint32, const Row&)>;

// Appends a copy of the frame's cell object `cell` at y offset `y` with `text`; false when the
// page's text objects are full.
bool lista_append_cell(const textRecord& cell, qint32 y, const QString& text, const ReferenceCell* ref);
// Appends a copy of cell object `cell` placed in the cell at (x, y) of size w by h: its FilID
// names the corner or edge middle it keeps its offset from (0 top left, clockwise from 1 top
// right to 7 left middle). With `ref` it leads to the page and sheet (and sub-sheet `subSheet`).
// False when the page's text objects are full.
bool lista_append_placed_cell(const textRecord& cell, qint32 x, qint32 y, qint32 w, qint32 h,
    const QString& text, const ReferenceCell* ref, qint32 subSheet);
// The cell objects of the open page's frame for list type `listType`.
std::vector<textRecord> lista_frame_cells(qint32 listType);

// Steps the y offset past a filled row: by listGruppPosPlus after the last row of a group of
// listGrupperade rows, else by listRaderPosPlus.
inline void lista_next_row_offset(qint32& y, qint32& inGroup)
{
    const pageSetting_Memory& p = doc().pageSetting;
    ++inGroup;
    if (inGroup == p.listGrupperade) {
        y += p.listGruppPosPlus;
        inGroup = 0;
    } else {
        y += p.listRaderPosPlus;
    }
}

// Appends the cells of one row at offset y: reference cells where `referenceOf` gives one,
// plain cells for non-empty texts; `keep` chooses the cell objects taken. False when full.
template <class Row, class Keep>
bool lista_append_row_cells(const std::vector<textRecord>& cells, const Row& record, qint32 y,
    QString (*cellText)(qint32, const Row&), const ReferenceOf<Row>& referenceOf, Keep keep)
{
    for (const textRecord& cell : cells) {
        if (!keep(cell.typ))
            continue;
        QString text = cellText(cell.typ, record);
        if (const auto ref = referenceOf ? referenceOf(cell.typ, record) : std::nullopt) {
            if (ref->always || !ref->text.isEmpty()) {
                if (!lista_append_cell(cell, y, ref->text, &*ref))
                    return false;
            }
            text.clear();
        }
        if (!text.isEmpty() && !lista_append_cell(cell, y, text, nullptr))
            return false;
    }
    return true;
}

// The common filling of a sheet: reads the page's rows of the sheet (only those), and appends
// each cell object's copy per row. With `skipUnlisted` a row whose projID is negative (one a
// generator left out of the list) is passed over and not counted.
template <class Row>
bool lista_fill_common(qint32 listType, qint32 sheetIndex, Row (*getRow)(int),
    QString (*cellText)(qint32, const Row&), const ReferenceOf<Row>& referenceOf, bool skipUnlisted = false)
{
    pageSetting_Memory& p = doc().pageSetting;
    if (p.listRaderMax == 0)
        return false;
    qint64 first = std::max<qint64>(qint64(p.listRaderMax) * sheetIndex, 0);
    ListaSheetRows rows = read_lista_sheet_rows(
        p.ref_nuSida, listType, qint32(std::min<qint64>(first, kListaMaxRows + 1)), p.listRaderMax);
    if (first > rows.count) {
        first = 0;
        p.ref_NuLista = 1;
        select_page_node(true, false, p.ref_nuSida, 1, 0);
        rows = read_lista_sheet_rows(p.ref_nuSida, listType, 0, p.listRaderMax);
    }
    if (rows.count <= 0)
        return true;
    const std::vector<textRecord> cells = lista_frame_cells(listType);
    const int tableRows = listaTable().rowCount();
    qint32 y = 0, filled = 0, inGroup = 0;
    for (qint64 row = first; row < rows.count && filled < p.listRaderMax; ++row) {
        const qint64 at = rows.at + (row - first);
        if (at >= tableRows)
            break;
        const Row record = getRow(int(at));
        if (skipUnlisted && record.projID < 0)
            continue;
        if (!lista_append_row_cells(cells, record, y, cellText, referenceOf, [](qint32) { return true; }))
            return false;
        ++filled;
        lista_next_row_offset(y, inGroup);
    }
    return true;
}
