// Direct column access to the pageLogic table for the circuit analysis: the links it derives
// (partners, wire name and specification links, line types) are written straight into the
// columns, which does not mark the project modified, and the walks read rows by the thousand.
#pragma once

#include "model/column_store.h"

#include <algorithm>
#include <vector>

class LogicColumns
{
public:
    LogicColumns();

    int rowCount() const { return m_table.rowCount(); }
    bool exists(int row) const { return row > 0 && row < rowCount(); }
    bool active(int row) const { return m_table.isActiveRecord(row); }

    // The value of a column at `row`; 0 for a row that does not exist.
    qint32 symbol_Ref(int row) const { return at(m_symbolRef, row); }
    qint32 typ(int row) const { return at(m_typ, row); }
    qint32 group(int row) const { return at(m_group, row); }
    qint32 info_RefID(int row) const { return at(m_infoRefID, row); }
    qint32 connectionRef(int row) const { return at(m_connectionRef, row); }
    qint32 line_type_connection(int row) const { return at(m_lineType, row); }
    qint32 wireRef(int row) const { return at(m_wireRef, row); }
    qint32 wireRef_subPage(int row) const { return at(m_wireRefSubPage, row); }
    qint32 wireSpecRef(int row) const { return at(m_wireSpecRef, row); }
    qint32 wireSpecRef_subPage(int row) const { return at(m_wireSpecRefSubPage, row); }

    // Writes a column at `row`; a row that does not exist is left alone.
    void setInfo_RefID(int row, qint32 v) { put(m_infoRefID, row, v); }
    void setConnectionRef(int row, qint32 v) { put(m_connectionRef, row, v); }
    void setLine_type_connection(int row, qint32 v) { put(m_lineType, row, v); }
    void setWireRef(int row, qint32 v) { put(m_wireRef, row, v); }
    void setWireRef_subPage(int row, qint32 v) { put(m_wireRefSubPage, row, v); }
    void setWireSpecRef(int row, qint32 v) { put(m_wireSpecRef, row, v); }
    void setWireSpecRef_subPage(int row, qint32 v) { put(m_wireSpecRefSubPage, row, v); }

    // The link columns whole, for walks over every row (forEachNonZeroRow).
    const std::vector<qint32>& wireRefColumn() const { return m_wireRef; }
    const std::vector<qint32>& wireSpecRefColumn() const { return m_wireSpecRef; }
    const std::vector<qint32>& wireRef_subPageColumn() const { return m_wireRefSubPage; }
    const std::vector<qint32>& wireSpecRef_subPageColumn() const { return m_wireSpecRefSubPage; }

private:
    qint32 at(const std::vector<qint32>& column, int row) const
    {
        return exists(row) ? column[size_t(row)] : 0;
    }
    void put(std::vector<qint32>& column, int row, qint32 v)
    {
        if (exists(row))
            column[size_t(row)] = v;
    }

    columnTable& m_table;
    std::vector<qint32>& m_symbolRef;
    std::vector<qint32>& m_typ;
    std::vector<qint32>& m_group;
    std::vector<qint32>& m_infoRefID;
    std::vector<qint32>& m_connectionRef;
    std::vector<qint32>& m_lineType;
    std::vector<qint32>& m_wireRef;
    std::vector<qint32>& m_wireRefSubPage;
    std::vector<qint32>& m_wireSpecRef;
    std::vector<qint32>& m_wireSpecRefSubPage;
};

// Calls f(row) for each active pageLogic row of object `owner` in `group`, walking from row
// `first`: rows of other owners before the first match are passed over, the first one after
// a match ends the walk (an object's rows are consecutive). f returns false to stop early.
template <class F>
void forEachOwnLogicRow(const LogicColumns& logic, int first, qint32 owner, qint32 group, F f)
{
    bool seen = false;
    for (int r = first > 1 ? first : 1; r < logic.rowCount(); ++r) {
        if (!logic.active(r) || logic.symbol_Ref(r) != owner || logic.group(r) != group) {
            if (seen)
                return;
            continue;
        }
        seen = true;
        if (!f(r))
            return;
    }
}

// Calls f(row) for every row from 1 whose value is not 0 in one of `columns` (of one table), in
// row order. Every page the check opens walks the links of the whole project, which are mostly 0:
// the rows are looked at in blocks, and a block of zeros is passed over at once. f may write the
// row it is given.
template <class F, class... Columns> void forEachNonZeroRow(F f, const Columns&... columns)
{
    constexpr std::size_t kBlock = 16;
    const std::size_t rows = std::min({ columns.size()... });
    const auto nonZero = [&](std::size_t row) { return ((columns[row] != 0) || ...); };
    std::size_t row = 1;
    for (; row + kBlock <= rows; row += kBlock) {
        qint32 any = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            any |= (columns[row + k] | ...);
        if (any == 0)
            continue;
        for (std::size_t k = 0; k < kBlock; ++k)
            if (nonZero(row + k))
                f(int(row + k));
    }
    for (; row < rows; ++row)
        if (nonZero(row))
            f(int(row));
}
