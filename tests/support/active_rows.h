// The active rows of a record family from row 1 on, in row order: what a store holds after an
// operation, for tests to compare.
#pragma once

#include "model/record_access.h"
#include "model/store_rows.h"

#include <vector>

template <class R> std::vector<R> activeRows()
{
    std::vector<R> rows;
    for (int i = 1; i < familyRowCount<R>(); ++i)
        if (getRecord<R>(i).aktiv)
            rows.push_back(getRecord<R>(i));
    return rows;
}
