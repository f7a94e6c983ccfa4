// The rows of the component picker: the components of the project's libraries with the texts
// of the nine list columns and the values the filters read, which rows the filters show, and
// the sort by a column.
#pragma once

#include "model/filters.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <vector>

inline constexpr int kKompColumns = 9;

struct KompRow {
    qint32 bibID = 0; // column 0
    std::array<QString, kKompColumns> cells; // columns 0 to 8 as shown
    qint32 layoutWidth = 0;
    qint32 layoutHeight = 0;
    qint32 layoutSymbol = 0; // record number in the component's library
    qint32 symbol = 0; // record number of the component's symbol
};

struct KompFilter {
    bool layoutInfo = false; // only components with a layout size or a layout symbol
    bool logikInfo = false; // only components with a symbol
    std::array<QString, kKompColumns> patterns; // cells 1 to 8, "*" for any
    std::array<bool, 11> libraryInUse {}; // by library number 1 to 10
};

// True when the filters show the row. The library whose use is tested is the row's own library
// (from its bibID), never a number read from a text of the row.
bool komp_row_shown(const KompRow& row, const KompFilter& filter);

// Sorts `rows` by the text `key` gives for each, ascending or descending, trimmed and without
// regard to case; rows whose texts compare equal keep their order, so every sort ends. True when
// any row moved.
template <class Row, class Key> bool sort_rows_by_text(std::vector<Row>& rows, Key key, bool descending)
{
    std::vector<QString> keys;
    keys.reserve(rows.size());
    for (const Row& row : rows)
        keys.push_back(text_sort_fold(key(row)));
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A strict order: rows whose folded texts compare equal are equal and keep their order.
    std::stable_sort(order.begin(), order.end(), [&keys, descending](size_t a, size_t b) {
        const int c = QString::localeAwareCompare(keys[a], keys[b]);
        return descending ? c > 0 : c < 0;
    });
    bool moved = false;
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        moved = moved || order[i] != i;
        sorted.push_back(std::move(rows[order[i]]));
    }
    rows = std::move(sorted);
    return moved;
}

// The sort of the picker's list: `sortKolumn` is the column sorted ascending last (-1 never,
// 0 after a descending sort). Sorting the same column again sorts it descending. Texts that are
// equal after trimming and case folding keep their order, so every sort ends.
void komp_sort_rows(std::vector<KompRow>& rows, int column, int& sortKolumn);
