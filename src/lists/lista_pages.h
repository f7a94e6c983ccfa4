// The table of pages: the texts of its template cells.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// The text that field code `code` of a table of pages template shows for `row`; empty for a code
// the list does not have. 7305 is the page's designation seen from the open list page.
QString lista73_cellText(qint32 code, const type7300& row);
