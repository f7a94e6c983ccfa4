// Layout arithmetic of the ribbon by caption widths.
#include "ui/shell/ribbon_layout.h"

#include <gtest/gtest.h>

TEST(RibbonLayout, WidthHelpers)
{
    struct Case {
        const char* name;
        int width;
        int expected;
    };
    const Case cases[] = {
        { "one caption under the cap", buttonWidth1(50, 170), 70 },
        { "one caption over the cap adds 20 after it", buttonWidth1(300, 170), 190 },
        { "two captions over the cap", buttonWidth2(300, 10, 170), 170 },
        { "two captions under the cap", buttonWidth2(30, 60, 170), 80 },
        { "three captions", buttonWidth3(10, 90, 40, 200), 110 },
        { "three captions capped", buttonWidth3(10, 290, 40, 200), 200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.width, c.expected);
    }
}

TEST(RibbonLayout, HorizontalGroupsFollowTheirCaptions)
{
    // Every caption 40 wide except a long translation of "copy".
    const auto widths = [](const QString& stem) { return stem == QLatin1String("copy104") ? 400 : 40; };
    const RibbonLayout l = layoutHorizontalRibbon(widths);

    const QRect undo = l.geometry.value(QStringLiteral("undo"));
    EXPECT_EQ(undo, QRect(kRibbonFirstLeft, kRibbonRowTop, 250, kRibbonButtonHeight));
    EXPECT_EQ(l.geometry.value(QStringLiteral("redo")).top(), kRibbonRowTop + kRibbonButtonHeight);

    // The long caption widens its group only to the cap plus the picture.
    const QRect cut = l.geometry.value(QStringLiteral("cut103"));
    EXPECT_EQ(cut.left(), undo.left() + 250 - 1);
    EXPECT_EQ(cut.width(), 200 + 35);
    EXPECT_EQ(l.geometry.value(QStringLiteral("paste105")), QRect(cut.left(), kRibbonRowTop + 46, 235, 23));

    const QRect erase = l.geometry.value(QStringLiteral("erase106"));
    EXPECT_EQ(erase.left(), cut.left() + cut.width() - 1);
    EXPECT_EQ(erase.width(), 40 + 20 + 35);

    // Compact groups are 22 wide and hide their captions.
    EXPECT_EQ(l.geometry.value(QStringLiteral("edit109")).width(), kCompactWidth);
    EXPECT_TRUE(l.compact.contains(QStringLiteral("zoom_in303")));
    EXPECT_FALSE(l.compact.contains(QStringLiteral("cut103")));

    // A separator sits 3 after the last group, and the next group 6 after it.
    const QRect zoomIn = l.geometry.value(QStringLiteral("zoom_in303"));
    const QRect sep1 = l.geometry.value(QStringLiteral("menu1Sep1"));
    EXPECT_EQ(sep1.left(), zoomIn.left() + zoomIn.width() + 3);
    EXPECT_EQ(sep1.height(), 3 * kRibbonButtonHeight);
    EXPECT_EQ(l.geometry.value(QStringLiteral("rect151")).left(), sep1.left() + 6);

    // The circuit, layout and library-object tools share one place.
    const int toolsLeft = l.geometry.value(QStringLiteral("menu1Sep2")).left() + 6;
    EXPECT_EQ(l.geometry.value(QStringLiteral("insertUser1")).left(), toolsLeft);
    EXPECT_EQ(l.geometry.value(QStringLiteral("insertMakro_Layout")).left(), toolsLeft);
    EXPECT_EQ(l.geometry.value(QStringLiteral("insertConn")).left(), toolsLeft);

    // The web button: one caption, cap 180, less 25, picture centred.
    EXPECT_EQ(l.geometry.value(QStringLiteral("web")).width(), 40 + 20 - 25);
    EXPECT_TRUE(l.centredPicture.contains(QStringLiteral("web")));
    // It stands as tall as the three rows, so its caption fits under the picture.
    EXPECT_EQ(l.geometry.value(QStringLiteral("web")).height(), 3 * kRibbonButtonHeight);
    EXPECT_EQ(l.geometry.value(QStringLiteral("help")).height(), kRibbonButtonHeight);
    // Text-only groups get no room for a picture.
    EXPECT_EQ(l.geometry.value(QStringLiteral("instlocFunc120")).width(), 60);
}

// The web button's caption wraps under its picture: the button takes its caption's width less the
// picture's room, but never less than the caption's longest word, which cannot wrap.
TEST(RibbonLayout, TheCaptionUnderThePictureKeepsItsLongestWordWhole)
{
    struct Case {
        const char* caption;
        int captionWidth;
        int longestWord;
        int width;
    };
    const Case cases[] = {
        { "Home page", 65, 38, 65 + 20 - 25 }, // wraps into two lines that fit
        { "Hemsida", 50, 50, 50 + 2 }, // one word: as wide as the word and its insets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const RibbonLayout l = layoutHorizontalRibbon(
            [&](const QString& stem) { return stem == QLatin1String("web") ? c.captionWidth : 40; },
            [&](const QString& stem) { return stem == QLatin1String("web") ? c.longestWord : 40; });
        EXPECT_EQ(l.geometry.value(QStringLiteral("web")).width(), c.width);
    }
}

TEST(RibbonLayout, VerticalColumns)
{
    const auto widths = [](const QString&) { return 50; };
    const RibbonLayout closed = layoutVerticalRibbon(widths, 4, 140, 146, false);
    const QRect undo = closed.geometry.value(QStringLiteral("undo"));
    EXPECT_EQ(undo, QRect(4, 11, 140, kRibbonButtonHeight));
    EXPECT_EQ(closed.geometry.value(QStringLiteral("cut103")).top(), 11 + 2 * 23 + 2);

    // Rows place buttons side by side with one pixel between.
    const QRect edit = closed.geometry.value(QStringLiteral("edit109"));
    const QRect editRev = closed.geometry.value(QStringLiteral("editRev119"));
    EXPECT_EQ(editRev.left(), edit.left() + edit.width() + 1);
    EXPECT_EQ(edit.top(), editRev.top());

    // Separators span the tab panel less the margins; the third shows only with a library open.
    EXPECT_EQ(closed.geometry.value(QStringLiteral("menu1Sep1")).width(), 146 - 2 * 4);
    EXPECT_FALSE(closed.geometry.contains(QStringLiteral("menu1Sep3")));
    const RibbonLayout open = layoutVerticalRibbon(widths, 4, 140, 146, true);
    EXPECT_TRUE(open.geometry.contains(QStringLiteral("menu1Sep3")));

    // The three tool sets start at the same height.
    const int y0 = closed.geometry.value(QStringLiteral("insertUser1")).top();
    EXPECT_EQ(closed.geometry.value(QStringLiteral("insertMakro_Layout")).top(), y0);
    EXPECT_EQ(closed.geometry.value(QStringLiteral("insertConn")).top(), y0);
    // Tab 2 and 3 stacks use the full column width.
    EXPECT_EQ(closed.geometry.value(QStringLiteral("transProj")).width(), 140);
    EXPECT_EQ(closed.geometry.value(QStringLiteral("om")).width(), 140);
}

TEST(RibbonLayout, EveryGroupedButtonIsInTheTable)
{
    const RibbonLayout l = layoutHorizontalRibbon([](const QString&) { return 10; });
    for (const RibbonButtonDef& d : ribbonButtons())
        EXPECT_TRUE(l.geometry.contains(QString::fromLatin1(d.stem))) << d.stem;
    EXPECT_EQ(findRibbonButtonByCommand(2025)->stem, std::string("transProj"));
}
