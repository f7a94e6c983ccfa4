// Texts kept side by side in shared blocks: each behaves as a QString of its own, however long it
// outlives the others and the blocks' maker.
#include "platform/text_blocks.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The little-endian UTF-16 bytes of a text, as a file holds them.
QByteArray littleEndianBytes(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString made(TextBlocks& blocks, const QString& text)
{
    const QByteArray bytes = littleEndianBytes(text);
    return blocks.fromLittleEndian(bytes.constData(), text.size());
}

// Texts of every length from one unit to past the largest block, so that they fill many blocks
// and some end exactly at a block's end.
QStringList manyTexts()
{
    QStringList texts;
    for (int k = 1; k <= 3000; ++k)
        texts.append(QString(k % 97 + 1, QChar(u'a' + k % 26)) + QString::number(k) + QStringLiteral("Ω"));
    texts.append(QString(40000, u'L'));
    texts.append(QStringLiteral("after the long one"));
    return texts;
}

} // namespace

TEST(TextBlocks, EveryTextReadsAsItsUnitsEndedByAZero)
{
    const QStringList expected = manyTexts();
    QStringList texts;
    {
        TextBlocks blocks;
        for (const QString& text : expected)
            texts.append(made(blocks, text));
    }
    ASSERT_EQ(texts.size(), expected.size());
    for (int k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(texts[k], expected[k]);
        EXPECT_EQ(texts[k].utf16()[texts[k].size()], 0);
    }
}

TEST(TextBlocks, AChangedTextLeavesItsNeighboursAsTheyWere)
{
    struct Case {
        const char* name;
        void (*change)(QString&);
    };
    const Case cases[] = {
        { "append", [](QString& s) { s.append(QStringLiteral("-extra")); } },
        { "write a character", [](QString& s) { s[0] = u'Z'; } },
        { "resize", [](QString& s) { s.resize(s.size() + 5, u'#'); } },
        { "prepend", [](QString& s) { s.prepend(QStringLiteral("pre-")); } },
        { "fill", [](QString& s) { s.fill(u'x'); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBlocks blocks;
        QString first = made(blocks, QStringLiteral("-K1"));
        const QString second = made(blocks, QStringLiteral("-K2"));
        const QString third = made(blocks, QStringLiteral("-K3"));
        c.change(first);
        EXPECT_EQ(second, QStringLiteral("-K2"));
        EXPECT_EQ(third, QStringLiteral("-K3"));
        c.change(*const_cast<QString*>(&second));
        EXPECT_EQ(third, QStringLiteral("-K3"));
    }
}

TEST(TextBlocks, ATextOutlivesItsBlocksMakerAndEveryOtherText)
{
    QString kept;
    {
        auto blocks = std::make_unique<TextBlocks>();
        QStringList others;
        for (int k = 0; k < 200; ++k)
            others.append(made(*blocks, QStringLiteral("text %1").arg(k)));
        kept = others[100];
        blocks.reset();
        others.clear();
    }
    // The kept text alone holds its block now: it may grow into the block's space.
    EXPECT_EQ(kept, QStringLiteral("text 100"));
    kept.append(QStringLiteral(" and more"));
    EXPECT_EQ(kept, QStringLiteral("text 100 and more"));
    const QString copy = kept;
    kept.append(QStringLiteral("!"));
    EXPECT_EQ(copy, QStringLiteral("text 100 and more"));
    EXPECT_EQ(kept, QStringLiteral("text 100 and more!"));
    kept.squeeze();
    EXPECT_EQ(kept, QStringLiteral("text 100 and more!"));
}
