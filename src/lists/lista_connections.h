// The connection list (list type 10) and the terminal list (16): the walk along the page logic
// from a symbol connection to the symbol connections at the other end of its wires, the walk
// to the first end that the cable lists and the bills use, and the texts of their cells.
#pragma once

#include "analysis/logic_follow.h"
#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// Whether a connection row should show its to end first: a from end pointing up or left before
// a to end pointing right or down, or, between like directions, the later end first.
bool lista_ends_should_swap(
    qint32 dir1, qint32 page1, qint32 x1, qint32 y1, qint32 dir2, qint32 page2, qint32 x2, qint32 y2);
bool lista10_should_swap(const type1000& row);
void lista10_swap_ends(type1000& row);
// The wire specification's wire type data into t1031 to t1050 (nothing when its type or row
// cannot be read).
void lista10_fill_wireSpec(qint32 wireSpec, type1000& row);

// A number of tenths (or hundredths with `divisor` 100) in the shortest decimal form with the
// user's decimal separator: 1234 / 10 gives "123.4", 1230 / 10 gives "123".
QString lista_decimal_text(qint64 value, int divisor);

// The text with each "¤" (a line break in a connection text) turned into a blank.
QString lista_spaced_text(QString text);
// The text of the project's translation slot in use, without fallback.
QString lista_slot_in_use(const translationArray15& texts);
// A designation from the project's signs: installation and location when not empty, then the
// symbol ID and, when given, the connection, each `always` or only when not empty.
QString lista_designation_text(
    const QString& inst, const QString& loc, const QString& id, bool always, const QString* connection);

// The texts that field code `code` of a connection or terminal list template shows for `row`;
// empty for a code the list does not have.
QString lista10_cellText(qint32 code, const type1000& row);
QString lista16_cellText(qint32 code, const type1000& row);

// The fillers of a connection and a terminal list sheet (0-based).
bool fill_lista10_page(qint32 sheetIndex);
bool fill_lista16_page(qint32 sheetIndex);
