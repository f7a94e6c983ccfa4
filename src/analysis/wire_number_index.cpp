// The project's wire names by number, kept in step with the number column.
#include "analysis/wire_number_index.h"

#include "model/project_document.h"

#include <algorithm>

namespace
{

const TextColumn& wireNumberColumn()
{
    const columnTable& table = doc().store.table(StoreFamily::pageWire);
    return table.texts(table.columnIndex("wireNumber"));
}

// Returned by reference so that the holder's constructor and destructor can set the pointer as
// well as read it; it is null while no holder lives.
WireNumberIndex*& heldIndex()
{
    static WireNumberIndex* held = nullptr;
    return held;
}

// True when `now` is the very text `seen` holds: neither written since.
bool sameText(const QString& now, const QString& seen)
{
    // The copy in `seen` keeps its text alive, so a later text cannot turn up at the same address.
    return now.constData() == seen.constData() && now.size() == seen.size();
}

} // namespace

void WireNumberIndex::update()
{
    const TextColumn& numbers = wireNumberColumn();
    const size_t rows = numbers.size();
    if (rows < m_seen.size()) {
        // The table was emptied (another project): taken in anew.
        m_seen.clear();
        m_rows.clear();
    }
    for (size_t row = 1; row < m_seen.size(); ++row) {
        const QString& now = numbers[row];
        if (sameText(now, m_seen[row]))
            continue;
        // A number rewritten with equal characters has a new address but keeps its place; only the
        // copy below is renewed, so the next update passes it by address again.
        if (now != m_seen[row]) {
            // The old number is known only from `m_seen`, so the row is removed before that entry
            // is overwritten.
            remove(int(row), m_seen[row]);
            add(int(row), now);
        }
        m_seen[row] = now;
    }
    m_seen.reserve(rows);
    // After an update over 4 rows `m_seen` has 4 entries, so the next one starts at row 4.
    for (size_t row = std::max<size_t>(m_seen.size(), 1); row < rows; ++row) {
        if (m_seen.empty())
            m_seen.emplace_back(); // row 0, the header row, is no name
        m_seen.push_back(numbers[row]);
        add(int(row), numbers[row]);
    }
}

const std::vector<int>& WireNumberIndex::rowsOf(const QString& number) const
{
    // Static, since the caller receives a reference that must outlive the call.
    static const std::vector<int> none;
    const auto found = m_rows.constFind(number);
    return found == m_rows.cend() ? none : *found;
}

void WireNumberIndex::add(int row, const QString& number)
{
    std::vector<int>& rows = m_rows[number];
    // Inserted in place to keep row order: 5 into {2, 9} gives {2, 5, 9}.
    rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
}

void WireNumberIndex::remove(int row, const QString& number)
{
    const auto found = m_rows.find(number);
    if (found == m_rows.end())
        return;
    std::vector<int>& rows = *found;
    rows.erase(std::remove(rows.begin(), rows.end(), row), rows.end());
    if (rows.empty())
        m_rows.erase(found);
}

WireNumberIndexHeld::WireNumberIndexHeld()
    : m_before(heldIndex())
{
    heldIndex() = &m_index;
}

WireNumberIndexHeld::~WireNumberIndexHeld()
{
    // An inner holder gives back the outer one's index, so holders must end in reverse order.
    heldIndex() = m_before;
}

WireNumberIndex* heldWireNumberIndex()
{
    return heldIndex();
}
