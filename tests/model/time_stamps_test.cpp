// Text and integer time stamps and the date texts of the user's pattern.
#include "model/e_global.h"
#include "model/time_stamps.h"

#include <gtest/gtest.h>

namespace
{

// Time parts left out default to zero, so at(1995, 1, 1) is midnight. QDate and QTime don't roll
// over: a field out of range gives an invalid value, so a typo in a table turns into an invalid
// moment instead of a neighbouring date.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

TEST(TimeStamps, MakeText)
{
    // The stamp drops milliseconds without rounding: 07:08:09.999 ends in 09. Both ends of the
    // range belong to it. 2995-01-01 00:00:00 is kept, while one second later falls back to
    // 19950101000000, the same text an invalid moment gets. That text therefore doesn't tell a
    // real 1 January 1995 from a refused moment.
    struct Case {
        QDateTime moment;
        const char* stamp;
    };
    const Case cases[] = {
        { at(2026, 3, 5, 7, 8, 9, 999), "20260305070809" },
        { at(1995, 1, 1), "19950101000000" },
        { at(2995, 1, 1), "29950101000000" },
        { at(1990, 6, 1, 12), "19950101000000" }, // before the range
        { at(2995, 1, 1, 0, 0, 1), "19950101000000" }, // after the range
        { QDateTime(), "19950101000000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(make_time_stamp_text(c.moment), QString::fromLatin1(c.stamp));
    }
}

TEST(TimeStamps, ParseText)
{
    // The refused rows mostly break a single field: month 13, day 0, hour 24, minute 60, year 0.
    // The text 2026-3-5070809 has the right 14 characters, but its month and day slices are -3 and
    // -5, which a plain number conversion would accept, so a length check isn't enough.
    struct Case {
        const char* text;
        QDateTime moment; // null for an invalid stamp
    };
    const Case cases[] = {
        { "20260305070809", at(2026, 3, 5, 7, 8, 9) },
        { "20240229235959", at(2024, 2, 29, 23, 59, 59) },
        { "20230229000000", QDateTime() }, // no 29 February in 2023
        { "20261301000000", QDateTime() },
        { "20260100000000", QDateTime() },
        { "20260101240000", QDateTime() },
        { "20260101006000", QDateTime() },
        { "00000101000000", QDateTime() },
        { "2026030507080", QDateTime() }, // 13 characters
        { "202603050708090", QDateTime() }, // 15 characters
        { "2026-3-5070809", QDateTime() },
        { "", QDateTime() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime parsed = parse_time_stamp_text(QString::fromLatin1(c.text));
        // Validity is compared on its own, and the moments themselves just for good stamps, so the
        // test doesn't fix which invalid value a refused text yields.
        EXPECT_EQ(parsed.isValid(), c.moment.isValid());
        if (c.moment.isValid()) {
            EXPECT_EQ(parsed, c.moment);
        }
    }
    // Qt orders an invalid moment before a valid one, so a range check against the minimum also
    // rejects unreadable text.
    EXPECT_LT(parse_time_stamp_text(QStringLiteral("junk")), timeStampMin());
}

TEST(TimeStamps, SplitAndBuildFields)
{
    int y, mo, d, h, mi, s;
    split_time_stamp_text(QStringLiteral("29941231235958"), y, mo, d, h, mi, s);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array { y, mo, d, h, mi, s }), (std::array { 2994, 12, 31, 23, 59, 58 }));
    EXPECT_EQ(time_stamp_text_of_fields(y, mo, d, h, mi, s), QStringLiteral("29941231235958"));
    // With 13 characters the text is refused. All six outputs must still be written, or the values
    // of the first split would remain in them.
    split_time_stamp_text(QStringLiteral("2994123123595"), y, mo, d, h, mi, s);
    EXPECT_EQ((std::array { y, mo, d, h, mi, s }), (std::array { 0, 0, 0, 0, 0, 0 }));
    // The year isn't padded: 995 gives a stamp of 13 characters, a length that parsing refuses.
    EXPECT_EQ(time_stamp_text_of_fields(995, 1, 2, 3, 4, 5), QStringLiteral("9950102030405"));
}

TEST(TimeStamps, IntegerStamp)
{
    // The number is yyMMdd followed by three digits of milliseconds: 2026-03-05 with 999 ms gives
    // 260305 and 999. Hour, minute and second leave no trace in it. For the year 2000 the leading
    // zeros vanish, so 001231000 becomes 1231000.
    EXPECT_EQ(time_stamp_int(at(2026, 3, 5, 7, 8, 9, 999)), 260305999);
    EXPECT_EQ(time_stamp_int(at(2000, 12, 31, 0, 0, 0, 0)), 1231000);
    EXPECT_EQ(time_stamp_int(at(2099, 12, 31, 23, 59, 59, 999)), 991231999);
}

TEST(TimeStamps, DateTexts)
{
    // The pattern is a global, so it is put back at the end. The checks are EXPECT, not ASSERT,
    // because a fatal failure would return before that line.
    const QString saved = text5;
    struct Case {
        const char* pattern;
        const char* date;
    };
    // ##1 is the year, ##2 the month and ##3 the day. A leading 0 isn't printed; it pads month and
    // day to two digits, so 5 March reads 05.03 with it and 5.3 without.
    const Case cases[] = {
        { "0##3.##2.##1", "05.03.2026" },
        { "##1-##2-##3", "2026-3-5" },
        { "0##1-##2-##3", "2026-03-05" },
        { "##2/##3/##1", "3/5/2026" },
        { "#1 ##4 ##", "#1 ##4 ##" }, // only ##1 to ##3 are replaced
        { "0", "" },
        { "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        text5 = QString::fromLatin1(c.pattern);
        EXPECT_EQ(format_date_text(2026, 3, 5), QString::fromLatin1(c.date));
    }
    text5 = QStringLiteral("0##3.##2.##1");
    EXPECT_EQ(date_text(at(2026, 11, 25)), QStringLiteral("25.11.2026"));
    EXPECT_EQ(date_time_text(at(2026, 3, 5, 7, 8, 9)), QStringLiteral("05.03.2026 07:08:09"));
    EXPECT_EQ(date_time_text_of_fields(2026, 3, 5, 17, 0, 1), QStringLiteral("05.03.2026 17:00:01"));
    text5 = saved;
}

// A date text reads back as the date it was written from, under every pattern; a text of
// another shape or without a real date reads as none.
TEST(TimeStamps, DateTextsReadBack)
{
    const QString saved = text5;
    for (const char* pattern :
        { "0##3.##2.##1", "##1-##2-##3", "0##1-##2-##3", "##2/##3/##1", "0##3/##2/##1" }) {
        SCOPED_TRACE(pattern);
        text5 = QString::fromLatin1(pattern);
        for (const QDate& date : { QDate(2026, 3, 5), QDate(1999, 12, 31), QDate(2024, 2, 29) })
            EXPECT_EQ(parse_date_text(format_date_text(date.year(), date.month(), date.day())), date);
    }
    text5 = QStringLiteral("0##1-##2-##3");
    // The near misses differ from 2026-03-05 by one trait each, such as a trailing blank, another
    // separator or a digit too many. The last begins with an Arabic-Indic digit two, which Unicode
    // digit tests accept; it is also why the texts are read as UTF-8.
    for (const char* text : { "", "2026-02-30", "2026-13-01", "2026-03", "2026-03-05 ", "2026/03/05",
             "20260-03-05", "2026-03-005", "x2026-03-05", "\u0662026-03-05" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_date_text(QString::fromUtf8(text)).isValid());
    }
    text5 = saved;
}

// Date fields that hold no date (a library row never priced keeps six zero fields) give an empty
// text, whatever the date pattern, never "00/00/0 00:00:00" or a bare " 00:00:00".
TEST(TimeStamps, FieldsThatHoldNoDateGiveAnEmptyText)
{
    const QString saved = text5;
    struct Case {
        const char* name;
        int year, month, day;
    };
    const Case cases[] = {
        { "all zero", 0, 0, 0 },
        { "no month", 2026, 0, 5 },
        { "no day", 2026, 3, 0 },
        { "30 February", 2026, 2, 30 },
    };
    // Under the empty pattern the date part is empty for valid dates too, so this pass checks that
    // the time part disappears along with it.
    for (const char* pattern : { "0##2/##3/##1", "" }) {
        text5 = QString::fromLatin1(pattern);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " / pattern \"" + pattern + "\"");
            EXPECT_EQ(date_time_text_of_fields(c.year, c.month, c.day, 0, 0, 0), QString());
        }
    }
    text5 = QStringLiteral("0##2/##3/##1");
    EXPECT_EQ(date_time_text_of_fields(2024, 2, 29, 8, 0, 0), QStringLiteral("02/29/2024 08:00:00"));
    text5 = saved;
}
