// The project column store: the open project's records held column-wise, one columnTable per
// record family, one column per stored field, record i being row i of every column. The record
// types and their get/put/add operations are in record_families_pages.h and
// record_families_objects.h; the generic record access over the columns is in record_access.h.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The 22 families in the store's order, which is also the order of the project file's sections.
enum class StoreFamily : quint8 {
    instSummary,
    locSummary,
    funcSummary,
    pageSummary,
    pageSymbol_Memory,
    pageGrafik,
    pageText,
    crossRefSymbol,
    pageWire,
    pageWireSpec,
    pageLogic,
    pageConnection,
    daraCable,
    pageKabelPart,
    symbolGravyrTyp_v2,
    pageMattsattningTyp,
    IOlistTyp,
    pageMacroLayoutTyp,
    pageKanal,
    pageSkena,
    pageGravyr,
    revRefSymbol,
};

inline constexpr int kStoreFamilyCount = 22;

// All families in store order, for loops over the whole store.
std::array<StoreFamily, kStoreFamilyCount> allStoreFamilies();

// The family's record type name ("pageWire").
const char* storeFamilyName(StoreFamily family);

// The tag byte that closes the family's section in the project file (100 to 119, 123, 124).
int storeFamilySectionTag(StoreFamily family);

// What one column holds. Booleans are integer columns holding 1 for true and 0 for false.
enum class ColumnKind : quint8 { Integer, Boolean, Text };

// How a column relates to its record field.
enum class ColumnStorage : quint8 {
    Plain, // the field's value as it is
    PageNumberText, // pageSummary.sidnummer: an integer field kept as its decimal text
    DateTimeText, // the page dates: a date-time field kept as YYYYMMDDhhmmss text
    NotInRecord, // a column no record field carries (pageWire's analysis link)
};

// The description of one column: its field, its array element and its translation slot.
struct ColumnInfo {
    const char* field = ""; // record field name; "texter.visas" for members of array entries
    int element = 0; // array element from 1, 0 when the field is no array
    int slot = -1; // translation slot 0 to 15, -1 when the field is no translation group
    ColumnKind kind = ColumnKind::Integer;
    ColumnStorage storage = ColumnStorage::Plain;
};

// One text column. In a large project most text columns are empty in every row (the translation
// slots no language uses), so a column holds only its row count until a text that is not empty
// is written to it; from then on it holds one QString per row. Reads never allocate; rows are
// written with set() or appended, so that a read through a writable column cannot make it grow.
class TextColumn
{
public:
    std::size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    // True once a text that is not empty has been written: the column then holds every row.
    bool hasStorage() const { return !m_values.empty(); }

    // The text of a row; every row of a column without storage reads as the empty text.
    const QString& operator[](std::size_t row) const
    {
        Q_ASSERT(row < m_rows);
        return m_values.empty() ? s_empty : m_values[row];
    }
    // Writes the text of a row; an empty text written to a column without storage adds none.
    void set(std::size_t row, const QString& text);
    // Appends a row. The appends are inline, their rare paths not: a file read makes millions
    // of rows, most of them in columns without storage.
    void push_back(QString text)
    {
        if (m_values.empty() || m_values.size() == m_values.capacity()) {
            pushBackGrowing(std::move(text));
            return;
        }
        m_values.push_back(std::move(text));
        ++m_rows;
    }
    // Appends an empty row.
    void emplace_back()
    {
        if (!m_values.empty())
            appendStoredEmpty();
        ++m_rows;
    }
    // Room for `rows` rows, taken when the column gets its storage.
    void reserve(std::size_t rows);
    // Empties the column and gives its memory back.
    void release();

    // True when both columns hold the same rows, with storage or without.
    bool operator==(const TextColumn& other) const;

private:
    void giveStorage();
    // push_back() where the storage is missing or full.
    void pushBackGrowing(QString text);
    // emplace_back() in a column with storage.
    void appendStoredEmpty();

    static inline const QString s_empty {};
    std::size_t m_rows = 0;
    std::size_t m_reserved = 0;
    std::vector<QString> m_values; // empty while every row is empty, else one text per row
};

// The columns of one family. All columns always have the same number of rows: rows are only
// appended to all columns together and emptied all together; they never move or disappear.
class columnTable
{
public:
    explicit columnTable(std::vector<ColumnInfo> layout);

    int rowCount() const { return static_cast<int>(m_ints.front().size()); }
    int columnCount() const { return static_cast<int>(m_layout.size()); }
    const std::vector<ColumnInfo>& layout() const { return m_layout; }
    const ColumnInfo& column(int column) const { return m_layout[column]; }

    // Direct column access: each is constant-time by row; the caller keeps every column of the
    // table at one row count and reports changes itself where they count as edits.
    // The column of an integer or boolean field, column numbers from 0 (`aktiv` is column 0).
    std::vector<qint32>& ints(int column)
    {
        Q_ASSERT(m_layout[column].kind != ColumnKind::Text);
        return m_ints[m_slotOf[column]];
    }
    const std::vector<qint32>& ints(int column) const
    {
        Q_ASSERT(m_layout[column].kind != ColumnKind::Text);
        return m_ints[m_slotOf[column]];
    }
    // The column of a text field.
    TextColumn& texts(int column)
    {
        Q_ASSERT(m_layout[column].kind == ColumnKind::Text);
        return m_texts[m_slotOf[column]];
    }
    const TextColumn& texts(int column) const
    {
        Q_ASSERT(m_layout[column].kind == ColumnKind::Text);
        return m_texts[m_slotOf[column]];
    }

    // The column number of a field (element from 1 for arrays, slot 0-15 for translation
    // groups), or -1 when the family has no such column.
    int columnIndex(const char* field, int element = 0, int slot = -1) const;

    // True when row is a record in use: 1 <= row < rowCount() and its `aktiv` holds 1.
    // Row 0 is the header row and never a record.
    bool isActiveRecord(int row) const { return row > 0 && row < rowCount() && m_ints[0][row] == 1; }

    // Appends a row holding 0 in every integer and boolean column and the empty text in every
    // text column (a deleted row as the project file carries it); returns the new row.
    int appendEmptyRow();

    // Empties every column (row 0 included).
    void clear();
    // Reserves room for `rows` rows in every column (bulk readers). The integer columns' room is
    // made resident at once, and a text column's when it takes its storage: the reader is about
    // to fill it.
    void reserve(int rows);

private:
    std::vector<ColumnInfo> m_layout;
    std::vector<int> m_slotOf; // column -> index into m_ints or m_texts by its kind
    std::vector<std::vector<qint32>> m_ints;
    std::vector<TextColumn> m_texts;
};

// The 22 tables, created at program start in store order and never freed.
class ProjectColumnStore
{
public:
    ProjectColumnStore();

    columnTable& table(StoreFamily family) { return m_tables[static_cast<int>(family)]; }
    const columnTable& table(StoreFamily family) const { return m_tables[static_cast<int>(family)]; }

    // Columns of all tables together (1,807).
    int columnCount() const;

private:
    std::vector<columnTable> m_tables;
};

// Empties every column of every table, row 0 included. Reports no change.
void clear_project_lists();

// Empties the dimension table alone (library symbol loaders reuse it). Reports no change.
void clear_pageMattsattning_lists();

// Appends the header row (row 0) to every table, which must be empty: an emptied record with
// `projID` in the family's identity field and the undo counters of pageSymbol_Memory and
// pageKabelPart at 1. Reports no change.
void add_project_header_rows(qint32 projID);
