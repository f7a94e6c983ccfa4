// The rows of the component picker: the components of the project's libraries with the texts
// of the nine list columns and the values the filters read, which rows the filters show, and
// the sort by a column.
#pragma once

#include <QString>
#include <QtGlobal>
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

// The sort of the picker's list: `sortKolumn` is the column sorted ascending last (-1 never,
// 0 after a descending sort). Sorting the same column again sorts it descending. Texts that are
// equal after trimming and case folding keep their order, so every sort ends.
void komp_sort_rows(std::vector<KompRow>& rows, int column, int& sortKolumn);
