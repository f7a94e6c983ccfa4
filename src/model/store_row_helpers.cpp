// Free rows, logic row removal and analysis flags over the column store.
#include "model/store_row_helpers.h"

#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "model/store_rows.h"

namespace
{

template <class R> qint32 firstFreeRow()
{
    return firstInactiveRow(doc().store.table(R::family));
}

// Whether the n rows from `first` are inactive or past the table's end, with `first` at most
// the row after the end.
bool runIsFree(const columnTable& table, qint32 first, qint32 n)
{
    if (first < 1 || first > table.rowCount())
        return false;
    for (qint32 row = first; row < first + n && row < table.rowCount(); ++row)
        if (table.isActiveRecord(row))
            return false;
    return true;
}

template <class R> qint32 firstFreeRun(qint32 n, qint32 wanted)
{
    if (n <= 0)
        return 0;
    const columnTable& table = doc().store.table(R::family);
    if (runIsFree(table, wanted, n))
        return wanted;
    qint32 runStart = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.isActiveRecord(row)) {
            runStart = 0;
            continue;
        }
        if (runStart == 0)
            runStart = row;
        if (row - runStart + 1 >= n)
            return runStart;
    }
    return 0;
}

// Empties logic row `row`; row 0 (the header row) and rows past the end are never written.
void resetLogicRow(int row)
{
    if (row < 1 || row >= familyRowCount<pageLogic>())
        return;
    pageLogic empty;
    reset_pageLogic(empty);
    put_pageLogic(row, empty);
}

// Links logic row `row` to `partner`; row 0 (the header row) and rows past the end are never
// written.
void relinkLogicRow(int row, qint32 partner)
{
    if (row < 1 || row >= familyRowCount<pageLogic>())
        return;
    pageLogic record = get_pageLogic(row);
    record.connectionRef = partner;
    put_pageLogic(row, record);
}

// One pass from `startRow`; true when a row matched.
bool deleteLogicRowsFrom(int startRow, qint32 symbolRow, qint32 group)
{
    bool found = false;
    const int count = familyRowCount<pageLogic>();
    for (int row = qMax(startRow, 0); row < count; ++row) {
        const pageLogic r = get_pageLogic(row);
        if (!r.aktiv || r.symbol_Ref != symbolRow)
            continue;
        const bool matches = r.group == group
            || (group == pageLogic_group_allConnections && r.group <= pageLogic_group_allConnections);
        if (!matches)
            continue;
        found = true;
        if ((group == pageLogic_group_wireSpec || group == pageLogic_group_wireName) && r.connectionRef > 0) {
            // The pair's second row follows its first; a pair cut off by the end of the table
            // has only the first.
            const bool secondRow = row + 1 < count;
            const qint32 a = r.connectionRef;
            const qint32 b = secondRow ? get_pageLogic(row + 1).connectionRef : 0;
            relinkLogicRow(a, b);
            relinkLogicRow(b, a);
            resetLogicRow(row);
            if (secondRow)
                resetLogicRow(row + 1);
            return true;
        }
        resetLogicRow(row);
    }
    return found;
}

} // namespace

qint32 next_free_pageSymbol_Memory()
{
    return firstFreeRow<pageSymbol_Memory>();
}
qint32 next_free_crossRefSymbol()
{
    return firstFreeRow<crossRefSymbol>();
}
qint32 next_free_pageWire()
{
    return firstFreeRow<pageWire>();
}
qint32 next_free_pageWireSpec()
{
    return firstFreeRow<pageWireSpec>();
}
qint32 next_free_pageKabelPart()
{
    return firstFreeRow<pageKabelPart>();
}
qint32 next_free_pageGravyr()
{
    return firstFreeRow<pageGravyr>();
}
qint32 next_free_revRefSymbol()
{
    return firstFreeRow<revRefSymbol>();
}
qint32 next_free_symbolGravyrTyp_v2()
{
    return firstFreeRow<symbolGravyrTyp_v2>();
}

qint32 next_free_pageText_run(qint32 n, qint32 wanted)
{
    return firstFreeRun<pageText>(n, wanted);
}
qint32 next_free_pageLogic_run(qint32 n, qint32 wanted)
{
    return firstFreeRun<pageLogic>(n, wanted);
}
qint32 next_free_IOlistTyp_run(qint32 n, qint32 wanted)
{
    return firstFreeRun<IOlistTyp>(n, wanted);
}

bool delete_pageLogic_entry(qint32 startRow, qint32 symbolRow, qint32 group)
{
    if (!deleteLogicRowsFrom(startRow, symbolRow, group) && startRow > 0)
        deleteLogicRowsFrom(0, symbolRow, group);
    return true;
}

bool clear_crossRefSymbol_analys()
{
    forEachActiveRow<crossRefSymbol>([](int row, crossRefSymbol record) {
        if (!record.analys)
            return;
        record.analys = false;
        put_crossRefSymbol(row, record);
    });
    return true;
}
