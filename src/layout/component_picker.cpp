// The rows of the component picker.
#include "layout/component_picker.h"

#include "model/bib_id.h"
#include "model/filters.h"

#include <algorithm>

// Tests a component row against the filters, cheapest checks first and the text patterns last, and
// sorts the rows by one column.
bool komp_row_shown(const KompRow& row, const KompFilter& filter)
{
    if (filter.layoutInfo && !((row.layoutWidth > 0 && row.layoutHeight > 0) || row.layoutSymbol > 0))
        return false;
    if (filter.logikInfo && row.symbol <= 0)
        return false;
    const qint32 library = bibID_get_library(row.bibID);
    // Library numbers outside 1 to 10 pass this filter; the range test also keeps the index inside
    // the array.
    if (library >= 1 && library <= 10 && !filter.libraryInUse[size_t(library)])
        return false;
    for (int c = 1; c < kKompColumns; ++c) {
        const QString& pattern = filter.patterns[size_t(c)];
        if (pattern.isEmpty())
            continue;
        const QString text = c == 2 ? remove_bibPrefix(row.cells[size_t(c)]) : row.cells[size_t(c)];
        if (!match_wildcard(text, pattern))
            return false;
    }
    return true;
}

void komp_sort_rows(std::vector<KompRow>& rows, int column, int& sortKolumn)
{
    if (column < 0 || column >= kKompColumns)
        return;
    const bool descending = sortKolumn == column;
    // Choosing column 3 three times sorts ascending, descending, ascending, while sortKolumn goes
    // 3, 0, 3.
    sortKolumn = descending ? 0 : column;
    sort_rows_by_text(
        rows, [column](const KompRow& row) { return row.cells[size_t(column)]; }, descending);
}
