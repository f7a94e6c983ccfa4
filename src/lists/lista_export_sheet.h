// The rows of a list page as the spreadsheet exports walk them, handed cell by cell to the sheet
// being made: the HTML table of the ".xls" export or the typed workbook of the ".xlsx" export.
#pragma once

#include <QString>
#include <QtGlobal>

class ListaExportSheet
{
public:
    virtual ~ListaExportSheet() = default;
    // A heading cell: the column title of the list's field `code`.
    virtual void heading(qint32 code, const QString& title) = 0;
    // A cell of field `code`, with the text the list's sheets show for it.
    virtual void cell(qint32 code, const QString& text) = 0;
    // Ends the current row and starts the next.
    virtual void nextRow() = 0;
};

// Walks the rows of list page `pageRow` as last generated into `sheet`, with the export's
// progress window: per list type the heading rows and one row per list row. The number of rows
// counted as exported (0 after a cancel, as each list counts it). Leaves listaTable holding the
// page's rows.
qint32 lista_export_rows(ListaExportSheet& sheet, qint32 pageRow);
