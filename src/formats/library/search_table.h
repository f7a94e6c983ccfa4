// The search table: the shared result rows of the project's object search window and the
// component database editor, and the editor's component rows with the value lists it offers
// as filters.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// One row: its kind (the show mode that produced it; 7 for a component database row), the
// project table row or library object id it stands for, an extra value and texts in columns 1
// to 23 (column 0 unused). Every row carries all 23 columns; a fill leaves the ones it does
// not set empty.
struct SearchTableRow {
    qint32 kind = 0;
    qint32 index = 0;
    qint32 extra = 0;
    std::array<QString, 24> col;
};

struct SearchTable {
    std::vector<SearchTableRow> rows;
};

// The table of the run, empty at start.
SearchTable& searchTable();
// Kind -1 empties the table; any other kind removes the rows of that kind, keeping the order
// of the others.
void searchTable_delete_kind(qint32 kind);

// A filter value list of the component database editor: ids with their names, each id once,
// at most 20 entries.
struct SearchFilterValues {
    static constexpr size_t kLimit = 20;
    std::vector<qint32> ids;
    std::vector<QString> names;

    // Adds an id above 0 that is not listed yet while the list has room.
    void add(qint32 id, const QString& name);
    // Orders the entries by name, case-blind and trimmed; equal names keep their order.
    void sortByName();
    void clear();
};

struct ExtDBcompFilterValues {
    SearchFilterValues groups, makers, suppliers, currencies, symbols, layouts;
};
ExtDBcompFilterValues& extDBcomp_filter_values();
void extDBcomp_clear_filter_values();

// Adds rows of kind 7 for the components of library slot 1: only object bibID when it is above
// 0, else every component of status 0 or 1; clearFirst empties the table first. Each row adds
// its values to the filter lists; a full fill also adds the library's groups, companies,
// currencies, symbols and layout symbols and sorts the lists by name.
void extDBcomp_fill_rows(qint32 bibID, bool clearFirst);
// Writes the 23 columns of table row `row` from component bibID of library slot 1; false (and
// nothing written) when the object is no component of status 0 or 1 or the row does not exist.
bool extDBcomp_update_row(qint32 bibID, int row);
