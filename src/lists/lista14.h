// The revision list (list type 14): one row per revision mark of the pages in the list page's
// scope, and the texts its template cells show.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// The text that field code `code` of a revision list template shows for `row`; empty for a
// code the revision list does not have.
QString lista14_cellText(qint32 code, const type1400& row);
