// The engraving list: the texts of its template cells, from one plate's row.
#include "lists/lista_engravings.h"

#include "lists/lista_cell_rules.h"
#include "lists/lista_connections.h"

namespace
{

// A stated size of the definition (ten-thousandths) with its unit, no blank between.
QString sizeWithUnit(qint32 value, const QString& unit)
{
    return lista_decimal_text(value, 10000) + unit;
}

} // namespace

QString lista15_cellText(qint32 code, const type1500& r)
{
    switch (code) {
    case 1500:
        return r.t1500;
    case 1501:
        return r.t1501;
    case 1502:
        return r.t1502;
    case 1503:
        return r.t1503;
    case 1504:
        return r.t1504;
    case 1505:
        return lista_slot_text_or_base(r.t1505);
    case 1506:
        return QString::number(r.t1506);
    case 1507:
        return lista_designation_text(r.t1500, r.t1501, r.t1502, true, nullptr);
    case 1520:
        return r.t1520;
    case 1521:
        return lista_slot_in_use(r.t1521);
    case 1522:
        return lista_slot_in_use(r.t1522);
    case 1523:
        return sizeWithUnit(r.t1523, r.t1523_enhet);
    case 1524:
        return sizeWithUnit(r.t1524, r.t1523_enhet);
    case 1525:
        return lista_slot_in_use(r.t1525);
    case 1526:
        return lista_slot_in_use(r.t1526);
    }
    return QString();
}
