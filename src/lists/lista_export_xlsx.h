// The typed spreadsheet export of list pages: the rows the ".xls" export writes, as a workbook
// (".xlsx") whose numbers are number cells, whose prices have their currency in a column of their
// own, whose dates are date cells and whose designations and order numbers stay text.
#pragma once

#include <QString>
#include <QtGlobal>

// How the typed export writes the cells of a list field.
enum class ListaCellKind {
    Text, // always text, whatever it looks like
    Count, // a whole number
    Decimal, // a number, maybe followed by its unit, shown with the project's decimals
    Money, // an amount shown with two decimals
    Price, // an amount followed by its currency: the currency goes to a column of its own
    Date, // a date in the user's date pattern
};
ListaCellKind lista_cell_kind(qint32 code);

// The number format of a date cell made from the user's date pattern (text 5): "0##1-##2-##3"
// gives "yyyy\-mm\-dd".
QString xlsx_date_format();

// Writes the typed export of list page `pageRow` (as last generated) to `path` through a
// protected write, without asking anything; the number of rows counted as exported, as the
// ".xls" export counts them, or -1 when the file could not be written (`error`, when given,
// gets the system's error number; 0 when the workbook itself could not be made).
qint32 lista_export_xlsx_file(qint32 pageRow, const QString& path, int* error = nullptr);
