// The project column store: the 22 tables, their creation at start-up, emptying and row 0.
#include "model/column_store.h"

#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <cstring>

namespace
{

// Creates, fills and empties the project's tables. Each family's column layout decides which
// integer and text columns its table gets, and every appended row extends all of them alike. Text
// columns merely count rows until a text that is not empty arrives, which is why their appends and
// reservations take two paths. After the tables are emptied, the header rows have to go in before
// any record, so that they land in row 0.
struct FamilyEntry {
    StoreFamily family;
    const char* name;
    int sectionTag;
};

// Entry i must belong to the family whose enum value is i: the name and tag lookups index by that
// value and do not compare the family field. The tags jump from 119 to 123, so they cannot be
// computed from the position.
constexpr std::array<FamilyEntry, kStoreFamilyCount> kFamilies = { {
    { StoreFamily::instSummary, "instSummary", 100 },
    { StoreFamily::locSummary, "locSummary", 101 },
    { StoreFamily::funcSummary, "funcSummary", 102 },
    { StoreFamily::pageSummary, "pageSummary", 103 },
    { StoreFamily::pageSymbol_Memory, "pageSymbol_Memory", 104 },
    { StoreFamily::pageGrafik, "pageGrafik", 105 },
    { StoreFamily::pageText, "pageText", 106 },
    { StoreFamily::crossRefSymbol, "crossRefSymbol", 107 },
    { StoreFamily::pageWire, "pageWire", 108 },
    { StoreFamily::pageWireSpec, "pageWireSpec", 109 },
    { StoreFamily::pageLogic, "pageLogic", 110 },
    { StoreFamily::pageConnection, "pageConnection", 111 },
    { StoreFamily::daraCable, "daraCable", 112 },
    { StoreFamily::pageKabelPart, "pageKabelPart", 113 },
    { StoreFamily::symbolGravyrTyp_v2, "symbolGravyrTyp_v2", 114 },
    { StoreFamily::pageMattsattningTyp, "pageMattsattningTyp", 115 },
    { StoreFamily::IOlistTyp, "IOlistTyp", 116 },
    { StoreFamily::pageMacroLayoutTyp, "pageMacroLayoutTyp", 117 },
    { StoreFamily::pageKanal, "pageKanal", 118 },
    { StoreFamily::pageSkena, "pageSkena", 119 },
    { StoreFamily::pageGravyr, "pageGravyr", 123 },
    { StoreFamily::revRefSymbol, "revRefSymbol", 124 },
} };

// The column layouts of all families, in store order.
std::vector<std::vector<ColumnInfo>> allLayouts()
{
    // The store builds its tables in this order and finds them by enum value. Two swapped entries
    // would still compile, but each family would then get the other's columns.
    return {
        recordColumnLayout<instSummary>(),
        recordColumnLayout<locSummary>(),
        recordColumnLayout<funcSummary>(),
        recordColumnLayout<pageSummary>(),
        recordColumnLayout<pageSymbol_Memory>(),
        recordColumnLayout<pageGrafik>(),
        recordColumnLayout<pageText>(),
        recordColumnLayout<crossRefSymbol>(),
        recordColumnLayout<pageWire>(),
        recordColumnLayout<pageWireSpec>(),
        recordColumnLayout<pageLogic>(),
        recordColumnLayout<pageConnection>(),
        recordColumnLayout<daraCable>(),
        recordColumnLayout<pageKabelPart>(),
        recordColumnLayout<symbolGravyrTyp_v2>(),
        recordColumnLayout<pageMattsattningTyp>(),
        recordColumnLayout<IOlistTyp>(),
        recordColumnLayout<pageMacroLayoutTyp>(),
        recordColumnLayout<pageKanal>(),
        recordColumnLayout<pageSkena>(),
        recordColumnLayout<pageGravyr>(),
        recordColumnLayout<revRefSymbol>(),
    };
}

} // namespace

std::array<StoreFamily, kStoreFamilyCount> allStoreFamilies()
{
    std::array<StoreFamily, kStoreFamilyCount> families {};
    for (int i = 0; i < kStoreFamilyCount; ++i)
        families[i] = kFamilies[i].family;
    return families;
}

const char* storeFamilyName(StoreFamily family)
{
    return kFamilies[static_cast<int>(family)].name;
}

int storeFamilySectionTag(StoreFamily family)
{
    return kFamilies[static_cast<int>(family)].sectionTag;
}

void TextColumn::giveStorage()
{
    // pushBackGrowing calls this before it counts the new row, so one extra place spares that
    // append a second allocation: 10 rows without a reservation ask for room for 11.
    const std::size_t rows = std::max(m_reserved, m_rows + 1);
    m_values.reserve(rows);
    // Runs between reserve and resize, while the room is allocated but no QString has been
    // constructed in it yet.
    mapForFilling(m_values.data(), rows * sizeof(QString));
    // Gives every row counted so far its empty text. With no rows yet the vector stays empty until
    // the caller's push_back adds the first.
    m_values.resize(m_rows);
}

void TextColumn::set(std::size_t row, const QString& text)
{
    Q_ASSERT(row < m_rows);
    if (m_values.empty()) {
        // The row already reads as empty, so storing the text would only cost the memory of a
        // whole column.
        if (text.isEmpty())
            return;
        giveStorage();
    }
    m_values[row] = text;
}

void TextColumn::pushBackGrowing(QString text)
{
    // A column that has storage also comes here when its capacity is used up; it skips this block
    // and the push_back below enlarges the vector.
    if (m_values.empty()) {
        if (text.isEmpty()) {
            ++m_rows;
            return;
        }
        giveStorage();
    }
    m_values.push_back(std::move(text));
    ++m_rows;
}

void TextColumn::appendStoredEmpty()
{
    // The inline emplace_back counts the row after this call, so m_rows must not be raised here
    // too.
    m_values.emplace_back();
}

void TextColumn::reserve(std::size_t rows)
{
    // A column without storage only remembers the number, for giveStorage to use later. Taking the
    // maximum keeps a smaller later request from shrinking an earlier one.
    m_reserved = std::max(m_reserved, rows);
    if (!m_values.empty())
        m_values.reserve(rows);
}

void TextColumn::release()
{
    // Swapping with a temporary frees the allocation, which clear() would keep as capacity.
    std::vector<QString>().swap(m_values);
    m_rows = 0;
    m_reserved = 0;
}

bool TextColumn::operator==(const TextColumn& other) const
{
    if (m_rows != other.m_rows)
        return false;
    for (std::size_t row = 0; row < m_rows; ++row) {
        // Compares what the rows read as, so a column without storage equals one whose stored
        // texts are all empty.
        if ((*this)[row] != other[row])
            return false;
    }
    return true;
}

columnTable::columnTable(std::vector<ColumnInfo> layout)
    : m_layout(std::move(layout))
{
    // Maps a column number to its position among the columns of its own storage. The kinds
    // Integer, Text, Boolean, Text get the slots 0, 0, 1, 1, because booleans share the integer
    // columns.
    m_slotOf.reserve(m_layout.size());
    for (const ColumnInfo& info : m_layout) {
        if (info.kind == ColumnKind::Text) {
            m_slotOf.push_back(static_cast<int>(m_texts.size()));
            m_texts.emplace_back();
        } else {
            m_slotOf.push_back(static_cast<int>(m_ints.size()));
            m_ints.emplace_back();
        }
    }
}

int columnTable::columnIndex(const char* field, int element, int slot) const
{
    for (int c = 0; c < columnCount(); ++c) {
        const ColumnInfo& info = m_layout[c];
        // The names are compared by content, since equal literals need not share an address; the
        // two cheap number tests go first. The search is linear, so code that visits many rows
        // does better to look the column up once.
        if (info.element == element && info.slot == slot && std::strcmp(info.field, field) == 0)
            return c;
    }
    return -1;
}

int columnTable::appendEmptyRow()
{
    for (std::vector<qint32>& column : m_ints)
        column.push_back(0);
    for (TextColumn& column : m_texts)
        column.emplace_back();
    // Read after the append, so a table that had 5 rows returns 5, the index of its new sixth row.
    return rowCount() - 1;
}

void columnTable::clear()
{
    // Give the memory back: a project of a million rows should not hold it after it is gone.
    for (std::vector<qint32>& column : m_ints)
        std::vector<qint32>().swap(column);
    for (TextColumn& column : m_texts)
        column.release();
}

void columnTable::reserve(int rows)
{
    if (rows <= 0)
        return;
    const auto reserved = static_cast<std::size_t>(rows);
    for (std::vector<qint32>& column : m_ints) {
        column.reserve(reserved);
        // Only the room behind the existing rows is prepared: 300 rows with 1000 reserved leaves
        // 700 values, or 2800 bytes. The test also keeps the unsigned subtraction from wrapping
        // when the column is already longer.
        if (column.size() < reserved)
            mapForFilling(column.data() + column.size(), (reserved - column.size()) * sizeof(qint32));
    }
    for (TextColumn& column : m_texts)
        column.reserve(static_cast<std::size_t>(rows));
}

ProjectColumnStore::ProjectColumnStore()
{
    std::vector<std::vector<ColumnInfo>> layouts = allLayouts();
    m_tables.reserve(layouts.size());
    for (std::vector<ColumnInfo>& layout : layouts)
        m_tables.emplace_back(std::move(layout));
}

int ProjectColumnStore::columnCount() const
{
    int count = 0;
    for (const columnTable& table : m_tables)
        count += table.columnCount();
    return count;
}

void clear_project_lists()
{
    // The header rows go as well, so each table has a row count of 0 until add_project_header_rows
    // runs again.
    for (StoreFamily family : allStoreFamilies())
        doc().store.table(family).clear();
}

void clear_pageMattsattning_lists()
{
    doc().store.table(StoreFamily::pageMattsattningTyp).clear();
}

namespace
{

// Appends the header row of R: the empty record with projID in the field `setIdentity` sets.
template <class R, class SetIdentity> void addHeaderRow(SetIdentity setIdentity)
{
    // Value-initialised, so that number fields without a default of their own start at 0 rather
    // than at an indeterminate value.
    R header {};
    setIdentity(header);
    addRecord(header, false);
}

} // namespace

void add_project_header_rows(qint32 projID)
{
    // The installation, location and function tables carry the identity in a text field and need
    // it as decimal text; the others take the integer.
    const QString projIDText = QString::number(projID);
    // Each call appends, so a table that still held rows would get its header behind them, and its
    // row 0 would remain an old row.
    addHeaderRow<instSummary>([&](instSummary& r) { r.installation = projIDText; });
    addHeaderRow<locSummary>([&](locSummary& r) { r.location = projIDText; });
    addHeaderRow<funcSummary>([&](funcSummary& r) { r.func = projIDText; });
    addHeaderRow<pageSummary>([&](pageSummary& r) { r.typ = projID; });
    addHeaderRow<pageSymbol_Memory>([&](pageSymbol_Memory& r) {
        r.typ = projID;
        r.symbolUndoID = 1;
    });
    addHeaderRow<pageGrafik>([&](pageGrafik& r) { r.typ = projID; });
    addHeaderRow<pageText>([&](pageText& r) { r.typ = projID; });
    addHeaderRow<crossRefSymbol>([&](crossRefSymbol& r) { r.typ = projID; });
    addHeaderRow<pageWire>([&](pageWire& r) { r.typ = projID; });
    addHeaderRow<pageWireSpec>([&](pageWireSpec& r) { r.typ = projID; });
    addHeaderRow<pageLogic>([&](pageLogic& r) { r.typ = projID; });
    addHeaderRow<pageConnection>([&](pageConnection& r) { r.typ = projID; });
    // The identity field is not typ everywhere: this table uses inst_Ref, and page_Ref, symbol_Ref
    // and ref_EDS serve in three of those below. Code that reads the project number from row 0 has
    // to use the same field.
    addHeaderRow<daraCable>([&](daraCable& r) { r.inst_Ref = projID; });
    addHeaderRow<pageKabelPart>([&](pageKabelPart& r) {
        r.page_Ref = projID;
        r.symbolUndoID = 1;
    });
    addHeaderRow<symbolGravyrTyp_v2>([&](symbolGravyrTyp_v2& r) { r.symbol_Ref = projID; });
    addHeaderRow<pageMattsattningTyp>([&](pageMattsattningTyp& r) { r.typ = projID; });
    addHeaderRow<IOlistTyp>([&](IOlistTyp& r) { r.ref_EDS = projID; });
    addHeaderRow<pageMacroLayoutTyp>([&](pageMacroLayoutTyp& r) { r.typ = projID; });
    addHeaderRow<pageKanal>([&](pageKanal& r) { r.typ = projID; });
    addHeaderRow<pageSkena>([&](pageSkena& r) { r.typ = projID; });
    addHeaderRow<pageGravyr>([&](pageGravyr& r) { r.typ = projID; });
    addHeaderRow<revRefSymbol>([&](revRefSymbol& r) { r.typ = projID; });
}
