// Time stamps and date texts.
#include "model/time_stamps.h"

#include "model/e_global.h"

namespace
{

// Turns moments into fourteen-digit stamps, integer stamps and readable dates, and reads stamps
// and dates back. Writing a stamp goes through time_stamp_text_of_fields; reading one goes through
// split_time_stamp_text, which checks the shape, before parse_time_stamp_text checks the calendar.
// format_date_text and parse_date_text walk the same pattern, text5, so a change to how one reads
// a placeholder must be made in the other too.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString clockText(int hour, int minute, int second)
{
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute) + QLatin1Char(':') + twoDigits(second);
}

} // namespace

qint32 time_stamp_int(const QDateTime& at)
{
    const QDate date = at.date();
    // 7 March 2024 with 45 milliseconds gives 240000000 + 300000 + 7000 + 45 = 240307045. The
    // largest result, 991231999, still fits a qint32.
    return (date.year() % 100) * 10000000 + date.month() * 100000 + date.day() * 1000 + at.time().msec();
}

QString make_time_stamp_text(const QDateTime& at)
{
    const QDateTime moment
        = (!at.isValid() || at < timeStampMin() || at > timeStampMax()) ? timeStampMin() : at;
    const QDate date = moment.date();
    const QTime time = moment.time();
    return time_stamp_text_of_fields(
        date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

QDateTime parse_time_stamp_text(const QString& text)
{
    int year, month, day, hour, minute, second;
    split_time_stamp_text(text, year, month, day, hour, minute, second);
    // A malformed text arrives here as six zeros and fails on the year. "20230230120000" splits
    // cleanly but fails in QDate::isValid.
    if (year <= 0 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return {};
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

void split_time_stamp_text(
    const QString& text, int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    // Clearing first lets both early returns below leave all six fields at 0.
    year = month = day = hour = minute = second = 0;
    if (text.size() != 14)
        return;
    // Tested by hand because toInt would also accept a sign, as in "+123".
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return;
    }
    const auto field = [&text](int from, int length) { return QStringView(text).mid(from, length).toInt(); };
    year = field(0, 4);
    month = field(4, 2);
    day = field(6, 2);
    hour = field(8, 2);
    minute = field(10, 2);
    second = field(12, 2);
}

QString time_stamp_text_of_fields(int year, int month, int day, int hour, int minute, int second)
{
    return QString::number(year) + twoDigits(month) + twoDigits(day) + twoDigits(hour) + twoDigits(minute)
        + twoDigits(second);
}

QString format_date_text(int year, int month, int day)
{
    QStringView pattern(text5);
    const bool padded = pattern.startsWith(QLatin1Char('0'));
    // With "0##3.##2.##1", 7 March 2024 becomes "07.03.2024"; without the leading zero it becomes
    // "7.3.2024".
    if (padded)
        pattern = pattern.mid(1);
    const auto number = [padded](int value) { return padded ? twoDigits(value) : QString::number(value); };
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A "##" without 1, 2 or 3 behind it is copied as plain characters, so "###1" gives
        // "#2024".
        if (pattern.mid(i, 2) == QLatin1String("##") && i + 2 < pattern.size()) {
            const QChar which = pattern.at(i + 2);
            if (which == QLatin1Char('1') || which == QLatin1Char('2') || which == QLatin1Char('3')) {
                result += which == QLatin1Char('1') ? QString::number(year)
                    : which == QLatin1Char('2')     ? number(month)
                                                    : number(day);
                // Together with the loop's own step this passes the three placeholder characters.
                i += 2;
                continue;
            }
        }
        result += pattern.at(i);
    }
    return result;
}

QDate parse_date_text(const QString& text)
{
    QStringView pattern(text5);
    if (pattern.startsWith(QLatin1Char('0')))
        pattern = pattern.mid(1);
    // -1 marks a field that the pattern did not supply.
    int fields[3] = { -1, -1, -1 };
    qsizetype at = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.mid(i, 2) == QLatin1String("##") && i + 2 < pattern.size()) {
            const int which = pattern.at(i + 2).unicode() - '1';
            if (which >= 0 && which <= 2) {
                // The digit limit separates fields that touch: under "0##1##2##3", "20240307" is
                // read as 2024, 3 and 7.
                const qsizetype most = which == 0 ? 4 : 2;
                int value = 0;
                qsizetype digits = 0;
                while (at < text.size() && digits < most && text.at(at) >= QLatin1Char('0')
                    && text.at(at) <= QLatin1Char('9')) {
                    value = value * 10 + (text.at(at).unicode() - '0');
                    ++at;
                    ++digits;
                }
                if (digits == 0)
                    return {};
                fields[which] = value;
                i += 2;
                continue;
            }
        }
        if (at >= text.size() || text.at(at) != pattern.at(i))
            return {};
        ++at;
    }
    // Text left over after the pattern fails, and so does a pattern that lacks one of the three
    // fields.
    if (at != text.size() || fields[0] < 0 || fields[1] < 0 || fields[2] < 0)
        return {};
    return QDate(fields[0], fields[1], fields[2]);
}

QString date_text(const QDateTime& at)
{
    const QDate date = at.date();
    return format_date_text(date.year(), date.month(), date.day());
}

QString date_time_text(const QDateTime& at)
{
    const QTime time = at.time();
    return date_text(at) + QLatin1Char(' ') + clockText(time.hour(), time.minute(), time.second());
}

QString date_time_text_of_fields(int year, int month, int day, int hour, int minute, int second)
{
    // Only the date is checked; the time fields are written as they come.
    if (!QDate::isValid(year, month, day))
        return QString();
    return format_date_text(year, month, day) + QLatin1Char(' ') + clockText(hour, minute, second);
}
