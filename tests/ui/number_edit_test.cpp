// The numeric edit that shows fewer decimals than it keeps: what it shows, and that only what
// the user types changes its value.
#include "model/number_helpers.h"
#include "support/shown_numbers.h"
#include "ui/number_edit.h"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace
{

// An edit of millimetres that keeps 1/10000 mm, holding `value` and showing `shown` decimals.
void setUp(NumberEdit& edit, double value, int shown)
{
    edit.setDecimals(4);
    edit.setRange(-99999, 99999);
    edit.setValue(value);
    edit.setShownDecimals(shown);
}

} // namespace

TEST(NumberEdit, ShowsTheValueRoundedToItsDecimalsUnlessThatHidesIt)
{
    struct Case {
        double value;
        int shown;
        const char* text;
    };
    const Case cases[] = {
        { 2.5, 0, "3" }, { 1.26, 1, "1.3" },
        { 0.2, 0, "0.2" }, // below one shown step: shown as itself, not as 0
        { 0.04, 1, "0.04" }, { -0.3, 0, "-0.3" }, { 0, 0, "0" }, { 12345.5, 0, "12346" }, // no digit groups
        { 2.5, -1, "2.5000" }, // no decimals chosen: those the edit keeps
        { 2.5, 6, "2.5000" }, // never more than it keeps
    };
    // The desktop's locale, and Swedish, whose own minus sign is U+2212: the edit writes the
    // minus the program writes everywhere else and the keyboard types.
    for (const std::optional<QLocale>& desktop :
        { std::optional<QLocale>(), std::optional(QLocale(QLocale::Swedish, QLocale::Sweden)) }) {
        std::optional<ScopedDesktopLocale> locale;
        if (desktop)
            locale.emplace(*desktop);
        for (const Case& c : cases) {
            SCOPED_TRACE(QLocale().name().toStdString() + ": " + std::to_string(c.value) + " with "
                + std::to_string(c.shown));
            NumberEdit edit;
            setUp(edit, c.value, c.shown);
            EXPECT_EQ(edit.cleanText(), shown_decimals(QString::fromLatin1(c.text)));
            EXPECT_DOUBLE_EQ(edit.value(), c.value);
        }
    }
}

// Enter and leaving the field read the text back: the text the edit showed gives back its
// exact value, a text the user typed gives the typed value.
TEST(NumberEdit, OnlyATypedTextChangesTheValue)
{
    struct Case {
        const char* name;
        const char* typed; // nullptr: nothing typed
        double value;
    };
    const Case cases[] = {
        { "untouched", nullptr, 2.5 },
        { "the shown text typed again", "3", 2.5 },
        { "another whole number", "4", 4 },
        { "more decimals than shown", "2.25", 2.25 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEdit edit;
        edit.setSuffix(QStringLiteral(" mm"));
        setUp(edit, 2.5, 0);
        if (c.typed) {
            edit.selectAll();
            QTest::keyClicks(&edit, shown_decimals(QString::fromLatin1(c.typed)));
        }
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(edit.value(), c.value);
        edit.setShownDecimals(4);
        EXPECT_DOUBLE_EQ(edit.value(), c.value); // more decimals bring nothing back that was lost
    }
}

// A number typed below the range is taken as the lowest bound when the field is left, not
// dropped for the value the field held before. One past the top bound cannot be typed at all: its
// last digit is refused.
TEST(NumberEdit, AValueTypedOutsideTheRangeBecomesTheNearestBound)
{
    struct Case {
        const char* typed;
        double value;
    };
    const Case cases[] = { { "10", 20 }, { "5", 20 }, { "30", 30 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NumberEdit edit;
        edit.setDecimals(1);
        edit.setRange(20, 500);
        edit.setValue(100);
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(edit.value(), c.value);
    }
}

// The range and the step stay what the caller gave, whatever is shown.
TEST(NumberEdit, TheShownDecimalsLeaveRangeAndStepAlone)
{
    NumberEdit edit;
    edit.setDecimals(4);
    edit.setRange(0.0001, 100);
    edit.setSingleStep(1);
    edit.setValue(0.2);
    edit.setShownDecimals(0);
    EXPECT_DOUBLE_EQ(edit.minimum(), 0.0001);
    EXPECT_DOUBLE_EQ(edit.value(), 0.2);
    edit.stepBy(1);
    EXPECT_DOUBLE_EQ(edit.value(), 1.2);
}

// A comma and a point both end the whole part of what is typed or pasted, whichever the
// desktop's separator is: neither is ever read as a digit group, which made "50,5" on a
// desktop with a point, or "50.5" on one with a comma, read as 505.
TEST(NumberEdit, ACommaAndAPointAreBothTheDecimalSeparator)
{
    struct Case {
        const char* name;
        QLocale locale;
        const char* typed;
        double value;
    };
    const Case cases[] = {
        { "a comma where the separator is a point", QLocale::c(), "50,5", 50.5 },
        { "a point where the separator is a point", QLocale::c(), "50.5", 50.5 },
        { "a point where the separator is a comma", QLocale(QLocale::Swedish, QLocale::Sweden), "50.5",
            50.5 },
        { "a comma where the separator is a comma", QLocale(QLocale::German, QLocale::Germany), "50,5",
            50.5 },
        { "a point in a German edit", QLocale(QLocale::German, QLocale::Germany), "1.25", 1.25 },
        { "a whole number", QLocale::c(), "1200", 1200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEdit edit;
        edit.setLocale(c.locale);
        edit.setSuffix(QStringLiteral(" mm"));
        setUp(edit, 2.5, -1);
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(edit.value(), c.value);
        EXPECT_TRUE(edit.text().startsWith(c.locale.toString(c.value, 'f', 4))) << edit.text().toStdString();
    }
}

// A unit text after the number keeps its own points.
TEST(NumberEdit, TheUnitTextKeepsItsPoints)
{
    NumberEdit edit;
    edit.setLocale(QLocale::c());
    edit.setSuffix(QStringLiteral(" in."));
    setUp(edit, 2.5, -1);
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("3,25"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(edit.value(), 3.25);
    EXPECT_EQ(edit.text(), QStringLiteral("3.2500 in."));
}

// Every typed number of the program is read one way, the edit's: a comma and a point both stand
// before the decimals under any desktop locale. A grid cell or filter read by the same reading
// gives what the edit gives, where reading by the desktop's rules alone read "3,5" as 0 or 35.
TEST(NumberEdit, ATypedNumberReadsTheSameInEveryFieldUnderEveryLocale)
{
    struct Case {
        const char* typed;
        double value;
    };
    const Case cases[] = { { "3,5", 3.5 }, { "3.5", 3.5 }, { "12,5", 12.5 }, { "-0,3", -0.3 }, { " 7 ", 7 } };
    for (const QLocale& locale :
        { QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates) }) {
        const ScopedDesktopLocale desktop(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " \"" + c.typed + "\"");
            EXPECT_EQ(typed_number(QString::fromLatin1(c.typed)), std::optional<double>(c.value));
            NumberEdit edit;
            setUp(edit, 2.5, 1);
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromLatin1(c.typed).trimmed());
            QTest::keyClick(&edit, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(edit.value(), c.value);
        }
        for (const char* notANumber : { "", "3,5,1", "1e3", "abc" })
            EXPECT_EQ(typed_number(QString::fromLatin1(notANumber)), std::nullopt) << notANumber;
    }
}

// A number typed in the digit groups of the edit's locale is taken as the number and shown in
// the edit's own form.
TEST(NumberEdit, ANumberTypedInTheLocalesDigitGroupsIsRead)
{
    struct Case {
        QLocale locale;
        const char* typed; // UTF-8
        double value;
    };
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        { swedish, "1 245,50", 1245.5 },
        { swedish, "1\u00a0089,00", 1089 },
        { english, "1,245.50", 1245.5 },
        { english, "1,5", 1.5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " \"" + c.typed + "\"");
        NumberEdit edit;
        edit.setLocale(c.locale);
        setUp(edit, 2.5, 2);
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromUtf8(c.typed));
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(edit.value(), c.value);
        EXPECT_EQ(edit.text(), c.locale.toString(c.value, 'f', 2).remove(c.locale.groupSeparator()));
    }
}
