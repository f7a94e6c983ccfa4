// The list data tables: column-wise row storage and the loaded-page bookkeeping.
#include "model/lista_table.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace
{

// The cell's read operator returns a reference, so an empty slot needs a text that outlives the
// call.
const QString& emptyText()
{
    static const QString empty;
    return empty;
}

// Texts that share their characters are equal without comparing them: a list's generator
// copies the base text into the slots it does not translate.
bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

ListaTransCell::ListaTransCell(const ListaTransCell& other)
    : m_base(other.m_base)
    , m_kinds(other.m_kinds)
{
    // m_own has no length of its own; the number of own bits in m_kinds is its length, so the two
    // must always change together.
    const int n = other.ownCount();
    if (n > 0) {
        m_own = std::make_unique<QString[]>(size_t(n));
        std::copy(other.m_own.get(), other.m_own.get() + n, m_own.get());
    }
}

ListaTransCell& ListaTransCell::operator=(const ListaTransCell& other)
{
    // The copy is built first and then moved in, so a failed allocation leaves this cell as it
    // was.
    if (this != &other)
        *this = ListaTransCell(other);
    return *this;
}

int ListaTransCell::ownIndex(int slot) const
{
    // Counts the own bits below the slot's two bits. With own texts in slots 1 and 3, m_kinds is
    // 0x22; for slot 3 the mask is 0xF, one bit remains, and the text is at index 1.
    return std::popcount(m_kinds & kOwnBits & ((1u << shift(slot)) - 1u));
}

int ListaTransCell::ownCount() const
{
    return std::popcount(m_kinds & kOwnBits);
}

const QString& ListaTransCell::operator[](int slot) const
{
    if (slot == 0)
        return m_base;
    switch (kind(slot)) {
    case AsBase:
        return m_base;
    case Own:
        return m_own[size_t(ownIndex(slot))];
    default:
        return emptyText();
    }
}

void ListaTransCell::set(int slot, QString v)
{
    if (slot == 0) {
        // The slots that hold the base text keep the text they held.
        if ((m_kinds & ~kOwnBits) != 0 && !sameText(v, m_base)) {
            translationArray15 all = toArray();
            all[0] = std::move(v);
            assign(all);
        } else {
            m_base = std::move(v);
        }
        return;
    }
    const Kind was = kind(slot);
    // The empty test comes first, so an empty text is stored as Empty even when the base text is
    // empty too.
    const Kind now = v.isEmpty() ? Empty : sameText(v, m_base) ? AsBase : Own;
    if (was == Own && now == Own) {
        m_own[size_t(ownIndex(slot))] = std::move(v);
        return;
    }
    // Neither the old nor the new kind has an entry in m_own, so changing the two bits leaves the
    // other slots' indexes right.
    if (was != Own && now != Own) {
        m_kinds = (m_kinds & ~(3u << shift(slot))) | (quint32(now) << shift(slot));
        return;
    }
    // A slot gains or loses its own text: the own texts are laid out again.
    translationArray15 all = toArray();
    all[size_t(slot)] = std::move(v);
    assign(all);
}

void ListaTransCell::assign(const translationArray15& v)
{
    // The base text is set before the loop because each slot's kind is decided by comparing with
    // it.
    m_base = v[0];
    quint32 kinds = 0;
    int own = 0;
    for (int slot = 1; slot < kTranslationSlots; ++slot) {
        const QString& text = v[size_t(slot)];
        const Kind k = text.isEmpty() ? Empty : sameText(text, m_base) ? AsBase : Own;
        kinds |= quint32(k) << shift(slot);
        own += k == Own ? 1 : 0;
    }
    // The second loop reads the kinds back through kind(), so they must be stored before it runs.
    m_kinds = kinds;
    if (own == 0) {
        m_own.reset();
        return;
    }
    m_own = std::make_unique<QString[]>(size_t(own));
    int i = 0;
    for (int slot = 1; slot < kTranslationSlots; ++slot) {
        if (kind(slot) == Own)
            m_own[size_t(i++)] = v[size_t(slot)];
    }
}

translationArray15 ListaTransCell::toArray() const
{
    translationArray15 v;
    v[0] = m_base;
    // Moves on only at own slots, following the order in which assign() laid the texts out.
    int i = 0;
    for (int slot = 1; slot < kTranslationSlots; ++slot) {
        switch (kind(slot)) {
        case AsBase:
            v[size_t(slot)] = m_base;
            break;
        case Own:
            v[size_t(slot)] = m_own[size_t(i++)];
            break;
        default:
            break;
        }
    }
    return v;
}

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
    // Generic because the groups hold different cell types; a new column group must be added to
    // the calls below, or row operations would leave it out of step.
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
    // No column is touched: a row past a column's end already reads as empty.
    return m_rows++;
}

void ListaTable::insertRow(int row)
{
    forEachColumn([row](auto& c) {
        // A column that ends at or before the row has nothing to shift, and the new row reads as
        // empty there.
        if (row < c.size())
            c.emplace(row);
    });
    ++m_rows;
}

void ListaTable::deleteRow(int row)
{
    forEachColumn([row](auto& c) {
        if (row < c.size())
            c.remove(row);
    });
    --m_rows;
}

void ListaTable::swapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows || b >= m_rows || a == b)
        return;
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    forEachColumn([a, b, low, high](auto& c) {
        // Two rows past the column's end are both empty already.
        if (low >= c.size())
            return;
        // The lower row may hold a value that has to move up. Swapping rows 1 and 5 in a column of
        // 3 cells first grows it to 6.
        if (high >= c.size())
            c.resize(high + 1);
        std::swap(c[a], c[b]);
    });
}

void ListaTable::permuteRows(const std::vector<int>& order)
{
    if (int(order.size()) != m_rows)
        return;
    // The permutation's cycles, found once for all columns: each cycle's rows in the order
    // their values move (row i takes the value of order[i]), each cycle ended by -1.
    std::vector<int> cycles;
    std::vector<bool> seen(order.size(), false);
    for (int start = 0; start < m_rows; ++start) {
        if (seen[size_t(start)] || order[size_t(start)] == start)
            continue;
        // For the order {2, 0, 1, 3} the walk from row 0 gives 0, 2, 1, -1; row 3 stays where it
        // is and is left out.
        for (int row = start; !seen[size_t(row)]; row = order[size_t(row)]) {
            seen[size_t(row)] = true;
            cycles.push_back(row);
        }
        cycles.push_back(-1);
    }
    if (cycles.empty())
        return;
    forEachColumn([this, &cycles](auto& c) {
        // A column that holds no row keeps holding none.
        if (c.isEmpty())
            return;
        // A cycle can reach any row, and the raw cell pointer below does not grow the column as
        // cell() does.
        if (c.size() < m_rows)
            c.resize(m_rows);
        auto* cells = c.data();
        size_t i = 0;
        while (i < cycles.size()) {
            const int first = cycles[i];
            // The first row's value is set aside, since the next move overwrites it. In the cycle
            // 0, 2, 1, row 0 takes row 2, row 2 takes row 1, and row 1 gets the held value.
            auto held = std::move(cells[first]);
            int row = first;
            for (; cycles[i + 1] != -1; ++i) {
                cells[row] = std::move(cells[cycles[i + 1]]);
                row = cycles[i + 1];
            }
            cells[row] = std::move(held);
            i += 2; // past the cycle's last row and its end mark
        }
    });
}

void ListaTable::clear()
{
    forEachColumn([](auto& c) { c.clear(); });
    m_rows = 0;
}

void ListaTable::release()
{
    forEachColumn([](auto& c) { c = {}; });
    m_rows = 0;
}

void ListaTable::truncate(int rows)
{
    if (rows < 0 || rows >= m_rows)
        return;
    forEachColumn([rows](auto& c) {
        // Shorter columns are left alone, as a resize would lengthen them with empty cells.
        if (rows < c.size())
            c.resize(rows);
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
    // The page and list ids go together with the rows, so they do not outlive the data they
    // describe. The write failure and the refused file stay for their messages.
    ListaTables& t = listaTables();
    t.listaTable.clear();
    t.lista_loadedPageID = 0;
    t.lista_loadedListID = 0;
    t.lista_rowCountA = 0;
    t.lista_rowCountB = 0;
}

void release_lista_tables()
{
    // The tables' release() knows nothing of the loaded page and the row counts, so the clear
    // calls reset those.
    clear_listaTable();
    clear_listaTable73();
    listaTables().listaTable.release();
    listaTables().listaTable73.release();
}

void clear_listaTable73()
{
    listaTables().listaTable73.clear();
}

void set_lista_loaded(qint32 page, qint32 listId)
{
    // Changes no rows. It belongs after the table is filled, because clear_listaTable() sets both
    // ids back to 0.
    listaTables().lista_loadedPageID = page;
    listaTables().lista_loadedListID = listId;
}

int count_lista_rows_of_kind(qint32 kind, const ListaTable& t)
{
    int n = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        // Reads through the const accessor, so counting never grows a column; rows past its end
        // count as kind 0.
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
        // An empty text gives no value and is not counted; "0" counts and "-1" does not.
        if (v && *v >= 0)
            ++n;
    }
    return n;
}

std::optional<qint32> parse_lista_decimal(const QString& text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Refuses an empty text and a lone minus sign. Eleven characters hold a minus and ten digits,
    // and the limit also keeps the 64-bit sum from overflowing.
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
    // Checked after the sign is applied, so "-2147483648" passes while "2147483648" gives nullopt.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}
