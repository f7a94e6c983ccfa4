// The rules the cell text functions of the component, parts, IO, duct and rail lists add to
// those of the connection lists: texts of the slot in use with the base text as fallback,
// positive values shown divided, and dates of time stamps.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>

// The text of the slot in use; when it is empty, the base text as a missing translation.
QString lista_slot_text_or_base(const translationArray15& texts);
// value / divisor in the shortest decimal form when value is above 0, else the empty text.
QString lista_positive_number_text(qint32 value, qint32 divisor);
// value / divisor, a blank and the unit when value is above 0, else the empty text.
QString lista_positive_amount_text(qint32 value, qint32 divisor, const QString& unit);
// The stamp that stands for "no date" in the price dates of list rows: 1 January 1900, what a
// wire or cable type row never priced gives the bills of material.
QString lista_no_date_stamp();
// The date of a 14-character time stamp in the user's date format; empty for an invalid stamp
// and for the no-date stamp, so that a missing date is an empty cell on the page and in the
// spreadsheet export.
QString lista_stamp_date_text(const QString& stamp);
