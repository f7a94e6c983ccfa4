// Page numbers and the finders of pages, placed symbols, cables and cable parts by their
// designation, and the page counts of list pages.
#pragma once

#include <QString>
#include <QtGlobal>

qint32 next_sidnummer(qint32 instRef, qint32 locRef, qint32 funcRef);
qint32 next_sidnummer_lowest(qint32 instRef, qint32 locRef, qint32 funcRef);

// Rows found, 0 = none.
qint32 find_pageSymbol_by_designation(
    qint32 instRef, qint32 locRef, const QString& symbolID, const QString& plintNr);
qint32 find_cable_by_designation(qint32 instRef, qint32 locRef, const QString& symbolID);
qint32 find_page_by_sidnummer(
    qint32 instRef, qint32 locRef, qint32 funcRef, qint32 sidnummer, qint32 skipRow);
// -1 when a name does not exist and `create` is not set; an empty name stands for none.
qint32 find_page_by_designation_names(bool create, const QString& instName, const QString& locName,
    const QString& funcName, qint32 sidnummer, qint32 skipRow);
bool exists_page_of_typ(qint32 instRef, qint32 locRef, qint32 funcRef, qint32 pageType);
qint32 find_pageKabelPart_row(qint32 cableRow);

// Number of list pages that `rows` rows fill at `rowsPerPage` rows a page, by list type.
qint32 lista_get_page_and_row(qint32 listType, qint32 rows, qint32 rowsPerPage, qint32 mode);
// With `firstPageFlag` the first page holds `firstPageRows` rows.
qint32 lista_count_pages(qint32 rows, qint32 rowsPerPage, qint32 firstPageRows, bool firstPageFlag);
