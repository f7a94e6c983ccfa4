// The common filling of a list page's sheet, which the fillers of the list types share: the
// rows of the sheet read from the page's list page file, and for every row one copy of each
// cell object of the template carrying the row's text, some of them leading to a page.
#pragma once

#include "formats/list_page_file.h"
#include "model/open_page.h"
#include "model/project_document.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A cell that also leads to a page: its text, kind (12 or 15), page and point.
struct ReferenceCell {
    QString text;
    qint32 typ = 12;
    qint32 page = 0;
    qint32 x = -1, y = -1;
    bool always = false; // appended also when the text is empty
};

// The reference cell of a field code for a row; nullopt for a plain cell.
template <class Row> using ReferenceOf = std::function<std::optional<ReferenceCell>(qint32, const Row&)>;

// Appends a copy of the frame's cell object `cell` at y offset `y` with `text`; false when the
// page's text objects are full.
bool lista_append_cell(const textRecord& cell, qint32 y, const QString& text, const ReferenceCell* ref);
// The frame's cell objects of list `listType` (text objects of the frame whose typ is one of
// its field codes), in index order.
std::vector<textRecord> lista_cell_objects(qint32 listType);
// The y offset of the next row after a row of a sheet was filled.
void lista_next_row_offset(qint32& y, qint32& inGroup);
// Reads the list page file of the open page and resets the sheet to 1 when `first` lies beyond
// the rows; gives the row count. False when the sheets have no rows.
bool lista_fill_start(qint32 listType, qint32 sheetIndex, qint32& count, qint64& first);

// Appends the cells of one row: its reference cells and its plain cells.
template <class Row>
bool lista_fill_row(const std::vector<textRecord>& cells, qint32 y, const Row& record,
    QString (*cellText)(qint32, const Row&), const ReferenceOf<Row>& referenceOf)
{
    for (const textRecord& cell : cells) {
        QString text = cellText(cell.typ, record);
        if (referenceOf) {
            if (const auto ref = referenceOf(cell.typ, record)) {
                if (ref->always || !ref->text.isEmpty()) {
                    if (!lista_append_cell(cell, y, ref->text, &*ref))
                        return false;
                }
                text.clear();
            }
        }
        if (!text.isEmpty() && !lista_append_cell(cell, y, text, nullptr))
            return false;
    }
    return true;
}

// The common filling of sheet `sheetIndex` (from 0): reads the page's rows, takes those of the
// sheet and appends each cell object's copy per row. With `skipRow` a row it accepts is passed
// over and not counted.
template <class Row>
bool lista_fill_common(qint32 listType, qint32 sheetIndex, Row (*getRow)(int),
    QString (*cellText)(qint32, const Row&), const ReferenceOf<Row>& referenceOf,
    bool (*skipRow)(const Row&) = nullptr)
{
    qint32 count = 0;
    qint64 first = 0;
    if (!lista_fill_start(listType, sheetIndex, count, first))
        return false;
    if (count <= 0)
        return true;
    const pageSetting_Memory& p = doc().pageSetting;
    const std::vector<textRecord> cells = lista_cell_objects(listType);
    qint32 y = 0, filled = 0, inGroup = 0;
    for (qint32 row = qint32(first); row < count && filled < p.listRaderMax; ++row) {
        const Row record = getRow(row);
        if (skipRow && skipRow(record))
            continue;
        if (!lista_fill_row(cells, y, record, cellText, referenceOf))
            return false;
        ++filled;
        lista_next_row_offset(y, inGroup);
    }
    return true;
}
