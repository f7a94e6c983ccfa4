// The pageLogic columns the circuit analysis reads and writes, found once per use by name.
#include "analysis/logic_columns.h"

#include "model/project_document.h"

namespace
{

// Binds the integer columns of pageLogic by name once, so that later reads and writes index the
// vectors without another lookup.
std::vector<qint32>& column(columnTable& table, const char* field)
{
    return table.ints(table.columnIndex(field));
}

} // namespace

// The columns are taken from m_table, so it must stay declared before them: members are
// initialised in the order of declaration.
LogicColumns::LogicColumns()
    : m_table(doc().store.table(StoreFamily::pageLogic))
    , m_symbolRef(column(m_table, "symbol_Ref"))
    , m_typ(column(m_table, "typ"))
    , m_group(column(m_table, "group"))
    , m_infoRefID(column(m_table, "info_RefID"))
    , m_connectionRef(column(m_table, "connectionRef"))
    , m_lineType(column(m_table, "line_type_connection"))
    , m_wireRef(column(m_table, "wireRef"))
    , m_wireRefSubPage(column(m_table, "wireRef_subPage"))
    , m_wireSpecRef(column(m_table, "wireSpecRef"))
    , m_wireSpecRefSubPage(column(m_table, "wireSpecRef_subPage"))
{
}
