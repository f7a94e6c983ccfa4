// Compares two project stores field by field: the first field in which their active rows differ.
#pragma once

#include "model/column_store.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <string>

// Whether column `c` of row `row` of table `t` of `family` holds nothing that counts.
using StoreFieldIgnored = std::function<bool(StoreFamily family, const columnTable& t, int row, int c)>;

// The first field in which the active rows of two stores differ, as "family row n field: want
// is got"; empty when every active row of every family is the same. Row 0 (the counters) is
// left out. A field that `ignored` names in both stores does not count.
inline std::string firstStoreDifference(
    const ProjectColumnStore& want, const ProjectColumnStore& got, const StoreFieldIgnored& ignored = {})
{
    for (const StoreFamily family : allStoreFamilies()) {
        const columnTable& a = want.table(family);
        const columnTable& b = got.table(family);
        const std::string where = storeFamilyName(family) + std::string(" row ");
        for (int row = 1; row < std::max(a.rowCount(), b.rowCount()); ++row) {
            const bool inA = a.isActiveRecord(row);
            const bool inB = b.isActiveRecord(row);
            if (!inA && !inB)
                continue;
            if (inA != inB)
                return where + std::to_string(row) + (inA ? " is gone" : " is new");
            for (int c = 0; c < a.columnCount(); ++c) {
                const ColumnInfo& info = a.column(c);
                const bool text = info.kind == ColumnKind::Text;
                const QString va = text ? a.texts(c)[row] : QString::number(a.ints(c)[row]);
                const QString vb = text ? b.texts(c)[row] : QString::number(b.ints(c)[row]);
                if (va != vb && !(ignored && ignored(family, a, row, c) && ignored(family, b, row, c)))
                    return where + std::to_string(row) + " " + info.field + "[" + std::to_string(info.element)
                        + "/" + std::to_string(info.slot) + "]: " + va.toStdString() + " is "
                        + vb.toStdString();
            }
        }
    }
    return {};
}
