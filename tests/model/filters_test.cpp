// Number filters, wildcard patterns and the sort test of names.
#include "model/filters.h"

#include <gtest/gtest.h>

TEST(Filters, NumberFilter)
{
    struct Case {
        const char* filter;
        double x;
        bool passes;
        const char* rewritten;
    };
    const Case cases[] = {
        { "<10", 10, true, "<10" },
        { "<10", 9.5, true, "<10" },
        { "<10", 10.5, false, "<10" },
        { ">2,5", 2.5, true, ">2,5" },
        { ">2,5", 2.4, false, ">2,5" },
        { "2,5", 2.5, true, "2,5" }, // the filter keeps its ","
        { "2,5", 2.6, false, "2,5" },
        { "2.5", 2.5, true, "2.5" },
        { "-3", -3, true, "-3" },
        { "abc", 42, true, "*" },
        { "<abc", 42, true, "*" },
        { "<", 42, true, "*" }, // a lone "<" is not a bound
        { "", 42, true, "*" },
        { "*", 42, true, "*" },
        { "nan", 42, true, "*" },
        { "1,2,3", 42, true, "*" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " / " + std::to_string(c.x));
        QString filter = QString::fromLatin1(c.filter);
        bool passes = !c.passes;
        match_number_filter(filter, passes, c.x);
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(filter, QString::fromLatin1(c.rewritten));
    }
}

TEST(Filters, Wildcard)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        { "ABC", "a*c", true },
        { "A*C", "AC", true }, // "*" and "?" of the text are removed
        { "AB", "A?", true },
        { "A", "A?", false },
        { "abc", "ABC", true },
        { "abc", "ab", false },
        { "ab", "abc", false },
        { "", "", true },
        { "", "***", true },
        { "", "?", false },
        { "a", "", false },
        { "a", "*", true },
        { "xaxb", "*a*b", true },
        { "xaxbx", "*a*b", false },
        { "aaab", "*ab", true },
        { "mississippi", "m*iss*ppi", true },
        { "mississippi", "m*iss*x", false },
        { "-X1:12", "-X?:*", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(match_wildcard(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.matches);
    }
}

TEST(Filters, WildcardOnLongTexts)
{
    // Grid cells may hold long texts: the whole text counts, past any fixed length.
    const QString text = QString(300, QLatin1Char('a')) + QStringLiteral("END");
    EXPECT_TRUE(match_wildcard(text, QStringLiteral("*END")));
    EXPECT_FALSE(match_wildcard(text, QStringLiteral("*ENDX")));
    EXPECT_TRUE(match_wildcard(text, QString(303, QLatin1Char('?'))));
    EXPECT_FALSE(match_wildcard(text, QString(302, QLatin1Char('?'))));
    // Many stars against a long text without the final letter stay fast enough to finish.
    const QString stars = QStringLiteral("*a").repeated(40) + QStringLiteral("b");
    EXPECT_FALSE(match_wildcard(QString(5000, QLatin1Char('a')), stars));
}

TEST(Filters, SortsBefore)
{
    struct Case {
        bool beforeOrEqual;
        const char* a;
        const char* b;
        bool result;
    };
    const Case cases[] = {
        { true, "abc", "abd", true }, { false, "abc", "abd", false }, { true, "abd", "abc", false },
        { false, "abd", "abc", true }, { true, "Motor", "motor", true }, // equal after lower-casing
        { false, "Motor", "motor", false }, { true, " b ", "B", true }, // equal after trimming
        { false, "x", "x", true }, // identical texts always count as sorted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(
            text_sorts_before(c.beforeOrEqual, QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.result);
    }
}
