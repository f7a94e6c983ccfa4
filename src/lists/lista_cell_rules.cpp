// The rules the cell text functions of the component, parts, IO, duct and rail lists share.
#include "lists/lista_cell_rules.h"

#include "lists/lista_connections.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"

QString lista_slot_text_or_base(const translationArray15& texts)
{
    return translation_get_current_text(texts, true);
}

QString lista_positive_number_text(qint32 value, qint32 divisor)
{
    return value > 0 ? lista_decimal_text(value, divisor) : QString();
}

QString lista_positive_amount_text(qint32 value, qint32 divisor, const QString& unit)
{
    // An empty unit still leaves the blank behind the number. With divisor 10000 and unit "m",
    // 25000 gives 2.5 and the unit, while 0 and -5 give an empty cell.
    return value > 0 ? lista_decimal_text(value, divisor) + QLatin1Char(' ') + unit : QString();
}

QString lista_no_date_stamp()
{
    return time_stamp_text_of_fields(1900, 1, 1, 0, 0, 0);
}

QString lista_stamp_date_text(const QString& stamp)
{
    // Compared before parsing because 1 January 1900 is a valid date, which the isValid() test
    // below would not filter out.
    if (stamp == lista_no_date_stamp())
        return QString();
    const QDateTime at = parse_time_stamp_text(stamp);
    return at.isValid() ? date_text(at) : QString();
}
