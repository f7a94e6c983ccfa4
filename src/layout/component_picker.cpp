// The rows of the component picker.
#include "layout/component_picker.h"

#include "model/bib_id.h"
#include "model/filters.h"

#include <algorithm>

bool komp_row_shown(const KompRow& row, const KompFilter& filter)
{
    if (filter.layoutInfo && !((row.layoutWidth > 0 && row.layoutHeight > 0) || row.layoutSymbol > 0))
        return false;
    if (filter.logikInfo && row.symbol <= 0)
        return false;
    const qint32 library = bibID_get_library(row.bibID);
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
    sortKolumn = descending ? 0 : column;
    std::vector<QString> keys;
    keys.reserve(rows.size());
    for (const KompRow& row : rows)
        keys.push_back(text_sort_fold(row.cells[size_t(column)]));
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A strict order: rows whose folded texts compare equal are equal and keep their order.
    std::stable_sort(order.begin(), order.end(), [&keys, descending](size_t a, size_t b) {
        const int c = QString::localeAwareCompare(keys[a], keys[b]);
        return descending ? c > 0 : c < 0;
    });
    std::vector<KompRow> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}
