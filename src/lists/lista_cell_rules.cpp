// The rules the cell text functions of the lists share.
#include "lists/lista_cell_rules.h"

#include "model/project_document.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"

#include <QLocale>

QString lista_slot_text(const translationArray15& texts)
{
    return texts[size_t(projectTranslationSlot())];
}

QString lista_slot_text_or_base(const translationArray15& texts)
{
    return translation_get_current_text(texts, true);
}

QString lista_number_text(qint32 value, qint32 divisor)
{
    const double shown = divisor == 0 ? double(value) : double(value) / double(divisor);
    QString text = QString::number(shown, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QString lista_positive_number_text(qint32 value, qint32 divisor)
{
    return value > 0 ? lista_number_text(value, divisor) : QString();
}

QString lista_positive_amount_text(qint32 value, qint32 divisor, const QString& unit)
{
    return value > 0 ? lista_number_text(value, divisor) + QLatin1Char(' ') + unit : QString();
}

QString lista_stamp_date_text(const QString& stamp)
{
    const QDateTime at = parse_time_stamp_text(stamp);
    return at.isValid() ? date_text(at) : QString();
}

QString lista_designation_text(const QString& inst, const QString& loc, const QString& id, bool idAlways)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    QString text;
    if (!inst.isEmpty())
        text += ps.sign_inst + inst;
    if (!loc.isEmpty())
        text += ps.sign_loc + loc;
    if (idAlways || !id.isEmpty())
        text += ps.sign_sID + id;
    return text;
}
