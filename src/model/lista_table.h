// The list data tables: the rows of one list at a time, column by column, addressed by group
// and number by the generators, the sort and the list page file; and which page's rows they hold.
#pragma once

#include "model/translation_array.h"
#include "platform/files.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Column groups of a list data table.
inline constexpr int kListaKeyColumns = 5;
inline constexpr int kListaTextColumns = 100;
inline constexpr int kListaTransColumns = 11;
inline constexpr int kListaNumColumns = 19;
// The engraving rows: text rows 1 to 15 and four value groups of 15 each.
inline constexpr int kListaGravyrRows = 15;
inline constexpr int kListaGravyrNumGroups = 4;

// Row kinds kept in key column 1 where a list has more than one row record.
inline constexpr qint32 kListaKindCableCore = 11;
inline constexpr qint32 kListaKindCableMain = 12;
inline constexpr qint32 kListaKindCableA = 12001;
inline constexpr qint32 kListaKindCableB = 12002;
inline constexpr qint32 kListaKindPartsSupplier = 17001;
inline constexpr qint32 kListaKindPartsItem = 17002;
inline constexpr qint32 kListaKindWireSupplier = 71001;
inline constexpr qint32 kListaKindWireItem = 71002;
inline constexpr qint32 kListaKindCableSupplier = 72001;
inline constexpr qint32 kListaKindCableItem = 72002;
inline constexpr qint32 kListaKindPlacementHead = 75001;
inline constexpr qint32 kListaKindPlacementRow = 75002;

// One translated cell of a list data table: the texts of the 16 translation slots. A list
// cell mostly holds its base text (slot 0) in every slot, or the base text alone, so the cell
// keeps the base text once, two bits per other slot saying whether it is empty, the base text or
// a text of its own, and only the own texts. A cell takes 40 bytes where 16 texts would take
// 384: the lists of a large project write tens of thousands of rows of several such columns.
class ListaTransCell
{
public:
    // A slot of a cell written through the table's non-const accessor.
    class Slot
    {
    public:
        Slot(ListaTransCell& cell, int slot)
            : m_cell(cell)
            , m_slot(slot)
        {
        }
        Slot& operator=(QString v)
        {
            m_cell.set(m_slot, std::move(v));
            return *this;
        }
        operator const QString&() const { return std::as_const(m_cell)[m_slot]; }

    private:
        ListaTransCell& m_cell;
        int m_slot;
    };

    ListaTransCell() = default;
    ListaTransCell(const ListaTransCell& other);
    ListaTransCell(ListaTransCell&&) noexcept = default;
    ListaTransCell& operator=(const ListaTransCell& other);
    ListaTransCell& operator=(ListaTransCell&&) noexcept = default;

    // The text of `slot` (0 to 15).
    const QString& operator[](int slot) const;
    Slot operator[](int slot) { return Slot(*this, slot); }
    void set(int slot, QString v);
    // Every slot at once, and back.
    void assign(const translationArray15& v);
    translationArray15 toArray() const;

private:
    // What a slot from 1 on holds, two bits per slot in m_kinds (slot 1 in the lowest two).
    enum Kind : quint32 { Empty = 0, AsBase = 1, Own = 2 };
    static constexpr quint32 kOwnBits = 0xAAAAAAAAu;
    static int shift(int slot) { return 2 * (slot - 1); }
    Kind kind(int slot) const { return Kind((m_kinds >> shift(slot)) & 3u); }
    // The index in m_own of the own text of `slot`: the own slots before it.
    int ownIndex(int slot) const;
    int ownCount() const;

    QString m_base;
    quint32 m_kinds = 0;
    // The own texts, in slot order.
    std::unique_ptr<QString[]> m_own;
};
// A cell moves as its bytes: a column grows in place of being copied cell by cell.
Q_DECLARE_TYPEINFO(ListaTransCell, Q_RELOCATABLE_TYPE);

// One list data table: every column has the same number of rows, numbered from 0. A new row
// holds 0 in every integer column and the empty text in every text column.
class ListaTable
{
public:
    // `transColumns` translated columns; the engraving columns only when `gravyr` is set.
    ListaTable(int transColumns, bool gravyr);

    int rowCount() const { return m_rows; }
    // Appends an empty row and returns its index.
    int appendRow();
    // Inserts an empty row at `row` (0 to rowCount()); later rows move up by one.
    void insertRow(int row);
    // Removes the existing row `row`; later rows move down by one.
    void deleteRow(int row);
    // Exchanges two rows; does nothing unless both are below rowCount().
    void swapRows(int a, int b);
    // Puts the rows in a new order: row i then holds the row that was at order[i]. `order`
    // holds each row index once. Each column is reordered in place, one column at a time.
    void permuteRows(const std::vector<int>& order);
    // Removes every row, keeping the columns (and the room their rows took, for the next list).
    void clear();
    // Removes every row and gives the room the columns took back to the heap.
    void release();
    // Drops the rows from `rows` on (a failed load taking back what it appended).
    void truncate(int rows);

    int transColumns() const { return int(m_trans.size()); }
    bool hasGravyr() const { return !m_gravyrText.empty(); }

    // Writes one cell; an empty value (0, an empty text) past the rows its column keeps takes no
    // memory: generators write every field of every row, most of them empty.
    void setKey(int column, int row, qint32 v) { put(m_key[column], row, v); }
    void setText(int column, int row, const QString& v) { put(m_text[column], row, v); }
    void setTrans(int column, int row, const translationArray15& v) { putTrans(m_trans[column], row, v); }
    void setNum(int column, int row, qint32 v) { put(m_num[column], row, v); }
    void setGravyrText(int line, int row, const translationArray15& v)
    {
        putTrans(m_gravyrText[line - 1], row, v);
    }
    void setGravyrNum(int group, int line, int row, qint32 v)
    {
        put(m_gravyrNum[group * kListaGravyrRows + line - 1], row, v);
    }

    qint32& key(int column, int row) { return cell(m_key[column], row); }
    qint32 key(int column, int row) const { return cell(m_key[column], row); }
    QString& text(int column, int row) { return cell(m_text[column], row); }
    const QString& text(int column, int row) const { return cell(m_text[column], row); }
    ListaTransCell& trans(int column, int row) { return cell(m_trans[column], row); }
    const ListaTransCell& trans(int column, int row) const { return cell(m_trans[column], row); }
    qint32& num(int column, int row) { return cell(m_num[column], row); }
    qint32 num(int column, int row) const { return cell(m_num[column], row); }
    // Engraving text row `line` (1 to 15) and value `group` (0 to 3) of text row `line`.
    ListaTransCell& gravyrText(int line, int row) { return cell(m_gravyrText[line - 1], row); }
    const ListaTransCell& gravyrText(int line, int row) const { return cell(m_gravyrText[line - 1], row); }
    qint32& gravyrNum(int group, int line, int row)
    {
        return cell(m_gravyrNum[group * kListaGravyrRows + line - 1], row);
    }
    qint32 gravyrNum(int group, int line, int row) const
    {
        return cell(m_gravyrNum[group * kListaGravyrRows + line - 1], row);
    }

private:
    // A column's cells move as bytes when it grows (a list of a large project has tens of
    // thousands of rows), and a large column grows in place.
    template <typename T> using Column = QList<T>;
    // A column keeps its rows up to the last one written to and no further: the rows past its
    // end read as 0 or the empty text. So an appended row takes no memory until a cell of it is
    // written, and a column that is never written takes none at all.
    template <typename T> T& cell(Column<T>& column, int row)
    {
        if (row >= column.size())
            column.resize(row + 1);
        return column[row];
    }
    template <typename T> const T& cell(const Column<T>& column, int row) const
    {
        static const T empty {};
        return row < column.size() ? column[row] : empty;
    }
    template <typename T> void put(Column<T>& column, int row, const T& value)
    {
        if (row >= column.size() && value == T {})
            return;
        cell(column, row) = value;
    }
    void putTrans(Column<ListaTransCell>& column, int row, const translationArray15& value)
    {
        if (row >= column.size() && value == translationArray15 {})
            return;
        cell(column, row).assign(value);
    }
    // Calls `f` on every column.
    template <typename F> void forEachColumn(F f);

    int m_rows = 0;
    std::vector<Column<qint32>> m_key;
    std::vector<Column<QString>> m_text;
    std::vector<Column<ListaTransCell>> m_trans;
    std::vector<Column<qint32>> m_num;
    std::vector<Column<ListaTransCell>> m_gravyrText;
    std::vector<Column<qint32>> m_gravyrNum;
};

// The two list data tables and what they hold. Program-wide: created at start-up, emptied,
// never freed.
struct ListaTables {
    // The rows of the list being generated or of the list page file read last.
    ListaTable listaTable { kListaTransColumns, true };
    // The rows of the table of pages while it is generated.
    ListaTable listaTable73 { 2, false };
    // The page (pageSummary row) whose rows listaTable holds, and the list id they were read
    // or generated for; -1 when no page's rows count as loaded.
    qint32 lista_loadedPageID = 0;
    qint32 lista_loadedListID = 0;
    // Rows of the cable list sub-tables A and B read last.
    qint32 lista_rowCountA = 0;
    qint32 lista_rowCountB = 0;
    // The list page file whose write failed last and the system's error number (0: a row the
    // format cannot store), for the message that names them; an empty path when the last
    // write went through.
    FileFailure lista_writeFailure;
    // The list page file refused last because it holds more rows than a list page reads; empty
    // once the message that names it was shown.
    QString lista_refusedFile;
};

ListaTables& listaTables();
inline ListaTable& listaTable()
{
    return listaTables().listaTable;
}

// Row operations of the two tables under the names the list code uses: an append returns the
// new row's index; insert takes 0 to the row count, delete an existing row.
int append_lista_row();
int append_lista73_row();
void insert_lista_row(int row);
void delete_lista_row(int row);
void swap_lista_rows(int a, int b);
void swap_lista73_rows(int a, int b);

// Empties listaTable and forgets which page it held.
void clear_listaTable();
// Empties both tables as clear_listaTable and clear_listaTable73 do, and gives back the room the
// rows of the lists took: for a project's close, after which the next project's lists start
// afresh.
void release_lista_tables();
void clear_listaTable73();
// Records that listaTable now holds the rows of list `listId` of page `page`.
void set_lista_loaded(qint32 page, qint32 listId);
// Rows of listaTable whose kind (key column 1) is `kind`.
int count_lista_rows_of_kind(qint32 kind, const ListaTable& table = listaTable());
// Rows of listaTable whose text column 0 holds a number of 0 or more (the head and placement
// rows of the bill of materials by placement count alike).
int count_lista_numbered_rows(const ListaTable& table = listaTable());

// The integer of a decimal text as an integer-to-text conversion writes it: an optional minus
// sign and digits, nothing else, within 32 bits. nullopt for any other text.
std::optional<qint32> parse_lista_decimal(const QString& text);
