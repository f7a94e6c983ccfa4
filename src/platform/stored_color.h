// Colours as the settings and project files store them, and their conversions.
//
// A stored colour is 0x00BBGGRR (red in the low byte), or a system colour: the top bit set and
// the system colour index in the low byte, resolved through the application palette; or
// kNoColor. A 32-bit colour is 0xAARRGGBB, the pixel format of the drawing surface.
#pragma once

#include <QColor>
#include <QtGlobal>

class StoredColor
{
public:
    static constexpr quint32 kNoColor = 0x1FFFFFFF;
    static constexpr quint32 kNoColor32 = 0xFFFFFFFF;
    static constexpr quint32 kSystemColorFlag = 0x80000000;

    static bool isSystemColor(quint32 stored) { return (stored & kSystemColorFlag) != 0; }
    static quint32 systemColor(quint8 index) { return kSystemColorFlag | index; }

    // The plain 0x00BBGGRR value of a stored colour: a system colour takes the palette's
    // current value. kNoColor stays kNoColor.
    static quint32 resolve(quint32 stored);

    // Stored colour to 32-bit colour: resolved, alpha 255, red and blue exchanged;
    // kNoColor gives kNoColor32.
    static quint32 toColor32(quint32 stored);
    // 32-bit colour to stored colour: alpha dropped, red and blue exchanged.
    static quint32 fromColor32(quint32 color32);

    // Stored colour to QColor (kNoColor gives a transparent colour) and back (opaque RGB).
    static QColor toQColor(quint32 stored);
    static quint32 fromQColor(const QColor& color);

    // The pen colour that shows `color` when drawn in not-xor mode over `background`: each
    // channel is 255 - (colour channel xor background channel), so that drawing it twice
    // restores the background. Both are stored colours; the result is a plain stored colour.
    static quint32 notXorColor(quint32 color, quint32 background);
};
