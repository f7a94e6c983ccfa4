// Generic record access over the columns. Each family lists its stored fields once, in column
// order, in its visitColumns function (record_families_*.h); the visitors here turn that list
// into the column layout and into get, put and add of whole records.
#pragma once

#include "model/column_store.h"
#include "model/project_document.h"
#include "model/translation_array.h"

#include <QDateTime>
#include <QString>
#include <array>

// The text a page number column keeps: the decimal digits, with "-" for a negative number.
QString pageNumberText(qint32 number);
// The number of a page number text: the first run of digits, negative when a "-" stands
// directly before it, 0 without digits; saturates at the 32-bit limits.
qint32 pageNumberFromText(const QString& text);
// The text a date column keeps: YYYYMMDDhhmmss; empty for a date that is not valid.
QString dateTimeText(const QDateTime& dateTime);
// The date of a date column's text: a null date-time unless the text is a valid time stamp.
QDateTime dateTimeFromText(const QString& text);

// Expands the array and translation-group fields of a family's field list into single
// columns (elements from 1 upwards, slots 0 to 15) and hands each column to Derived, which
// implements intColumn, boolColumn, textColumn, pageNumberColumn, dateTimeColumn and
// notInRecordColumn.
template <class Derived> class ColumnVisitor
{
public:
    void integer(const char* field, qint32& value, int element = 0)
    {
        self().intColumn(field, value, element);
    }
    void boolean(const char* field, bool& value, int element = 0)
    {
        self().boolColumn(field, value, element);
    }
    void text(const char* field, QString& value, int element = 0)
    {
        self().textColumn(field, value, element, -1);
    }
    void translation(const char* field, translationArray15& texts, int element = 0)
    {
        for (int slot = 0; slot < kTranslationSlots; ++slot)
            self().textColumn(field, texts[slot], element, slot);
    }
    template <std::size_t N> void integers(const char* field, std::array<qint32, N>& values)
    {
        for (std::size_t k = 0; k < N; ++k)
            self().intColumn(field, values[k], static_cast<int>(k) + 1);
    }
    template <std::size_t N> void booleans(const char* field, std::array<bool, N>& values)
    {
        for (std::size_t k = 0; k < N; ++k)
            self().boolColumn(field, values[k], static_cast<int>(k) + 1);
    }
    template <std::size_t N> void translations(const char* field, std::array<translationArray15, N>& groups)
    {
        for (std::size_t k = 0; k < N; ++k)
            translation(field, groups[k], static_cast<int>(k) + 1);
    }
    void pageNumber(const char* field, qint32& value) { self().pageNumberColumn(field, value); }
    void dateTime(const char* field, QDateTime& value) { self().dateTimeColumn(field, value); }
    // A column that no field of the record carries; `addValue` is what add appends to it.
    void notInRecord(const char* field, qint32 addValue) { self().notInRecordColumn(field, addValue); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

// Collects the column layout of a family.
class ColumnLayoutCollector : public ColumnVisitor<ColumnLayoutCollector>
{
public:
    std::vector<ColumnInfo> layout;

    void intColumn(const char* f, qint32&, int e) { add(f, e, -1, ColumnKind::Integer); }
    void boolColumn(const char* f, bool&, int e) { add(f, e, -1, ColumnKind::Boolean); }
    void textColumn(const char* f, QString&, int e, int s) { add(f, e, s, ColumnKind::Text); }
    void pageNumberColumn(const char* f, qint32&)
    {
        add(f, 0, -1, ColumnKind::Text, ColumnStorage::PageNumberText);
    }
    void dateTimeColumn(const char* f, QDateTime&)
    {
        add(f, 0, -1, ColumnKind::Text, ColumnStorage::DateTimeText);
    }
    void notInRecordColumn(const char* f, qint32)
    {
        add(f, 0, -1, ColumnKind::Integer, ColumnStorage::NotInRecord);
    }

private:
    void add(const char* field, int element, int slot, ColumnKind kind,
        ColumnStorage storage = ColumnStorage::Plain)
    {
        layout.push_back(ColumnInfo { field, element, slot, kind, storage });
    }
};

// Reads row `row` of every column into the record's fields; with `numbersOnly`, only the
// integer, boolean and page number columns, leaving the texts and dates as they are.
class RowReader : public ColumnVisitor<RowReader>
{
public:
    RowReader(const columnTable& table, int row, bool numbersOnly = false)
        : m_table(table)
        , m_row(row)
        , m_numbersOnly(numbersOnly)
    {
    }

    void intColumn(const char*, qint32& v, int) { v = m_table.ints(m_col++)[m_row]; }
    void boolColumn(const char*, bool& v, int) { v = m_table.ints(m_col++)[m_row] == 1; }
    void textColumn(const char*, QString& v, int, int)
    {
        if (!m_numbersOnly)
            v = m_table.texts(m_col)[m_row];
        ++m_col;
    }
    void pageNumberColumn(const char*, qint32& v) { v = pageNumberFromText(m_table.texts(m_col++)[m_row]); }
    void dateTimeColumn(const char*, QDateTime& v)
    {
        if (!m_numbersOnly)
            v = dateTimeFromText(m_table.texts(m_col)[m_row]);
        ++m_col;
    }
    void notInRecordColumn(const char*, qint32) { ++m_col; }

private:
    const columnTable& m_table;
    int m_row;
    bool m_numbersOnly;
    int m_col = 0;
};

// Writes the record's fields into row `row` of their columns; leaves other columns alone.
class RowWriter : public ColumnVisitor<RowWriter>
{
public:
    RowWriter(columnTable& table, int row)
        : m_table(table)
        , m_row(row)
    {
    }

    void intColumn(const char*, qint32& v, int) { m_table.ints(m_col++)[m_row] = v; }
    void boolColumn(const char*, bool& v, int) { m_table.ints(m_col++)[m_row] = v ? 1 : 0; }
    void textColumn(const char*, QString& v, int, int) { m_table.texts(m_col++).set(m_row, v); }
    void pageNumberColumn(const char*, qint32& v) { m_table.texts(m_col++).set(m_row, pageNumberText(v)); }
    void dateTimeColumn(const char*, QDateTime& v) { m_table.texts(m_col++).set(m_row, dateTimeText(v)); }
    void notInRecordColumn(const char*, qint32) { ++m_col; }

private:
    columnTable& m_table;
    int m_row;
    int m_col = 0;
};

// Appends the record's fields as a new last row of every column.
class RowAppender : public ColumnVisitor<RowAppender>
{
public:
    explicit RowAppender(columnTable& table)
        : m_table(table)
    {
    }

    void intColumn(const char*, qint32& v, int) { m_table.ints(m_col++).push_back(v); }
    void boolColumn(const char*, bool& v, int) { m_table.ints(m_col++).push_back(v ? 1 : 0); }
    void textColumn(const char*, QString& v, int, int) { m_table.texts(m_col++).push_back(v); }
    void pageNumberColumn(const char*, qint32& v) { m_table.texts(m_col++).push_back(pageNumberText(v)); }
    void dateTimeColumn(const char*, QDateTime& v) { m_table.texts(m_col++).push_back(dateTimeText(v)); }
    void notInRecordColumn(const char*, qint32 addValue) { m_table.ints(m_col++).push_back(addValue); }

private:
    columnTable& m_table;
    int m_col = 0;
};

// Sets every stored field to zero, false or empty (the record a get past the end answers).
class RecordEmptier : public ColumnVisitor<RecordEmptier>
{
public:
    void intColumn(const char*, qint32& v, int) { v = 0; }
    void boolColumn(const char*, bool& v, int) { v = false; }
    void textColumn(const char*, QString& v, int, int) { v.clear(); }
    void pageNumberColumn(const char*, qint32& v) { v = 0; }
    void dateTimeColumn(const char*, QDateTime& v) { v = QDateTime(); }
    void notInRecordColumn(const char*, qint32) { }
};

// The column layout of record type R, in column order.
template <class R> std::vector<ColumnInfo> recordColumnLayout()
{
    R record {};
    ColumnLayoutCollector collector;
    visitColumns(record, collector);
    return collector.layout;
}

// Row `row` of R's table as a record; the record with every field empty and `aktiv` false
// when the row is negative or at or past the row count. With `numbersOnly` its texts and dates
// stay empty: for lookups by the thousand that need neither, which would copy and convert them.
template <class R> R getRecord(int row, bool numbersOnly = false)
{
    const columnTable& table = doc().store.table(R::family);
    R record {};
    if (row < 0 || row >= table.rowCount()) {
        RecordEmptier emptier;
        visitColumns(record, emptier);
        return record;
    }
    RowReader reader(table, row, numbersOnly);
    visitColumns(record, reader);
    return record;
}

// Writes the record into row `row`; a row that is negative or at or past the row count is
// left alone and nothing is reported. Otherwise reports the change when `markModified`.
template <class R> void putRecord(int row, const R& record, bool markModified = true)
{
    columnTable& table = doc().store.table(R::family);
    if (row < 0 || row >= table.rowCount())
        return;
    RowWriter writer(table, row);
    visitColumns(const_cast<R&>(record), writer); // the writer only reads the fields
    if (markModified)
        projektChanged(true);
}

// Appends the record as a new last row, reports the change when `markModified` and returns
// the new row number.
template <class R> int addRecord(const R& record, bool markModified = true)
{
    columnTable& table = doc().store.table(R::family);
    RowAppender appender(table);
    visitColumns(const_cast<R&>(record), appender); // the appender only reads the fields
    if (markModified)
        projektChanged(true);
    return table.rowCount() - 1;
}

// Writes the record at `row`, appending empty records up to it and the record itself when the
// row is the table's next one (rows of one run stay consecutive).
template <class R> void writeRecordAt(int row, const R& record)
{
    const columnTable& table = doc().store.table(R::family);
    while (table.rowCount() < row)
        addRecord(R {});
    if (row == table.rowCount())
        addRecord(record);
    else
        putRecord(row, record);
}

// The first row from 1 whose `aktiv` column does not hold 1, or 0 when every row is in use.
int firstInactiveRow(const columnTable& table);

// Whether `row` is a row of the table from 1 whose record is not active.
template <class R> bool isFreeRow(int row)
{
    const columnTable& table = doc().store.table(R::family);
    return row >= 1 && row < table.rowCount() && !table.isActiveRecord(row);
}

// Puts the record into row `wanted` when that row is free (undo and redo give an object back
// its row), else into the first inactive row from 1, or appends it; returns the row.
template <class R> int putIntoFreeRowOrAdd(const R& record, int wanted = 0)
{
    const int row = isFreeRow<R>(wanted) ? wanted : firstInactiveRow(doc().store.table(R::family));
    if (row == 0)
        return addRecord(record);
    putRecord(row, record);
    return row;
}
