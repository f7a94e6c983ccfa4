// Walking the rows of one record family of the column store: the row count and the active
// records from row 1 upwards, as every search over project records does.
#pragma once

#include "model/project_document.h"
#include "model/record_access.h"

// Number of rows of R's table, row 0 included.
template <class R> int familyRowCount()
{
    return doc().store.table(R::family).rowCount();
}

// Calls visit(row, record) for each active row from `first` (at least 1) in ascending order
// until visit returns true; gives that row, 0 when none.
template <class R, class Visit> int findActiveRow(Visit visit, int first = 1)
{
    const columnTable& table = doc().store.table(R::family);
    for (int row = qMax(first, 1); row < table.rowCount(); ++row) {
        if (!table.isActiveRecord(row))
            continue;
        if (visit(row, getRecord<R>(row)))
            return row;
    }
    return 0;
}

// Calls visit(row, record) for every active row from 1 in ascending order.
template <class R, class Visit> void forEachActiveRow(Visit visit)
{
    findActiveRow<R>([&](int row, const R& record) {
        visit(row, record);
        return false;
    });
}
