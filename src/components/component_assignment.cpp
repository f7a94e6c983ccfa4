// The component assignment's working table and list changes.
#include "components/component_assignment.h"

#include "formats/library/search_table.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbol_id_search.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/filters.h"
#include "model/number_helpers.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_types.h"

#include <QCollator>
#include <algorithm>
#include <map>

namespace
{

// Kinds of working-table rows. In both, index is the placed symbol's row in the store, which ties
// a component row to its owner. Column 7 differs: on a symbol row it holds the symbol's typ, on a
// component row its entry number counted from 1.
constexpr int kSymbolRow = 0;
constexpr int kComponentRow = 6;

// Wider than isShownKind: kinds 141 and 149 are backed up and restored although refresh leaves
// them out. backup and restore must apply the same test, since they pair lists with symbols by
// position alone.
bool isEligible(const pageSymbol_Memory& s)
{
    static constexpr qint32 kinds[] = { 10, 140, 141, 142, 143, 148, 149 };
    return s.aktiv && !s.offline && std::find(std::begin(kinds), std::end(kinds), s.typ) != std::end(kinds);
}

bool isShownKind(qint32 typ)
{
    return typ == 10 || typ == 140 || typ == 142 || typ == 143 || typ == 148;
}

std::vector<SearchTableRow>& table()
{
    return searchTable().rows;
}

// The working row of entry n of a symbol's list, or -1.
int componentTableRow(qint32 symbol, int entry)
{
    const auto& rows = table();
    for (size_t t = 0; t < rows.size(); ++t)
        if (rows[t].kind == kComponentRow && rows[t].index == symbol
            && get_number_value(rows[t].col[7]) == entry)
            return int(t);
    return -1;
}

} // namespace

TcompEditingModel& compEditingModel()
{
    static TcompEditingModel model;
    return model;
}

// The list is packed from the front, so the first slot without a positive id ends the count.
// Anything stored behind a gap would be neither counted nor shown as held, which is why
// removeEntry closes up the list.
int TcompEditingModel::countComponents(qint32 symbol)
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    if (!s.aktiv)
        return 0;
    int n = 0;
    while (n < kMaxComponents && s.kompLista[size_t(n)] > 0)
        ++n;
    return n;
}

// No row numbers are kept: the nth backup belongs to the nth eligible symbol in store order.
void TcompEditingModel::backup()
{
    m_backup.clear();
    const int count = familyRowCount<pageSymbol_Memory>();
    for (int r = 1; r < count; ++r) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(r);
        if (isEligible(s))
            m_backup.push_back({ s.kompLista, s.kompAntal, s.spareAntal });
    }
}

bool TcompEditingModel::restore()
{
    const int count = familyRowCount<pageSymbol_Memory>();
    size_t eligible = 0;
    size_t restored = 0;
    for (int r = 1; r < count; ++r) {
        pageSymbol_Memory s = get_pageSymbol_Memory(r);
        if (!isEligible(s))
            continue;
        if (eligible < m_backup.size()) {
            const Backup& b = m_backup[eligible];
            s.kompLista = b.kompLista;
            s.kompAntal = b.kompAntal;
            s.spareAntal = b.spareAntal;
            put_pageSymbol_Memory(r, s);
            ++restored;
        }
        ++eligible;
    }
    // Both comparisons are needed. With 5 backups and 4 eligible symbols, restored and eligible
    // are both 4 and only the backup size tells the mismatch; with 5 backups and 6 symbols,
    // restored stays at 5 against 6.
    return restored == eligible && restored == m_backup.size();
}

void TcompEditingModel::show()
{
    backup();
    m_dataChanged = false;
    searchTable_delete_kind(-1);
    symbolIDsearch_add_symbols(true);
    // Forgetting the last sort column makes sort(3) ascending even if the previous editing ended
    // sorted by column 3.
    m_sortKolumn = 0;
    sort(3);
    refresh();
}

// The shown rows are indexes into the working table, so this has to run after anything that adds,
// erases or reorders table rows; sort and removeEntry leave that to their callers.
void TcompEditingModel::refresh()
{
    m_rows.clear();
    const auto& rows = table();
    // Grouping by owner rather than by position lets a component row that addToSymbol appended at
    // the table's end still appear under its symbol.
    std::map<qint32, std::vector<int>> components;
    for (size_t t = 0; t < rows.size(); ++t)
        if (rows[t].kind == kComponentRow)
            components[rows[t].index].push_back(int(t));
    for (size_t t = 0; t < rows.size(); ++t) {
        const SearchTableRow& row = rows[t];
        if (row.kind != kSymbolRow || !isShownKind(get_number_value(row.col[7])))
            continue;
        bool passes = true;
        // Filter f tests column f + 1, so filters[0] belongs to column 1. A symbol must match all
        // of them; component rows are not filtered themselves.
        for (int f = 0; f < kFilters && passes; ++f)
            passes = match_wildcard(row.col[size_t(f + 1)], filters[size_t(f)]);
        if (!passes)
            continue;
        m_rows.push_back({ int(t), true });
        if (row.col[6].isEmpty())
            continue;
        for (int c : components[row.index])
            m_rows.push_back({ c, false });
    }
}

// A repeated call toggles the direction: the first sort(3) stores 3 and sorts ascending, the
// second finds 3, sorts descending and stores 0, so the third is ascending again.
void TcompEditingModel::sort(int c)
{
    if (c < 1 || c > 7)
        return;
    const bool descending = m_sortKolumn == c;
    m_sortKolumn = descending ? 0 : c;
    auto& rows = table();
    // Blocks of a symbol row and the component rows after it.
    std::vector<std::pair<size_t, size_t>> blocks;
    for (size_t t = 0; t < rows.size(); ++t) {
        if (rows[t].kind == kSymbolRow || blocks.empty())
            blocks.push_back({ t, t + 1 });
        else
            blocks.back().second = t + 1;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::vector<QCollatorSortKey> keys;
    // One key per block, taken from its first row, so the component rows never influence the
    // order.
    for (const auto& b : blocks)
        keys.push_back(collator.sortKey(text_sort_fold(rows[b.first].col[size_t(c)])));
    std::vector<size_t> order(blocks.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Descending swaps the operands instead of reversing the result, so symbols with equal text
    // keep their relative order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return descending ? keys[b].compare(keys[a]) < 0 : keys[a].compare(keys[b]) < 0;
    });
    std::vector<SearchTableRow> sorted;
    sorted.reserve(rows.size());
    // The blocks cover the table without overlap, so each row is moved out exactly once.
    for (size_t i : order)
        for (size_t t = blocks[i].first; t < blocks[i].second; ++t)
            sorted.push_back(std::move(rows[t]));
    rows = std::move(sorted);
}

QString TcompEditingModel::text(int r, int c) const
{
    if (r < 0 || size_t(r) >= m_rows.size() || c < 1 || c > 23)
        return {};
    return table()[size_t(m_rows[size_t(r)].tableRow)].col[size_t(c)];
}

qint32 TcompEditingModel::symbolOf(int r) const
{
    if (r < 0 || size_t(r) >= m_rows.size())
        return 0;
    return table()[size_t(m_rows[size_t(r)].tableRow)].index;
}

// The 0 for symbol rows and rows out of range is what replaceComponent, setQuantity and copyRows
// rely on to skip them.
int TcompEditingModel::entryOf(int r) const
{
    if (r < 0 || size_t(r) >= m_rows.size() || m_rows[size_t(r)].symbolRow)
        return 0;
    return get_number_value(text(r, 7));
}

// The limit is tested before any search for a duplicate, so a symbol with 20 entries gets error
// 320 even for a component it already holds.
int TcompEditingModel::addComponent(int r, qint32 bibID, qint32 qty, qint32 spare, const compEditingAsk& ask)
{
    if (r < 0 || size_t(r) >= m_rows.size() || !m_rows[size_t(r)].symbolRow)
        return 0;
    const qint32 symbol = symbolOf(r);
    if (countComponents(symbol) >= kMaxComponents) {
        errorMsg().visa(320);
        return 320;
    }
    const int result = addToSymbol(symbol, r, bibID, qty, spare, ask);
    refresh();
    return result;
}

// Returns 0 also when bibID is not a component, the symbol is inactive or the user declines the
// merge, so 0 does not mean something was added. The shown rows are not rebuilt here; addComponent
// and paste refresh once at the end.
int TcompEditingModel::addToSymbol(
    qint32 symbol, int, qint32 bibID, qint32 qty, qint32 spare, const compEditingAsk& ask)
{
    const symbolBib_v200 c = komponent_get_refs(0, bibID);
    if (c.typ != symbibTyp_component)
        return 0;
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    if (!s.aktiv)
        return 0;
    const int count = countComponents(symbol);
    for (int k = 0; k < count; ++k) {
        if (s.kompLista[size_t(k)] != bibID)
            continue;
        const QStringList inserts { c.beskrivning[0], QString::number(s.kompAntal[size_t(k)]),
            QString::number(qty), get_objekt_designation(symbol, 0, 0, 0, false) };
        if (ask(48, inserts) != 1)
            return 0;
        // Only the quantity is merged, 3 held and 2 added giving 5; the entry's spare quantity
        // stays as it was.
        s.kompAntal[size_t(k)] += qty;
        put_pageSymbol_Memory(symbol, s);
        // A merge is a change like any other: Cancel offers to put the quantity back.
        m_dataChanged = true;
        const int t = componentTableRow(symbol, k + 1);
        if (t >= 0)
            table()[size_t(t)].col[1] = QString::number(s.kompAntal[size_t(k)]);
        return 0;
    }
    if (count >= kMaxComponents)
        return 320;
    // As the list is packed, count is the index of the first free slot: with 4 components held,
    // the new one goes to index 4 and becomes entry 5.
    s.kompLista[size_t(count)] = bibID;
    s.kompAntal[size_t(count)] = qty;
    s.spareAntal[size_t(count)] = spare;
    put_pageSymbol_Memory(symbol, s);
    SearchTableRow row;
    row.kind = kComponentRow;
    row.index = symbol;
    symbolIDsearch_component_columns(row, bibID);
    row.col[1] = QString::number(qty);
    row.col[2] = QString::number(spare);
    row.col[7] = QString::number(count + 1);
    table().push_back(row);
    // refresh passes over the components of a symbol row whose column 6 is empty, so a first
    // component would stay hidden without this mark.
    for (SearchTableRow& t : table())
        if (t.kind == kSymbolRow && t.index == symbol)
            t.col[6] = QStringLiteral("1");
    m_dataChanged = true;
    return 0;
}

// Removing entry 2 of 4 moves entries 3 and 4 down to 2 and 3 in all three arrays, which must
// shift together because they share the index.
void TcompEditingModel::removeEntry(qint32 symbol, int n)
{
    if (n < 1 || n > kMaxComponents)
        return;
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    for (int k = n - 1; k < kMaxComponents - 1; ++k) {
        s.kompLista[size_t(k)] = s.kompLista[size_t(k + 1)];
        s.kompAntal[size_t(k)] = s.kompAntal[size_t(k + 1)];
        s.spareAntal[size_t(k)] = s.spareAntal[size_t(k + 1)];
    }
    // The shift leaves the last slot duplicated when the list was full, so it is zeroed.
    s.kompLista[kMaxComponents - 1] = 0;
    s.kompAntal[kMaxComponents - 1] = 0;
    s.spareAntal[kMaxComponents - 1] = 0;
    put_pageSymbol_Memory(symbol, s);
    m_dataChanged = true;
    const int t = componentTableRow(symbol, n);
    if (t < 0)
        return;
    table().erase(table().begin() + t);
    // The remaining component rows are renumbered to match the shifted list, because
    // componentTableRow and entryOf find entries by column 7.
    for (SearchTableRow& row : table()) {
        const int entry = get_number_value(row.col[7]);
        if (row.kind == kComponentRow && row.index == symbol && entry > n)
            row.col[7] = QString::number(entry - 1);
    }
}

void TcompEditingModel::removeRows(int first, int last)
{
    // Symbols and entry numbers are collected before anything is removed, since each removal
    // erases a table row and makes the shown rows' indexes stale until the refresh. For entries 2
    // and 4, removing 2 first would turn 4 into 3.
    std::vector<std::pair<qint32, int>> entries;
    for (int r = std::max(first, 0); r <= last && size_t(r) < m_rows.size(); ++r)
        if (!m_rows[size_t(r)].symbolRow && symbolOf(r) > 0 && entryOf(r) > 0)
            entries.push_back({ symbolOf(r), entryOf(r) });
    // Higher entries first, so that the entry numbers still to remove stay valid.
    std::sort(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [symbol, entry] : entries)
        removeEntry(symbol, entry);
    refresh();
}

bool TcompEditingModel::replaceComponent(int r, qint32 bibID)
{
    const int n = entryOf(r);
    const qint32 symbol = symbolOf(r);
    if (n < 1 || symbol < 1)
        return false;
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    if (!s.aktiv || komponent_get_refs(0, bibID).typ != symbibTyp_component)
        return false;
    s.kompLista[size_t(n - 1)] = bibID;
    put_pageSymbol_Memory(symbol, s);
    // The table row is rewritten in place, so the shown rows stay valid without a refresh.
    symbolIDsearch_component_columns(table()[size_t(m_rows[size_t(r)].tableRow)], bibID);
    m_dataChanged = true;
    return true;
}

void TcompEditingModel::setQuantity(int r, bool spare, const QString& typed)
{
    const int n = entryOf(r);
    const qint32 symbol = symbolOf(r);
    if (n < 1 || symbol < 1)
        return;
    const qint32 value = get_number_value(typed);
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    (spare ? s.spareAntal : s.kompAntal)[size_t(n - 1)] = value;
    put_pageSymbol_Memory(symbol, s);
    table()[size_t(m_rows[size_t(r)].tableRow)].col[spare ? 2 : 1] = QString::number(value);
    m_dataChanged = true;
}

// The component id comes from the store, the quantities from working columns 1 and 2, which the
// editing methods keep in step with the store.
bool TcompEditingModel::copyRows(int first, int last)
{
    bool found = false;
    for (int r = std::max(first, 0); r <= last && size_t(r) < m_rows.size(); ++r) {
        const int n = entryOf(r);
        if (n < 1)
            continue;
        const qint32 c = get_pageSymbol_Memory(symbolOf(r)).kompLista[size_t(n - 1)];
        if (c <= 0)
            continue;
        if (!found)
            m_copy.clear();
        found = true;
        m_copy.push_back({ c, get_number_value(text(r, 1)), get_number_value(text(r, 2)) });
    }
    return found;
}

int TcompEditingModel::paste(int r, const compEditingAsk& ask)
{
    if (r < 0 || size_t(r) >= m_rows.size() || !m_rows[size_t(r)].symbolRow || m_copy.empty())
        return 0;
    const qint32 symbol = symbolOf(r);
    // Every copied entry counts as a new one, even if it would merge: 18 held and 3 copied make 21
    // and give error 321 before anything is added. Past this test, addToSymbol cannot run out of
    // slots.
    if (int(m_copy.size()) + countComponents(symbol) > kMaxComponents) {
        errorMsg().visa(321);
        return 321;
    }
    for (const Copied& c : m_copy)
        addToSymbol(symbol, r, c.bibID, c.qty, c.spare, ask);
    refresh();
    return 0;
}

bool TcompEditingModel::closeCheck(const compEditingAsk& ask)
{
    if (!m_dataChanged)
        return true;
    const int answer = ask(47, {});
    if (answer == 1)
        return true;
    // Any answer other than 1 or 2 keeps the editing open with its changes.
    if (answer != 2)
        return false;
    if (restore())
        return true;
    errorMsg().visa(60);
    return false;
}
