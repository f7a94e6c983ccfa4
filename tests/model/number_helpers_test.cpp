// Numbers read from texts, decimal texts, angles, byte splitting, prices and identities.
#include "model/e_global.h"
#include "model/number_helpers.h"
#include "model/project_document.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Every reader gets the same texts, so that a row shows how they differ on one input.
TEST(NumberHelpers, DigitReaders)
{
    struct Case {
        const char* text;
        qint32 value; // get_number_value
        const char* lead; // get_number_lead
        const char* tail; // get_number_tail
        qint32 leading; // get_leading_number
        qint32 beforePoint; // get_number_before_point
        const char* numberText; // get_number_text
    };
    // The value takes a minus into account and is held to the qint32 range, so thirteen digits
    // give 2147483647. The leading number has no sign and stops after nine digits, which always
    // fit. Zeros in front belong to the lead: "007A" splits into "00", 7 and "A". The number
    // before a point is 0 when there is no point; a comma does not count as one. The number text
    // is the first unbroken run of digits, signs and separators, which for "-K3" is just "-".
    const Case cases[] = {
        { "K12a", 12, "K", "a", 12, 0, "12" },
        { "12-5", -5, "", "", 12, 0, "12-5" },
        { "x7-", 7, "x", "-", 7, 0, "7-" },
        { "abc", 0, "abc", "abc", 0, 0, "" },
        { "007A", 7, "00", "A", 7, 0, "007" },
        { "12ab", 12, "", "ab", 12, 0, "12" },
        { "-K3", 3, "-K", "", 3, 0, "-" },
        { "K-3", -3, "K-", "", 3, 0, "-3" },
        { "1-2-3", -23, "", "", 1, 0, "1-2-3" },
        { "12.5", 12, "", "", 12, 12, "12.5" },
        { ".5", 5, ".", "", 5, 0, ".5" },
        { "A1,5B", 1, "A", "B", 1, 0, "1,5" },
        { "1234567890123", 2147483647, "", "", 123456789, 0, "1234567890123" },
        { "-99999999999", -2147483647 - 1, "-", "", 999999999, 0, "-99999999999" },
        { "99999999999.", 2147483647, "", ".", 999999999, 2147483647, "99999999999." },
        { "", 0, "", "", 0, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(get_number_value(text), c.value);
        EXPECT_EQ(get_number_lead(text), QString::fromLatin1(c.lead));
        EXPECT_EQ(get_number_tail(text), QString::fromLatin1(c.tail));
        EXPECT_EQ(get_leading_number(text), c.leading);
        EXPECT_EQ(get_number_before_point(text), c.beforePoint);
        EXPECT_EQ(get_number_text(text), QString::fromLatin1(c.numberText));
    }
}

TEST(NumberHelpers, OnlyAsciiDigitsCount)
{
    // Arabic-Indic digit three and a full-width one: not digits of a designation.
    EXPECT_EQ(get_number_value(QStringLiteral("\u0663\uFF14")), 0);
    // The foreign digit is treated like a letter: it ends the number and becomes the tail.
    EXPECT_EQ(get_number_tail(QStringLiteral("1\u0663")), QStringLiteral("\u0663"));
}

TEST(NumberHelpers, ParseDecimalText)
{
    struct Case {
        const char* text;
        double value;
    };
    // Comma and point both serve as the decimal separator, but only one may occur. Blanks around
    // the number are ignored, and a text with no digits, such as a lone sign, reads as 0. A second
    // separator, an inner sign, an exponent or an inner blank gives kInvalidDecimal, so callers
    // can tell a bad text from an empty one.
    const Case cases[] = {
        { "1,5", 1.5 },
        { "1.5", 1.5 },
        { "-2.25", -2.25 },
        { " 7 ", 7 },
        { "", 0 },
        { "   ", 0 },
        { "-", 0 },
        { ",", 0 },
        { "12.", 12 },
        { ".25", 0.25 },
        { "-0", 0 },
        { "0012", 12 },
        { "1.2.3", kInvalidDecimal },
        { "1-2", kInvalidDecimal },
        { "1,2.3", kInvalidDecimal },
        { "1e3", kInvalidDecimal },
        { "--1", kInvalidDecimal },
        { "1 2", kInvalidDecimal },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // This comparison takes -0 and 0 as equal, so the "-0" row does not settle the sign of the
        // zero.
        EXPECT_DOUBLE_EQ(parse_decimal_text(QString::fromLatin1(c.text)), c.value);
    }
    // 400 nines go beyond the largest double, about 1.8e308. The parser must report them as
    // invalid and not hand on an infinity.
    EXPECT_EQ(parse_decimal_text(QString(400, QLatin1Char('9'))), kInvalidDecimal);
}

// A number in the digit groups of the user's locale reads as the number: spaces (plain or
// no-break) under Swedish, a comma before the point under English, a point before the comma under
// German. A lone comma or point is always the decimal separator, and a text that reads two ways
// or groups other than three digits is no number.
TEST(NumberHelpers, ParseDecimalTextReadsTheLocalesDigitGroups)
{
    struct Case {
        QLocale locale;
        const char* text; // UTF-8
        double value;
    };
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // In "1 24,5" the group has two digits and in "1245 ,5" none, so both are refused. The English
    // "1,245" has a single comma and no point, so it reads as 1.245 and not as 1245, while
    // "1,245,678.5" can only be grouped. Separators of another locale do not group: a blank fails
    // under English.
    const Case cases[] = {
        { swedish, "1 245,50", 1245.5 },
        { swedish, "1\u00a0089,00", 1089 },
        { swedish, "1\u202f089", 1089 },
        { swedish, "-12 345 678", -12345678 },
        { swedish, "1 245.5", 1245.5 },
        { swedish, "1 24,5", kInvalidDecimal },
        { swedish, "1245 ,5", kInvalidDecimal },
        { english, "1,245.50", 1245.5 },
        { english, "1,245,678.5", 1245678.5 },
        { english, "1,245", 1.245 },
        { english, "1.245,50", kInvalidDecimal },
        { english, "1 245.50", kInvalidDecimal },
        { english, "12,45.5", kInvalidDecimal },
        { german, "1.245,50", 1245.5 },
        { german, "1.245", 1.245 },
        { german, "1,245.50", kInvalidDecimal },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " \"" + c.text + "\"");
        EXPECT_DOUBLE_EQ(parse_decimal_text(QString::fromUtf8(c.text), c.locale), c.value);
        // Without a locale argument the parser uses the default one, which holds for the whole
        // process. It is set back in each round, also after a failed expectation, since EXPECT
        // does not leave the test.
        QLocale::setDefault(c.locale);
        EXPECT_DOUBLE_EQ(parse_decimal_text(QString::fromUtf8(c.text)), c.value) << "the desktop's locale";
        QLocale::setDefault(QLocale::system());
    }
}

TEST(NumberHelpers, IntWithThousands)
{
    struct Case {
        qint32 value;
        const char* text;
    };
    // Groups are counted from the right, and the minus takes a place as if it were a digit: six
    // digits after it leave it alone in front, as in "- 123 456". The smallest qint32 is included
    // because its positive counterpart does not fit the type. It is written as a subtraction
    // because 2147483648 is no int literal.
    const Case cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1 000" },
        { 1234567, "1 234 567" },
        { -1234, "-1 234" },
        { -123456, "- 123 456" },
        { -2147483647 - 1, "-2 147 483 648" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(int_with_thousands(c.value), QString::fromLatin1(c.text));
    }
}

TEST(NumberHelpers, SnapAngle90)
{
    // Results are 0, 90, 180 or 270, and 360 becomes 0. An angle halfway between two goes to the
    // one nearer zero: 45 gives 0 and 135 gives 90. Negative angles mirror this before they are
    // turned positive: -135 goes to -90, which is 270.
    const std::pair<qint32, qint32> cases[] = {
        { 0, 0 },
        { 45, 0 },
        { -45, 0 },
        { 46, 90 },
        { 135, 90 },
        { 136, 180 },
        { 225, 180 },
        { 226, 270 },
        { 315, 270 },
        { 316, 0 },
        { 360, 0 },
        { -46, 270 },
        { -135, 270 },
        { -136, 180 },
        { -225, 180 },
        { -226, 90 },
        { -315, 90 },
        { -316, 0 },
    };
    for (const auto& [angle, snapped] : cases) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(snap_angle90(angle), snapped);
    }
}

TEST(NumberHelpers, DecFactorFollowsProjectDecimals)
{
    // The setting belongs to the shared document, so it is kept and put back after the loop.
    const qint32 saved = doc().projectSetting.dec_digits;
    // The factor is ten to the power of the digits from 0 to 4; 5 is outside that range and falls
    // back to 1.
    const std::pair<qint32, qint32> cases[]
        = { { 0, 1 }, { 1, 10 }, { 2, 100 }, { 3, 1000 }, { 4, 10000 }, { 5, 1 } };
    for (const auto& [digits, factor] : cases) {
        doc().projectSetting.dec_digits = digits;
        EXPECT_EQ(get_dec_factor(), factor) << digits;
    }
    doc().projectSetting.dec_digits = saved;
}

TEST(NumberHelpers, BytesAreLeastSignificantFirst)
{
    quint8 b[4];
    // -2 is FFFFFFFE in two's complement, so its lowest byte FE comes first.
    int32_to_bytes(-2, b[0], b[1], b[2], b[3]);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b), 4), QByteArray("\xFE\xFF\xFF\xFF", 4));
    int32_to_bytes(0x12345678, b[0], b[1], b[2], b[3]);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b), 4), QByteArray("\x78\x56\x34\x12", 4));
    EXPECT_EQ(bytes_to_int32(0x78, 0x56, 0x34, 0x12), 0x12345678);
    EXPECT_EQ(bytes_to_int32(0xFE, 0xFF, 0xFF, 0xFF), -2);
    // -300 is 65536 - 300 = 65236, or FED4 as 16 bits: D4 first, then FE.
    int16_to_bytes(qint16(-300), b[0], b[1]);
    EXPECT_EQ(b[0], 0xD4);
    EXPECT_EQ(b[1], 0xFE);
    EXPECT_EQ(bytes_to_int16(0xD4, 0xFE), -300);
}

TEST(NumberHelpers, SmallIntegerHelpers)
{
    EXPECT_TRUE(int_in_array(3, { 1, 3, 5 }));
    EXPECT_FALSE(int_in_array(4, { 1, 3, 5 }));
    EXPECT_FALSE(int_in_array(0, {}));
    // Deliberately in the wrong order, since the pair is sorted in place through its references.
    qint32 a = 9, b = -2;
    order_int_pair(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 9);
    EXPECT_DOUBLE_EQ(point_distance(0, 0, 3, 4), 5);
    // The difference is 4294967295, more than a qint32 holds, so it has to be taken in a wider
    // type.
    EXPECT_DOUBLE_EQ(point_distance(-2147483647 - 1, 0, 2147483647, 0), 4294967295.0);
    EXPECT_EQ(version_text(2, 3, 12), QStringLiteral("2.3.12"));
}

TEST(NumberHelpers, Prices)
{
    // The price texts follow the default locale, so the expected texts are put together with its
    // separator.
    const QString sep = QLocale().decimalPoint();
    // 120.00 with 25 % discount at factor 1.
    EXPECT_EQ(price_after_discount_text(12000, 2500, 1.0), QStringLiteral("90") + sep + QStringLiteral("00"));
    // Prices are in hundredths: 1999 times the factor 2 is 3998, shown as 39.98.
    EXPECT_EQ(price_after_discount_text(1999, 0, 2.0), QStringLiteral("39") + sep + QStringLiteral("98"));
    // Discounts are in hundredths of a percent: 12000 less 25 % is 9000, or 90.00, and divided by
    // 4 units that is 22.50.
    EXPECT_DOUBLE_EQ(price_per_unit(4, 12000, 2500, 1.0), 22.5);
    EXPECT_EQ(price_per_unit_text(4, 12000, 2500, 1.0), QStringLiteral("22") + sep + QStringLiteral("50"));
    // A quantity of zero gives the price 0 instead of a division by zero; the text form shows "?"
    // for a negative quantity.
    EXPECT_DOUBLE_EQ(price_per_unit(0, 12000, 0, 1.0), 0);
    EXPECT_EQ(price_per_unit_text(-1, 12000, 0, 1.0), QStringLiteral("?"));
}

// Under any desktop locale a shown number has the locale's decimal separator and no digit
// groups, and the program's parser reads back exactly what it shows.
TEST(NumberHelpers, ShownNumbersNeverGroupDigitsAndReadBack)
{
    struct Case {
        QLocale locale;
        const char* price; // 21474836.47 as shown
    };
    const Case cases[] = { { QLocale::c(), "21474836.47" }, { QLocale(QLocale::German), "21474836,47" },
        { QLocale(QLocale::Swedish), "21474836,47" }, { QLocale(QLocale::English), "21474836.47" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // The number has ten significant digits, so a precision of 12 shows it whole, without
        // rounding or an exponent.
        EXPECT_EQ(shown_number_text(21474836.47, 'g', 12), QString::fromLatin1(c.price));
        // Shown and parsed under the same default locale. This reads back only because no digit
        // groups are written and the separator is one the parser accepts.
        EXPECT_DOUBLE_EQ(parse_decimal_text(shown_number_text(21474836.47, 'g', 12)), 21474836.47);
        EXPECT_DOUBLE_EQ(parse_decimal_text(shown_number_text(1234567.5, 'f', 2)), 1234567.5);
        EXPECT_DOUBLE_EQ(parse_decimal_text(shown_number_text(-1500.25)), -1500.25);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(NumberHelpers, GuidTextIsRegistryForm)
{
    const QString a = new_guid_text();
    // Braces around upper-case hexadecimal groups of 8, 4, 4, 4 and 12 digits; lower-case letters
    // would fail the match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(a)
                    .hasMatch())
        << a.toStdString();
    // A second call must give a new identity, not repeat the first.
    EXPECT_NE(a, new_guid_text());
}
