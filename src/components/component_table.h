// The component table of the library open for editing: every listed component as one row of
// sixteen columns over the shared search table, with a filter per column, sorting by a column,
// typed editing that stores each change at once, new and pasted components, and the export of
// the rows shown as an HTML table that spreadsheet programs open.
#pragma once

#include "formats/library/search_table.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

inline constexpr int extDBcomp_columns = 16;

// The working-table column shown in table column c + 1 (c = 0 to 15).
int extDBcomp_column_map(int c);
// The language text of the title of table column c + 1.
int extDBcomp_title_text(int c);
// Whether table column c + 1 takes typed text, and whether it filters and sorts by number.
bool extDBcomp_column_typed(int c);
bool extDBcomp_column_numeric(int c);

// A value copied from one cell of the table for another row: a reference with its column and
// object, or a typed text.
struct CopiedCellValue {
    static constexpr int kText = 100;
    int kind = -1; // -1 nothing; the reference column c; kText for a text
    qint32 id = 0;
    QString text;
};

class ComponentTable
{
public:
    // Rebuilds the working table and the value lists from library slot 1, forgets the copied
    // value, sorts by description and shows every row.
    void show();
    // Shows the rows of the working table that pass every filter, in table order.
    void refresh();
    // Sorts the working table by the column behind table column c + 1: ascending, or descending
    // when it was the last column sorted ascending. Equal values keep their order.
    void sort(int c);

    int rowCount() const { return int(m_shown.size()); }
    // The working-table row shown in row r.
    int tableRow(int r) const { return m_shown[size_t(r)]; }
    // The text of shown row r in table column c + 1.
    QString text(int r, int c) const;
    // The object number of shown row r; 0 when r shows nothing.
    qint32 objectId(int r) const;
    std::array<QString, extDBcomp_columns> filters;
    int sortKolumn() const { return m_sortKolumn; }
    bool databaseChanged() const { return m_databaseChanged; }

    // Typed editing of row r, column c + 1, ended by the cell editor: the text is read by the
    // column's rule and the component stored. False (nothing stored, the cell shows the stored
    // value again) for a text the column cannot take; `error` is then 0 (a number that cannot be
    // read, or a pack size of 0) or the error shown: 248 for an empty order number, 888 for a
    // price or discount beyond what can be stored, 350 when the component cannot be stored.
    bool setText(int r, int c, const QString& text, const QDateTime& now, int& error);

    // A new component with a free name, shown in a row inserted at r; its object number or 0.
    qint32 newComponent(int r, const QDateTime& now);
    // A copy of component `source` named source + "@" + n with the first n free among the
    // components of its maker, status 0 and dated now, shown in a row inserted after r; its
    // object number or 0.
    qint32 pasteComponent(int r, qint32 source, const QDateTime& now);

    // Whether table column c + 1 shows a reference (group, maker, supplier, currency, symbol,
    // layout symbol), the kind of object it takes, and the object number row r refers to there.
    static bool isReferenceColumn(int c);
    qint32 referenceId(int r, int c) const;
    // Sets reference column c + 1 of row r to object `id` (0 clears it) and stores the row: false
    // when `id` names no object of the column's kind or nothing changed; `error` 350 when the
    // component cannot be stored (the row then shows what is stored).
    bool setReference(int r, int c, qint32 id, const QDateTime& now, int& error);

    // Copies the value of row r, column c + 1: a reference when it names an object, the text of
    // any other column; false when nothing was copied.
    bool copyValue(int r, int c);
    const CopiedCellValue& copiedValue() const { return m_copied; }
    void forgetCopiedValue() { m_copied = {}; }
    // Whether the copied value fits column c + 1: a reference in its own column (makers and
    // suppliers in either), a text in the typed text columns.
    bool canPasteValue(int c) const;
    // Puts the copied value into row r, column c + 1 and stores the row, as typing or picking it
    // would; false when it does not fit or nothing was stored (`error` as for those).
    bool pasteValue(int r, int c, const QDateTime& now, int& error);

    // Writes the rows shown to `path` as an HTML table in UTF-8 with its byte-order mark and CR LF
    // line ends: the number of component rows written, -1 when the file cannot be written (the
    // file that was there stays; `error`, when given, gets the system's reason). Nothing is
    // written and 0 returned when no row shows a component.
    int exportXls(const QString& path, int languageIndex, int* error = nullptr) const;

private:
    bool storeRow(int tableRow, const QDateTime& now);

    std::vector<int> m_shown;
    CopiedCellValue m_copied;
    int m_sortKolumn = 0;
    bool m_databaseChanged = false;
};

// The name a reference column shows for object `id` of library slot 1; empty when it is not
// an object of the column's kind.
QString extDBcomp_reference_name(int c, qint32 id);

// The export's file name: ".xls" appended unless the name already ends in it (any case) or is
// no longer than 3 characters.
QString extDBcomp_export_name(const QString& chosen);
// A cell's text as the export writes it: "&", "<" and ">" escaped, in that order.
QString extDBcomp_html_text(const QString& text);
