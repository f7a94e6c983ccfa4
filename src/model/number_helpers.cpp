// Small helpers for identities, numbers read from texts, geometry, byte splitting and prices.
#include "model/number_helpers.h"

#include "model/e_global.h"
#include "model/project_document.h"
#include "model/text_helpers.h"

#include <QLocale>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Magnitudes are held in 64 bits and stop growing at 2^31, so a long run of digits saturates
// at the 32-bit limits instead of wrapping.
constexpr qint64 kMagnitudeCap = qint64(1) << 31;

qint64 appendDigit(qint64 magnitude, QChar digit)
{
    return std::min(magnitude * 10 + (digit.unicode() - '0'), kMagnitudeCap);
}

qint32 saturated(qint64 magnitude, bool negative)
{
    if (negative)
        return qint32(-magnitude);
    return qint32(std::min<qint64>(magnitude, std::numeric_limits<qint32>::max()));
}

bool isDecimalSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Two decimals without grouping, with the user's decimal separator.
QString twoDecimalsText(double value)
{
    return shown_number_text(value, 'f', 2);
}

double discountedAmount(qint32 price, qint32 discount, double factor)
{
    return (price / 100.0) * (100.0 - discount / 100.0) * factor / 100.0;
}

} // namespace

QString shown_number_text(double value, char format, int precision)
{
    QString text = QString::number(value, format, precision);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QString shown_decimal_text(double value)
{
    return shown_number_text(value, 'g', 12);
}

QString new_guid_text()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return {};
    return id.toString(QUuid::WithBraces).toUpper();
}

QString int_with_thousands(qint32 value)
{
    QString text = QString::number(value);
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, QLatin1Char(' '));
    return text;
}

qint32 get_number_value(const QString& text)
{
    bool collecting = false;
    bool negative = false;
    qint64 magnitude = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            collecting = true;
            magnitude = appendDigit(magnitude, c);
        } else if (c == QLatin1Char('-')) {
            // Only the first "-" that stands before a digit counts: it starts the number anew.
            if (!negative && i + 1 < text.size() && isDigit(text.at(i + 1))) {
                negative = true;
                magnitude = 0;
            }
        } else if (collecting) {
            break;
        }
    }
    return saturated(magnitude, negative);
}

QString get_number_lead(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) >= QLatin1Char('1') && text.at(i) <= QLatin1Char('9'))
            return text.left(i);
    }
    return text;
}

QString get_number_tail(const QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (isDigit(text.at(i)))
            return text.mid(i + 1);
    }
    return text;
}

qint32 get_leading_number(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && !isDigit(text.at(i)))
        ++i;
    qint64 value = 0;
    for (int taken = 0; i < text.size() && isDigit(text.at(i)) && taken < 9; ++i, ++taken)
        value = appendDigit(value, text.at(i));
    return qint32(value);
}

qint32 get_number_before_point(const QString& text)
{
    qsizetype i = 0;
    qint64 magnitude = 0;
    for (; i < text.size() && isDigit(text.at(i)); ++i)
        magnitude = appendDigit(magnitude, text.at(i));
    if (i == 0 || i >= text.size() || text.at(i) != QLatin1Char('.'))
        return 0;
    return saturated(magnitude, false);
}

QString get_number_text(const QString& text)
{
    const auto isNumberChar = [](QChar c) {
        return isDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.');
    };
    qsizetype start = 0;
    while (start < text.size() && !isNumberChar(text.at(start)))
        ++start;
    qsizetype end = start;
    while (end < text.size() && isNumberChar(text.at(end)))
        ++end;
    return text.mid(start, end - start);
}

namespace
{

// Whether `c` separates digit groups under `locale`: its group separator, and any space where
// that is a space (Swedish writes a no-break space, the keyboard types a plain one).
bool isGroupSeparator(QChar c, const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    if (group.size() != 1)
        return false;
    return group.at(0).isSpace() ? c.isSpace() : c == group.at(0);
}

// `text` without the digit groups of `locale`: "1 245,50" under Swedish and "1,245.50" under
// English give "1245,50" and "1245.50"; a text without groups comes back as it is. A group
// separator that also stands before decimals ("," in English, "." in German) groups digits only
// in a text that has the locale's decimal separator after them, so that "1,5" stays one and a
// half. None for groups that are not three digits each ("1 24").
std::optional<QString> withoutDigitGroups(const QString& text, const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    if (group.size() != 1 || group == point)
        return text;
    const bool spaces = group.at(0).isSpace();
    qsizetype end = 0;
    while (end < text.size() && !(spaces ? isDecimalSeparator(text.at(end)) : point.contains(text.at(end))))
        ++end;
    if (!spaces && end == text.size())
        return text;
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString whole = text.mid(negative ? 1 : 0, end - (negative ? 1 : 0));
    QStringList groups;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= whole.size(); ++i) {
        if (i == whole.size() || isGroupSeparator(whole.at(i), locale)) {
            groups << whole.mid(from, i - from);
            from = i + 1;
        }
    }
    if (groups.size() == 1)
        return text;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QString& digits = groups.at(g);
        const bool sized = g == 0 ? digits.size() >= 1 && digits.size() <= 3 : digits.size() == 3;
        if (!sized || !std::all_of(digits.begin(), digits.end(), isDigit))
            return std::nullopt;
    }
    return (negative ? QStringLiteral("-") : QString()) + groups.join(QString()) + text.mid(end);
}

} // namespace

double parse_decimal_text(const QString& raw, const QLocale& locale)
{
    const std::optional<QString> ungrouped = withoutDigitGroups(trimSpacesAndControls(raw), locale);
    if (!ungrouped)
        return kInvalidDecimal;
    const QString& text = *ungrouped;
    if (text.isEmpty())
        return 0;
    qsizetype separator = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDecimalSeparator(c)) {
            if (separator >= 0)
                return kInvalidDecimal;
            separator = i;
        } else if (c == QLatin1Char('-')) {
            if (i != 0)
                return kInvalidDecimal;
        } else if (!isDigit(c)) {
            return kInvalidDecimal;
        }
    }
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qsizetype start = negative ? 1 : 0;
    const qsizetype end = separator < 0 ? text.size() : separator;
    const QString whole = text.mid(start, end - start);
    const QString fraction = separator < 0 ? QString() : text.mid(separator + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return 0;
    // Read as a whole by the C locale's reader, which rounds once: adding digit by digit
    // would read "0.3" as 0.30000000000000004.
    bool ok = false;
    const double value = QLocale::c().toDouble(
        (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') + fraction + QLatin1Char('0'),
        &ok);
    // Hundreds of digits overflow a double: such a text is no usable number.
    if (!ok || !std::isfinite(value))
        return kInvalidDecimal;
    return negative && value != 0 ? -value : value;
}

std::optional<double> typed_number(const QString& text, const QLocale& locale)
{
    if (trimSpacesAndControls(text).isEmpty())
        return std::nullopt;
    const double value = parse_decimal_text(text, locale);
    if (value == kInvalidDecimal)
        return std::nullopt;
    return value;
}

qint32 get_dec_factor()
{
    switch (doc().projectSetting.dec_digits) {
    case 1:
        return 10;
    case 2:
        return 100;
    case 3:
        return 1000;
    case 4:
        return 10000;
    default:
        return 1;
    }
}

bool int_in_array(qint32 value, const QList<qint32>& values)
{
    return values.contains(value);
}

void order_int_pair(qint32& a, qint32& b)
{
    if (a > b)
        std::swap(a, b);
}

double point_distance(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    // Differences in double: coordinates far apart would overflow 32 bits.
    return std::hypot(double(x1) - double(x2), double(y1) - double(y2));
}

qint32 snap_angle90(qint32 angle)
{
    struct Range {
        qint32 from;
        qint32 to;
        qint32 snapped;
    };
    static constexpr Range ranges[] = {
        { -45, 45, 0 },
        { 46, 135, 90 },
        { -315, -226, 90 },
        { 136, 225, 180 },
        { -225, -136, 180 },
        { 226, 315, 270 },
        { -135, -46, 270 },
    };
    for (const Range& r : ranges) {
        if (angle >= r.from && angle <= r.to)
            return r.snapped;
    }
    return 0;
}

void int32_to_bytes(qint32 value, quint8& b0, quint8& b1, quint8& b2, quint8& b3)
{
    const quint32 v = quint32(value);
    b0 = quint8(v);
    b1 = quint8(v >> 8);
    b2 = quint8(v >> 16);
    b3 = quint8(v >> 24);
}

void int16_to_bytes(qint16 value, quint8& b0, quint8& b1)
{
    const quint16 v = quint16(value);
    b0 = quint8(v);
    b1 = quint8(v >> 8);
}

qint32 bytes_to_int32(quint8 b0, quint8 b1, quint8 b2, quint8 b3)
{
    return qint32(quint32(b0) | quint32(b1) << 8 | quint32(b2) << 16 | quint32(b3) << 24);
}

qint16 bytes_to_int16(quint8 b0, quint8 b1)
{
    return qint16(quint16(b0 | b1 << 8));
}

QString price_after_discount_text(qint32 price, qint32 discount, double factor)
{
    return twoDecimalsText(discountedAmount(price, discount, factor));
}

double price_per_unit(qint32 count, qint32 price, qint32 discount, double factor)
{
    if (count <= 0)
        return 0;
    return discountedAmount(price, discount, factor) / count;
}

QString price_per_unit_text(qint32 count, qint32 price, qint32 discount, double factor)
{
    if (count <= 0)
        return QStringLiteral("?");
    return twoDecimalsText(price_per_unit(count, price, discount, factor));
}

QString price_amount_text(double value)
{
    return twoDecimalsText(value);
}

QString version_text(qint32 major, qint32 minor, qint32 release)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(release);
}
