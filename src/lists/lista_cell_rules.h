// The rules the cell text functions of the lists share: texts of the translation slot in use,
// integers shown divided, dates of time stamps and designations built from the signs.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>

// The text of the project's slot in use, empty when that slot is empty.
QString lista_slot_text(const translationArray15& texts);
// The text of the slot in use; when it is empty, the base text as a missing translation.
QString lista_slot_text_or_base(const translationArray15& texts);
// value / divisor in the shortest decimal form with the user's decimal separator (1234 / 10
// gives 123.4, 1230 / 10 gives 123).
QString lista_number_text(qint32 value, qint32 divisor);
// value / divisor when value is above 0, else the empty text.
QString lista_positive_number_text(qint32 value, qint32 divisor);
// value / divisor, a blank and the unit when value is above 0, else the empty text.
QString lista_positive_amount_text(qint32 value, qint32 divisor, const QString& unit);
// The date of a 14-character time stamp in the user's date format; empty for an invalid stamp.
QString lista_stamp_date_text(const QString& stamp);
// sign_inst + inst and sign_loc + loc, each only when its name is not empty, then sign_sID + id
// (only when not empty unless `idAlways`).
QString lista_designation_text(const QString& inst, const QString& loc, const QString& id, bool idAlways);
