// Stored colours: byte order, the no-colour value, system colours and not-xor pens.
#include "platform/stored_color.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(StoredColor, ConvertsBetweenStoredAnd32BitForms)
{
    struct Case {
        const char* name;
        quint32 stored;
        quint32 color32;
    };
    const Case cases[] = {
        { "pure red", 0x000000FF, 0xFFFF0000 },
        { "pure blue", 0x00FF0000, 0xFF0000FF },
        { "mixed", 0x00123456, 0xFF563412 },
        { "black", 0x00000000, 0xFF000000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredColor::toColor32(c.stored), c.color32);
        EXPECT_EQ(StoredColor::fromColor32(c.color32), c.stored);
        const QColor q = StoredColor::toQColor(c.stored);
        EXPECT_EQ(q.rgb(), QRgb(c.color32));
        EXPECT_EQ(StoredColor::fromQColor(q), c.stored);
    }
    EXPECT_EQ(StoredColor::toColor32(StoredColor::kNoColor), StoredColor::kNoColor32);
    EXPECT_EQ(StoredColor::toQColor(StoredColor::kNoColor).alpha(), 0);
}

TEST(StoredColor, SystemColoursTakeThePalettesValue)
{
    QPalette palette = QGuiApplication::palette();
    const QPalette saved = palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x40, 0x50, 0x60));
    QGuiApplication::setPalette(palette);

    // Both spellings of a system colour: only the top bit and the low byte count.
    EXPECT_EQ(StoredColor::resolve(0x8000000F), 0x302010u); // button face
    EXPECT_EQ(StoredColor::resolve(0xFF00000F), 0x302010u);
    EXPECT_EQ(StoredColor::toColor32(StoredColor::systemColor(13)), 0xFF405060u); // highlight
    EXPECT_EQ(StoredColor::toQColor(StoredColor::systemColor(13)), QColor(0x40, 0x50, 0x60));
    QGuiApplication::setPalette(saved);
}

TEST(StoredColor, NotXorColourShowsTheColourOverTheBackground)
{
    const quint32 colours[] = { 0x000000FF, 0x00123456, 0x00FFFFFF, 0x00000000, 0x0080C040 };
    for (quint32 c : colours) {
        SCOPED_TRACE(c);
        EXPECT_EQ(StoredColor::notXorColor(c, 0x00FFFFFF), c); // over white: itself
        EXPECT_EQ(StoredColor::notXorColor(c, 0x00000000), ~c & 0xFFFFFF); // over black: complement
        // Drawing the pen twice in not-xor mode over a background gives the background back.
        const quint32 background = 0x00336699;
        const quint32 pen = StoredColor::notXorColor(c, background);
        const quint32 once = ~(pen ^ background) & 0xFFFFFF;
        EXPECT_EQ(once, c);
        EXPECT_EQ(~(pen ^ once) & 0xFFFFFF, background);
    }
}
