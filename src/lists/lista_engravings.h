// The engraving list: the texts of its template cells.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// The text that field code `code` of an engraving list template shows for `row`; empty for a
// code the list does not have.
QString lista15_cellText(qint32 code, const type1500& row);
