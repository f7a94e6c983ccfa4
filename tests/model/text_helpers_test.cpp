// The "¤" line-break marker, exported table fields, justification names and the terminal sign.
#include "model/e_global.h"
#include "model/project_document.h"
#include "model/text_helpers.h"

#include <gtest/gtest.h>

namespace
{

// Test texts are written with "|" for the marker to keep the tables readable.
QString withMarkers(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('|'), kLineBreakMarker);
}

} // namespace

TEST(TextHelpers, CrLfToMarker)
{
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        { "a \r\n b\r\n\r\n", "a|b" },
        { "\r\nx", "|x" },
        { "a\rb", "a\rb" }, // a lone CR stays
        { "a\nb", "ab" }, // a lone LF is dropped
        { "a\r\n\r\nb", "a||b" }, // an empty line keeps its marker
        { "a  \r\n  \r\n  b", "a||b" }, // spaces around markers go, also between two markers
        { "  a b  ", "a b" },
        { "\t a\r\n", "a" },
        { "", "" },
        { "\r\n\r\n", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_crlf_to_marker(QString::fromLatin1(c.text)), withMarkers(c.line));
    }
}

TEST(TextHelpers, MarkerConversions)
{
    const QString text = withMarkers("a|b||c");
    EXPECT_EQ(text_marker_to_crlf(text), QStringLiteral("a\r\nb\r\n\r\nc"));
    EXPECT_EQ(text_marker_to_space(text), QStringLiteral("a b  c"));
    EXPECT_EQ(text_cr_to_marker(QStringLiteral("a\r\nb\rc\nd")), withMarkers("a|b|cd"));
}

TEST(TextHelpers, TrimLines)
{
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        { "a  \r\nb \r\n", "a\r\nb" },
        { "\r\n  \r\n a", " a" }, // leading empty lines go, leading spaces of a line stay
        { "a\r\n\r\nb", "a\r\n\r\nb" }, // empty lines between lines remain
        { "a\r\n\r\n\r\n", "a\r\n\r\n" }, // of the breaks at the end all but the last remain
        { "a b\nc", "a bc" }, // LF alone is ignored
        { "   ", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_trim_lines(QString::fromLatin1(c.text)), QString::fromLatin1(c.trimmed));
    }
}

TEST(TextHelpers, CsvField)
{
    // `field` as a field of a tab-separated table, `commaField` of a comma-separated file.
    struct Case {
        const char* text;
        const char* field;
        const char* commaField;
    };
    const Case cases[] = {
        { "plain", "plain", "plain" },
        { "a;b,c", "a;b,c", "\"a;b,c\"" }, // a separator alone is not quoted in a tab table
        { "say \"x\"", "\"say \"\"x\"\"\"", "\"say \"\"x\"\"\"" },
        { "a|b", "\"a\nb\"", "\"a\nb\"" },
        { "\"|", "\"\"\"\n\"", "\"\"\"\n\"" },
        { "a\rb", "a\rb", "\"a\rb\"" },
        { "a\nb", "a\nb", "\"a\nb\"" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_to_csv_field(withMarkers(c.text)), QString::fromLatin1(c.field));
        EXPECT_EQ(text_to_csv_field(withMarkers(c.text), QLatin1Char(',')), QString::fromLatin1(c.commaField));
    }
}

TEST(TextHelpers, Justification)
{
    text20 = QStringLiteral("left");
    text21 = QStringLiteral("centre");
    text22 = QStringLiteral("right");
    text23 = QStringLiteral("top");
    text24 = QStringLiteral("middle");
    text25 = QStringLiteral("bottom");
    struct Case {
        qint32 code;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        { 1, "left", "top" },
        { 2, "centre", "top" },
        { 5, "centre", "middle" },
        { 6, "right", "middle" },
        { 7, "left", "bottom" },
        { 9, "right", "bottom" },
        { 0, "", "" },
        { 10, "", "" },
        { -3, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QString first = QStringLiteral("stale");
        QString second = QStringLiteral("stale");
        textJust_to_texts(c.code, first, second);
        EXPECT_EQ(first, QString::fromLatin1(c.first));
        EXPECT_EQ(second, QString::fromLatin1(c.second));
        if (c.code >= 1 && c.code <= 9) {
            EXPECT_EQ(texts_to_textJust(first, second), c.code);
        }
    }
    EXPECT_EQ(texts_to_textJust(QStringLiteral("Left"), QStringLiteral("bottom")), 1); // exact: not 7
    EXPECT_EQ(texts_to_textJust(QStringLiteral("nothing"), QStringLiteral("at all")), 1);
}

TEST(TextHelpers, TerminalSign)
{
    const QString saved = doc().projectSetting.sign_term;
    struct Case {
        const char* sign;
        const char* text;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        { ":", "-X1:12", "-X1", "12" }, { ":", "-X1:2:3", "-X1", "3" }, { ":", "-X1", "-X1", "" },
        { "", "-X1:4", "-X1", "4" }, // an empty sign means ":"
        { ".", "-X1.4:5", "-X1", "4:5" }, { "::", "-X1::4", "-X1::4", "" }, // only one character can match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        doc().projectSetting.sign_term = QString::fromLatin1(c.sign);
        EXPECT_EQ(text_before_sign_term(QString::fromLatin1(c.text)), QString::fromLatin1(c.before));
        EXPECT_EQ(text_after_sign_term(QString::fromLatin1(c.text)), QString::fromLatin1(c.after));
    }
    doc().projectSetting.sign_term = saved;
}

TEST(TextHelpers, TextRight)
{
    EXPECT_EQ(text_right(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    EXPECT_EQ(text_right(QStringLiteral("abc"), 3), QStringLiteral("abc"));
    EXPECT_EQ(text_right(QStringLiteral("abc"), 9), QStringLiteral("abc"));
    EXPECT_EQ(text_right(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(text_right(QStringLiteral("abc"), -1), QString());
}
