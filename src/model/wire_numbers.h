// Proposed wire numbers for wire names of circuit pages, by numbering mode: fixed "0" prefix,
// the open page's number, its column and row, or a placeholder, each with the highest or the
// lowest free number after that prefix.
#pragma once

#include <QString>
#include <QtGlobal>

// Mode 0 empty; 1 "0" + lowest free; 2 "0" + highest + 1; 3 page number + lowest free; 4 page
// number and column label of x + lowest free; 5 with the row label of y too; -1 "?_" + highest
// + 1 over every wire name. `excludedRow` (0 = none) is the wire name being edited.
QString make_wireNumber(qint32 mode, qint32 x, qint32 y, qint32 excludedRow);
QString next_wireNumber(const QString& prefix, qint32 excludedRow);
QString next_wireNumber_lowest(const QString& prefix, qint32 excludedRow);
