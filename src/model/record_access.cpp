// The stored forms of the page number and the page dates, and the free-row search shared by
// the record families.
#include "model/record_access.h"

#include "model/e_global.h"

#include <limits>

static const QString kTimeStampFormat = QStringLiteral("yyyyMMddhhmmss");

static bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString pageNumberText(qint32 number)
{
    return QString::number(number);
}

qint32 pageNumberFromText(const QString& text)
{
    const qsizetype length = text.size();
    qsizetype start = 0;
    while (start < length && !isAsciiDigit(text[start]))
        ++start;
    if (start == length)
        return 0;
    const bool negative = start > 0 && text[start - 1] == u'-';
    // Accumulate towards the sign so that the 32-bit limits are reached, never passed.
    qint64 value = 0;
    for (qsizetype i = start; i < length && isAsciiDigit(text[i]); ++i) {
        value = value * 10 + text[i].digitValue();
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            break;
    }
    if (negative)
        return static_cast<qint32>(std::max(-value, qint64(std::numeric_limits<qint32>::min())));
    return static_cast<qint32>(std::min(value, qint64(std::numeric_limits<qint32>::max())));
}

QString dateTimeText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toString(kTimeStampFormat);
}

QDateTime dateTimeFromText(const QString& text)
{
    if (text.size() != kTimeStampFormat.size())
        return QDateTime();
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return QDateTime();
    }
    // The fields read directly: the page dates are read for every page summary a lookup takes,
    // and a parse through the format string costs several local-time conversions each.
    const auto field = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i)
            value = value * 10 + text[i].digitValue();
        return value;
    };
    const QDate date(field(0, 4), field(4, 2), field(6, 2));
    const QTime time(field(8, 2), field(10, 2), field(12, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // Within timeStampMin() to timeStampMax(), both at midnight of 1 January.
    static const QDate first = timeStampMin().date();
    static const QDate last = timeStampMax().date();
    if (date < first || date > last || (date == last && time != QTime(0, 0)))
        return QDateTime();
    const QDateTime dateTime(date, time);
    return dateTime.isValid() ? dateTime : QDateTime();
}

int firstInactiveRow(const columnTable& table)
{
    const std::vector<qint32>& aktiv = table.ints(0);
    for (int row = 1; row < table.rowCount(); ++row) {
        if (aktiv[row] != 1)
            return row;
    }
    return 0;
}
