// Next free identifiers over the placed symbols, cables and cross references of the project.
#include "model/next_identifiers.h"

#include "model/designation_lookups.h"
#include "model/number_helpers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <QHash>

namespace
{

struct NumberedText {
    qint32 number = 0;
    QString lead;
    QString tail;
};

int decimalDigits(qint64 n)
{
    int digits = 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        ++digits;
    return digits;
}

bool isSymbolKind(qint32 typ)
{
    return typ == 10 || typ == 140 || typ == 141 || typ == 142 || typ == 143 || typ == 148 || typ == 149;
}

QStringList symbolIdentifiers(qint32 kind, qint32 instRef, qint32 locRef, const QString& strip)
{
    QStringList texts;
    forEachActiveRow<pageSymbol_Memory>([&](int, const pageSymbol_Memory& s) {
        if (s.offline || s.inst_Ref != instRef || s.loc_Ref != locRef)
            return;
        if (kind == 2 && isSymbolKind(s.typ))
            texts.append(s.symbolID);
        else if (kind == 3 && s.typ == 142 && s.symbolID == strip)
            texts.append(s.plintNr);
    });
    return texts;
}

QString nextSymbolID(qint32 kind, qint32 instRef, qint32 locRef, const QString& prefix, bool lowest)
{
    if (kind != 2 && kind != 3)
        return QString();
    // Terminal numbers carry no prefix: the strip designation only selects the terminals.
    const QString own = kind == 2 ? prefix : QString();
    return next_identifier_text(own, symbolIdentifiers(kind, instRef, locRef, prefix), lowest);
}

QStringList cableIdentifiers(qint32 instRef, qint32 locRef)
{
    QStringList texts;
    forEachActiveRow<daraCable>([&](int, const daraCable& c) {
        if (c.inst_Ref == instRef && c.loc_Ref == locRef)
            texts.append(c.symbolID);
    });
    return texts;
}

// A cross reference is in a place when its designation row has the given name, or when the
// name is empty and it has no designation.
bool inPlace(qint32 ref, const QString& name, QString (*nameOf)(int))
{
    return name.isEmpty() ? ref == 0 : nameOf(ref) == name;
}

QStringList crossRefIdentifiers(bool anyPlace, const QString& instName, const QString& locName)
{
    QStringList texts;
    forEachActiveRow<crossRefSymbol>([&](int, const crossRefSymbol& c) {
        if (c.offline)
            return;
        if (anyPlace
            || (inPlace(c.inst_Ref_not_used, instName, get_instSummary_name)
                && inPlace(c.loc_Ref_not_used, locName, get_locSummary_name)))
            texts.append(c.symbolID);
    });
    return texts;
}

} // namespace

QString next_identifier_text(const QString& prefix, const QStringList& identifiers, bool lowest)
{
    std::vector<NumberedText> rows;
    for (const QString& text : identifiers) {
        if (!text.startsWith(prefix))
            continue;
        const QString rest = text.mid(prefix.size());
        rows.push_back({ get_number_value(rest), get_number_lead(rest), get_number_tail(rest) });
    }

    qint64 next = 1;
    const NumberedText* source = nullptr;
    if (!lowest) {
        // The largest number; the first row that has it gives lead and tail.
        for (const NumberedText& r : rows)
            if (r.number > 0 && (!source || r.number > source->number))
                source = &r;
        if (source)
            next = qint64(source->number) + 1;
    } else {
        // The first number from 1 that no row has; lead and tail come from the first row of
        // the number before it, or, when 1 is free, from the first row numbered above 1.
        QHash<qint32, const NumberedText*> firstOfNumber;
        for (const NumberedText& r : rows)
            if (r.number > 0 && !firstOfNumber.contains(r.number))
                firstOfNumber.insert(r.number, &r);
        while (next <= INT32_MAX && firstOfNumber.contains(qint32(next)))
            ++next;
        if (next > 1) {
            source = firstOfNumber.value(qint32(next - 1));
        } else {
            for (const NumberedText& r : rows)
                if (r.number > 1) {
                    source = &r;
                    break;
                }
        }
    }

    QString lead = source ? source->lead : QString();
    const QString tail = source ? source->tail : QString();
    // K09 is followed by K10: a leading zero gives way to the new digit.
    if (lead.endsWith(QLatin1Char('0')) && decimalDigits(next) > decimalDigits(next - 1))
        lead.chop(1);
    return prefix + lead + QString::number(next) + tail;
}

QString next_pageSymbol_symbolID(qint32 kind, qint32 instRef, qint32 locRef, const QString& prefix)
{
    return nextSymbolID(kind, instRef, locRef, prefix, false);
}

QString next_pageSymbol_symbolID_lowest(qint32 kind, qint32 instRef, qint32 locRef, const QString& prefix)
{
    return nextSymbolID(kind, instRef, locRef, prefix, true);
}

QString next_cable_symbolID(qint32 instRef, qint32 locRef, const QString& prefix)
{
    return next_identifier_text(prefix, cableIdentifiers(instRef, locRef), false);
}

QString next_cable_symbolID_lowest(qint32 instRef, qint32 locRef, const QString& prefix)
{
    return next_identifier_text(prefix, cableIdentifiers(instRef, locRef), true);
}

QString next_crossRef_symbolID(const QString& instName, const QString& locName, const QString& prefix)
{
    return next_identifier_text(prefix, crossRefIdentifiers(false, instName, locName), false);
}

QString next_crossRef_symbolID_lowest(const QString& instName, const QString& locName, const QString& prefix)
{
    return next_identifier_text(prefix, crossRefIdentifiers(false, instName, locName), true);
}

QString next_crossRef_symbolID_anyPlace(const QString& prefix)
{
    return next_identifier_text(prefix, crossRefIdentifiers(true, QString(), QString()), false);
}

QString next_crossRef_symbolID_lowest_anyPlace(const QString& prefix)
{
    return next_identifier_text(prefix, crossRefIdentifiers(true, QString(), QString()), true);
}
