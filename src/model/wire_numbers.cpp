// Wire numbers: only active, online wire names (kind 160) count, leading zeros are not kept.
#include "model/wire_numbers.h"

#include "model/crossref_addresses.h"
#include "model/e_global.h"
#include "model/number_helpers.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <QSet>

namespace
{

// Proposes the next wire number for a prefix by scanning the wire names of the active rows.
// make_wireNumber builds the prefix from the mode and the open page, then asks for either the
// highest number plus one or the lowest free one. Nothing is stored or reserved, so two calls
// without a new wire name between them give the same proposal.
constexpr qint32 kWireNameTyp = 160;

template <class Visit> void forEachCountingWireName(qint32 excludedRow, Visit visit)
{
    forEachActiveRow<pageWire>([&](int row, const pageWire& wire) {
        // Skipping the excluded row keeps a wire name's own number from blocking it or raising the
        // proposal.
        if (!wire.offline && wire.typ == kWireNameTyp && row != excludedRow)
            visit(wire.wireNumber);
    });
}

} // namespace

QString next_wireNumber(const QString& prefix, qint32 excludedRow)
{
    qint32 largest = 0;
    forEachCountingWireName(excludedRow, [&](const QString& number) {
        if (number.startsWith(prefix))
            largest = qMax(largest, get_number_value(number.mid(prefix.size())));
    });
    // Widened before adding, so that a largest value of 2147483647 does not overflow. With no
    // matching name the result is the prefix and 1.
    return prefix + QString::number(qint64(largest) + 1);
}

QString next_wireNumber_lowest(const QString& prefix, qint32 excludedRow)
{
    QSet<QString> used;
    forEachCountingWireName(excludedRow, [&](const QString& number) { used.insert(number); });
    // Compares whole names: with "01" and "03" in use, prefix "0" gives "02". The loop ends
    // because the set of used names is finite.
    for (qint64 n = 1;; ++n) {
        const QString candidate = prefix + QString::number(n);
        if (!used.contains(candidate))
            return candidate;
    }
}

QString make_wireNumber(qint32 mode, qint32 x, qint32 y, qint32 excludedRow)
{
    const QString page = QString::number(doc().pageSetting.nuSida);
    switch (mode) {
    case 1:
        return next_wireNumber_lowest(QStringLiteral("0"), excludedRow);
    case 2:
        return next_wireNumber(QStringLiteral("0"), excludedRow);
    case 3:
        return next_wireNumber_lowest(page, excludedRow);
    case 4:
        return next_wireNumber_lowest(page + get_page_column_label(x), excludedRow);
    case 5:
        return next_wireNumber_lowest(page + get_page_column_label(x) + get_page_row_label(y), excludedRow);
    case -1:
        // Passes 0 instead of excludedRow, so the wire name being edited counts here as well.
        return next_wireNumber(QStringLiteral("?_"), 0);
    default:
        return QString();
    }
}
