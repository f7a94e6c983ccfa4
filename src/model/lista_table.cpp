// The list data tables: column-wise row storage and the loaded-page bookkeeping.
#include "model/lista_table.h"

#include <algorithm>
#include <limits>
#include <utility>

ListaTable::ListaTable(int transColumns, bool gravyr)
    : m_key(kListaKeyColumns)
    , m_text(kListaTextColumns)
    , m_trans(transColumns)
    , m_num(kListaNumColumns)
{
    if (gravyr) {
        m_gravyrText.resize(kListaGravyrRows);
        m_gravyrNum.resize(kListaGravyrRows * kListaGravyrNumGroups);
    }
}

template <typename F> void ListaTable::forEachColumn(F f)
{
    auto all = [&f](auto& group) {
        for (auto& c : group)
            f(c);
    };
    all(m_key);
    all(m_text);
    all(m_trans);
    all(m_num);
    all(m_gravyrText);
    all(m_gravyrNum);
}

int ListaTable::appendRow()
{
    return m_rows++;
}

void ListaTable::insertRow(int row)
{
    forEachColumn([row](auto& c) {
        if (size_t(row) < c.size())
            c.emplace(c.begin() + row);
    });
    ++m_rows;
}

void ListaTable::deleteRow(int row)
{
    forEachColumn([row](auto& c) {
        if (size_t(row) < c.size())
            c.erase(c.begin() + row);
    });
    --m_rows;
}

void ListaTable::swapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows || b >= m_rows || a == b)
        return;
    const size_t low = size_t(std::min(a, b));
    const size_t high = size_t(std::max(a, b));
    forEachColumn([a, b, low, high](auto& c) {
        // Two rows past the column's end are both empty already.
        if (low >= c.size())
            return;
        if (high >= c.size())
            c.resize(high + 1);
        std::swap(c[size_t(a)], c[size_t(b)]);
    });
}

void ListaTable::clear()
{
    forEachColumn([](auto& c) { c.clear(); });
    m_rows = 0;
}

void ListaTable::truncate(int rows)
{
    if (rows < 0 || rows >= m_rows)
        return;
    forEachColumn([rows](auto& c) {
        if (size_t(rows) < c.size())
            c.resize(size_t(rows));
    });
    m_rows = rows;
}

ListaTables& listaTables()
{
    static ListaTables tables;
    return tables;
}

int append_lista_row()
{
    return listaTable().appendRow();
}

int append_lista73_row()
{
    return listaTables().listaTable73.appendRow();
}

void insert_lista_row(int row)
{
    listaTable().insertRow(row);
}

void delete_lista_row(int row)
{
    listaTable().deleteRow(row);
}

void swap_lista_rows(int a, int b)
{
    listaTable().swapRows(a, b);
}

void swap_lista73_rows(int a, int b)
{
    listaTables().listaTable73.swapRows(a, b);
}

void clear_listaTable()
{
    ListaTables& t = listaTables();
    t.listaTable.clear();
    t.lista_loadedPageID = 0;
    t.lista_loadedListID = 0;
    t.lista_rowCountA = 0;
    t.lista_rowCountB = 0;
}

void clear_listaTable73()
{
    listaTables().listaTable73.clear();
}

void set_lista_loaded(qint32 page, qint32 listId)
{
    listaTables().lista_loadedPageID = page;
    listaTables().lista_loadedListID = listId;
}

int count_lista_rows_of_kind(qint32 kind, const ListaTable& t)
{
    int n = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.key(1, r) == kind)
            ++n;
    }
    return n;
}

int count_lista_numbered_rows(const ListaTable& t)
{
    int n = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        const std::optional<qint32> v = parse_lista_decimal(t.text(0, r));
        if (v && *v >= 0)
            ++n;
    }
    return n;
}

std::optional<qint32> parse_lista_decimal(const QString& text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= start || text.size() > 11)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (start)
        value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}
