// Small helpers for identities, numbers read from texts, geometry, byte splitting and prices.
// None keeps state; get_dec_factor reads projectSetting.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <optional>

// A new GUID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case; empty when none can be made.
QString new_guid_text();

// Decimal text with a space between groups of three characters from the right ("1 234 567").
// A minus sign counts as a character of the leftmost group.
QString int_with_thousands(qint32 value);

// Digit readers. Digits are "0" to "9" only; values beyond the 32-bit range saturate.
qint32 get_number_value(const QString& text);
QString get_number_lead(const QString& text);
QString get_number_tail(const QString& text);
qint32 get_leading_number(const QString& text);
qint32 get_number_before_point(const QString& text);
QString get_number_text(const QString& text);

// The text of a number shown to the user, the program's one way of writing one: QString's
// shortest form ('g', at most `precision` significant digits) or fixed form ('f', `precision`
// decimals), with the desktop's decimal separator and never digit groups, so that
// parse_decimal_text reads back every text it writes, under any locale.
QString shown_number_text(double value, char format = 'g', int precision = 6);
// A value of a table or a dimension field as shown: up to 12 significant digits.
QString shown_decimal_text(double value);

// The value parse_decimal_text gives for a text that is not a decimal number.
inline constexpr double kInvalidDecimal = 999999999;
// Reads a decimal number whose separator is "." or ","; kInvalidDecimal for an invalid text
// (also for one too long for a double). The digit groups of `locale` are read too: "1 245,50"
// (a space or a no-break space) under Swedish, "1,245.50" under English. A lone "," or "." is
// always the decimal separator, never a digit group; a text that reads two ways ("1.245,50"
// under English) is invalid.
double parse_decimal_text(const QString& text, const QLocale& locale = QLocale());
// A number the user typed (in a field, a grid cell, a filter), read as parse_decimal_text reads
// it whatever the desktop's locale: "3,5" and "3.5" are both 3.5, never a digit group. None for
// an empty text or one that is no number.
std::optional<double> typed_number(const QString& text, const QLocale& locale = QLocale());

// 10, 100, 1000 or 10000 for projectSetting.dec_digits 1 to 4; 1 otherwise.
qint32 get_dec_factor();

bool int_in_array(qint32 value, const QList<qint32>& values);
void order_int_pair(qint32& a, qint32& b);
double point_distance(qint32 x1, qint32 y1, qint32 x2, qint32 y2);
// Snaps an angle in whole degrees to 0, 90, 180 or 270.
qint32 snap_angle90(qint32 angle);

// Little-endian byte splitting: b0 is the least significant byte.
void int32_to_bytes(qint32 value, quint8& b0, quint8& b1, quint8& b2, quint8& b3);
void int16_to_bytes(qint16 value, quint8& b0, quint8& b1);
qint32 bytes_to_int32(quint8 b0, quint8 b1, quint8 b2, quint8 b3);
qint16 bytes_to_int16(quint8 b0, quint8 b1);

// Prices are integers in hundredths: price a = price x 100, discount b = percentage x 100. The
// factor f is a currency rate or a quantity. Texts use the pattern "0.00" and the user's decimal
// separator.
QString price_after_discount_text(qint32 price, qint32 discount, double factor);
double price_per_unit(qint32 count, qint32 price, qint32 discount, double factor);
QString price_per_unit_text(qint32 count, qint32 price, qint32 discount, double factor);
// An amount with two decimals in the same form ("0.00").
QString price_amount_text(double value);

// "major.minor.release".
QString version_text(qint32 major, qint32 minor, qint32 release);
