// The store rows of the open page, family by family: what every analysis step walks over.
#pragma once

#include "model/project_document.h"
#include "model/record_access.h"

// Calls f(row, record) for every active row of record family R that lies on the open page
// (its page_Ref), in row order; f may change its copy of the record.
template <class R, class F> void forEachOnOpenPage(F f)
{
    const int page = doc().pageSetting.ref_nuSida;
    const columnTable& table = doc().store.table(R::family);
    // The page column is read first, so that the rows of other pages are not read whole (a
    // large project holds most of its rows on other pages).
    const int pageColumn = table.columnIndex("page_Ref");
    const std::vector<qint32>* pages = pageColumn >= 0 && table.column(pageColumn).kind != ColumnKind::Text
        ? &table.ints(pageColumn)
        : nullptr;
    for (int row = 1; row < table.rowCount(); ++row) {
        if ((pages && (*pages)[size_t(row)] != page) || !table.isActiveRecord(row))
            continue;
        R r = getRecord<R>(row);
        if (r.page_Ref == page)
            f(row, r);
    }
}
