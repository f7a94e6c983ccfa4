// The log row's jump target, with cells that hold no number, and the digit steps.
#include "shell/log_panel.h"

#include <gtest/gtest.h>

TEST(LogPanel, DoubleClickTargets)
{
    using K = LogJump::Kind;
    struct Case {
        QStringList cells;
        K kind;
        qint32 page, tab, x;
    };
    // The first cell is the page and the second is x, or the tab when the page is -1. A fourth
    // cell of 1050 selects the page properties. A negative x such as -5 becomes -1, and an
    // unreadable page gives no jump at all.
    const Case cases[] = {
        { { "-1", "4", "", "" }, K::ProjectSettingsTab, -1, 4, -1 },
        { { "12", "100", "200", "1050" }, K::PageProperties, 12, 0, -1 },
        { { "12", "100", "200", "7" }, K::OpenPage, 12, 0, 100 },
        { { "12", "-5", "200", "7" }, K::OpenPage, 12, 0, -1 },
        { { "", "100", "200", "7" }, K::Nothing, 0, 0, -1 },
        { { "abc", "100", "200", "7" }, K::Nothing, 0, 0, -1 },
        { { "3", "1x", "y", "" }, K::OpenPage, 3, 0, 0 }, // unreadable cells count as 0
        { { "3" }, K::OpenPage, 3, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.join(QLatin1Char('|')).toStdString());
        // A row may have fewer than four cells; { "3" } still opens page 3 at x 0.
        const LogJump j = loggGridJump(c.cells);
        EXPECT_EQ(j.kind, c.kind);
        EXPECT_EQ(j.page, c.page);
        EXPECT_EQ(j.tab, c.tab);
        EXPECT_EQ(j.x, c.x);
    }
}

TEST(LogPanel, DigitSteps)
{
    EXPECT_DOUBLE_EQ(projektSettings_digit_step(2), 0.01);
    EXPECT_DOUBLE_EQ(projektSettings_digit_step(0), 1.0);
    // Two digits give 0.01, but five do not give 0.00001: the step falls back to 1.
    EXPECT_DOUBLE_EQ(projektSettings_digit_step(5), 1.0);
}
