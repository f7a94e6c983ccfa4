// Tests of the rotated multi-line text: the angle as drawn, the line split and both wraps, which
// end even in a rectangle narrower than one character, and drawing into a picture.
#include "render/rotated_text.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// Every character 10 units wide.
int fixedWidth(const QString& s)
{
    return int(s.size()) * 10;
}

std::vector<QString> wrap(const QString& text, int width, bool symbolWrap)
{
    return wrap_rotated_text_lines(text, width, 0, true, symbolWrap, fixedWidth);
}

TEST(RotatedTextTest, AnglesAreTakenModulo360)
{
    EXPECT_EQ(normalise_text_angle(-90), 270);
    EXPECT_EQ(normalise_text_angle(720), 0);
    EXPECT_EQ(normalise_text_angle(450), 90);
    EXPECT_EQ(normalise_text_angle(-360), 0);
}

TEST(RotatedTextTest, LinesAreSplitAtLineBreaks)
{
    using L = std::vector<QString>;
    EXPECT_EQ(wrap_rotated_text_lines(QStringLiteral("a\r\nb\n"), 100, 0, false, false, fixedWidth),
        (L { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" ") }));
    EXPECT_EQ(
        wrap_rotated_text_lines(QString(), 100, 0, false, false, fixedWidth), (L { QStringLiteral(" ") }));
}

TEST(RotatedTextTest, WrapsAtBlanksOrCharacters)
{
    using L = std::vector<QString>;
    EXPECT_EQ(wrap(QStringLiteral("one two  three"), 80, false),
        (L { QStringLiteral("one two"), QStringLiteral("three") }));
    // A single long word stays on its line with word wrap and is broken with symbol wrap.
    EXPECT_EQ(wrap(QStringLiteral("abcdefgh"), 30, false), (L { QStringLiteral("abcdefgh") }));
    EXPECT_EQ(wrap(QStringLiteral("abcdefgh"), 30, true),
        (L { QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("gh") }));
}

TEST(RotatedTextTest, TheWrapInABoxNarrowerThanOneCharacterEndsWithTheTextIntact)
{
    const QString text = QStringLiteral("Motor protection switch Q1");
    for (int width : { 1, 9, 0, -5 }) {
        const std::vector<QString> lines = wrap(text, width, true);
        QString joined;
        for (const QString& l : lines) {
            EXPECT_EQ(l.size(), 1) << width;
            joined += l;
        }
        EXPECT_EQ(joined, text) << width;
        // Word wrap has no break that leaves more than one character: each word is a line.
        const std::vector<QString> words = wrap(text, width, false);
        EXPECT_LE(words.size(), 4u) << width;
    }
}

TEST(RotatedTextTest, MeasuringGrowsTheRectangleToTheTurnedText)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(12);
    QRect upright(10, 10, 0, 0);
    QRect turned(10, 10, 0, 0);
    const int flags = rotatedText_autoWidth | rotatedText_autoHeight | rotatedText_measureOnly;
    ASSERT_TRUE(draw_rotated_text(
        &painter, QStringLiteral("Text"), font, Qt::black, 0, 0, false, upright, 0, 0, flags, 0, 0));
    ASSERT_TRUE(draw_rotated_text(
        &painter, QStringLiteral("Text"), font, Qt::black, 0, 0, false, turned, 0, 0, flags, 0, 90));
    EXPECT_GT(upright.width(), upright.height());
    EXPECT_EQ(turned.width(), upright.height());
    EXPECT_EQ(turned.height(), upright.width());
    EXPECT_FALSE(draw_rotated_text(
        nullptr, QStringLiteral("Text"), font, Qt::black, 0, 0, false, turned, 0, 0, flags, 0, 90));
}

} // namespace
