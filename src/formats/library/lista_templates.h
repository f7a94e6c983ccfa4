// The list templates: the rows per sheet and the flags that a list page's template (a drawing
// header of the library) gives its generation, sorting and paging.
#pragma once

#include <QtGlobal>

struct symbolBib_v200;

// The template of list page `pageRow`: its own when set, else the project's for its type.
qint32 lista_template_of_page(qint32 pageRow);

// Rows per sheet of template `bibID`, or -1 when it is no drawing header. `firstSheetFlag` is
// set when the first sheet holds a row count of its own, and `firstSheetRows` then receives
// that count: the template's for the company lists (17, 71, 72), 0 for every other list type,
// which has no first-sheet count. The table of pages (73) gives columns x rows and leaves both
// out values as they were but the flag, which it clears.
qint32 lista_template_rows_per_page(qint32 bibID, qint32& firstSheetRows, bool& firstSheetFlag);
// The paging of a company list (17, 71, 72) by its loaded template header: rows per sheet, and
// the first sheet's own row count when `firstSheetFlag` is set.
struct ListaSheetPaging {
    qint32 rowsPerSheet = 0;
    qint32 firstSheetRows = 0;
    bool firstSheetFlag = false;
};
ListaSheetPaging lista_header_paging(const symbolBib_v200& header);
// A type-75 template whose sheets the project tree counts by the page's list_infoMisc.
bool lista_template_uses_infoMisc(qint32 bibID);
// The cable list template's options: a blank row before a cable that does not start a sheet,
// a cable kept on one sheet, the cable's own columns only on its first row and a sheet's top.
bool lista12_template_blankRowBetweenCables(qint32 bibID);
bool lista12_template_cableOnOneSheet(qint32 bibID);
bool lista12_template_cableDataOnFirstRow(qint32 bibID);
// The cable list template's form: 0 one sheet per cable (sub-tables), any other value the
// running row list; -1 when the template is no drawing header.
qint32 lista12_template_form(qint32 bibID);
