// Time stamps and date texts. A text time stamp is YYYYMMDDhhmmss (14 characters), the form
// records keep their dates in; an integer time stamp identifies projects and libraries.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// (year mod 100) x 10,000,000 + month x 100,000 + day x 1,000 + millisecond of the moment.
qint32 time_stamp_int(const QDateTime& at = QDateTime::currentDateTime());

// The 14-character stamp; an invalid moment or one outside timeStampMin..timeStampMax
// (both included) gives the stamp of timeStampMin.
QString make_time_stamp_text(const QDateTime& at);
// The moment of a stamp (milliseconds 0); the null QDateTime (isValid() false, earlier than
// every valid moment) for an invalid text.
QDateTime parse_time_stamp_text(const QString& text);

// The six fields of a 14-digit stamp; all 0 for any other length or a character that is not a digit.
void split_time_stamp_text(
    const QString& text, int& year, int& month, int& day, int& hour, int& minute, int& second);
// The stamp of the fields: the year as its plain decimal text, the others with two digits.
QString time_stamp_text_of_fields(int year, int month, int day, int hour, int minute, int second);

// The date by the user's date pattern text5: a leading "0" asks for two-digit month and day and
// is not copied; ##1, ##2 and ##3 stand for year, month and day. Empty for an empty pattern.
QString format_date_text(int year, int month, int day);
// The date of a text format_date_text wrote under the same pattern (a year of up to four
// digits, month and day of up to two, the pattern's other characters as they stand); the null
// QDate for a text that does not have the pattern's shape or names no real date.
QDate parse_date_text(const QString& text);
QString date_text(const QDateTime& at);
// The date, a space, then hh:mm:ss.
QString date_time_text(const QDateTime& at);
// The same of stored date fields; empty when they hold no date (a library row never priced
// keeps six zero fields), so that a missing date reads as none rather than as "00/00/0".
QString date_time_text_of_fields(int year, int month, int day, int hour, int minute, int second);
