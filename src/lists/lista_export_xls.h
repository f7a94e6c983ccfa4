// The spreadsheet export of list pages: the rows of one list page, as its list page file holds
// them, as a spreadsheet file in the project's "xlsOutput" folder: an HTML table of text cells
// (".xls"), comma-separated values (".csv") or a typed workbook (".xlsx", lista_export_xlsx.h).
#pragma once

#include <QString>
#include <QtGlobal>

// The file formats of the export.
enum class ListaSpreadsheet { Xls, Xlsx };

// The export of the list page `pageRow` with its messages: error 57 with the path when the file
// cannot be written, and the question whether to open it when rows were exported. Reads the
// list as last generated; leaves listaTable holding the page's rows.
void lista_export_xls(qint32 pageRow, ListaSpreadsheet format = ListaSpreadsheet::Xls);

// The export's file: the page's designation names, its page number and its list name, all
// cleaned for a file name, with ".xls" (or ".xlsx") in the project's "xlsOutput" folder.
QString xls_file_name(qint32 pageRow, ListaSpreadsheet format = ListaSpreadsheet::Xls);
// A language text without its leading numbering (blanks, full stops and digits).
QString xls_heading_text(const QString& text);

// Writes the export of `pageRow` to `path` without asking anything; the number of rows counted
// as exported, or -1 when the file could not be written (`error`, when given, gets the
// system's reason).
qint32 lista_export_xls_file(qint32 pageRow, const QString& path, int* error = nullptr);
// The same rows as comma-separated values (RFC 4180): UTF-8, the cells as the list shows them,
// rows ended by CR LF, a cell quoted when it holds a comma, a double quote or a line break.
qint32 lista_export_csv_file(qint32 pageRow, const QString& path, int* error = nullptr);
