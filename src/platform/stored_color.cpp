// Stored colours: byte order, system colours through the application palette, not-xor pens.
#include "platform/stored_color.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace
{

struct SystemColorRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour indices 0..30 that stored colours use, each with the palette role that
// plays the same part in this program's windows.
constexpr std::array<SystemColorRole, 31> kSystemColorRoles = { {
    { QPalette::Active, QPalette::Button }, // 0 scroll bar
    { QPalette::Active, QPalette::Dark }, // 1 desktop
    { QPalette::Active, QPalette::Highlight }, // 2 active caption
    { QPalette::Inactive, QPalette::Button }, // 3 inactive caption
    { QPalette::Active, QPalette::Window }, // 4 menu
    { QPalette::Active, QPalette::Base }, // 5 window
    { QPalette::Active, QPalette::Shadow }, // 6 window frame
    { QPalette::Active, QPalette::WindowText }, // 7 menu text
    { QPalette::Active, QPalette::Text }, // 8 window text
    { QPalette::Active, QPalette::HighlightedText }, // 9 caption text
    { QPalette::Active, QPalette::Window }, // 10 active border
    { QPalette::Inactive, QPalette::Window }, // 11 inactive border
    { QPalette::Active, QPalette::Mid }, // 12 application workspace
    { QPalette::Active, QPalette::Highlight }, // 13 highlight
    { QPalette::Active, QPalette::HighlightedText }, // 14 highlighted text
    { QPalette::Active, QPalette::Button }, // 15 button face
    { QPalette::Active, QPalette::Mid }, // 16 button shadow
    { QPalette::Disabled, QPalette::Text }, // 17 grey text
    { QPalette::Active, QPalette::ButtonText }, // 18 button text
    { QPalette::Inactive, QPalette::WindowText }, // 19 inactive caption text
    { QPalette::Active, QPalette::Light }, // 20 button highlight
    { QPalette::Active, QPalette::Shadow }, // 21 3D dark shadow
    { QPalette::Active, QPalette::Midlight }, // 22 3D light
    { QPalette::Active, QPalette::ToolTipText }, // 23 info text
    { QPalette::Active, QPalette::ToolTipBase }, // 24 info background
    { QPalette::Active, QPalette::Window }, // 25 unused
    { QPalette::Active, QPalette::Link }, // 26 hot light
    { QPalette::Active, QPalette::Highlight }, // 27 gradient of the active caption
    { QPalette::Inactive, QPalette::Button }, // 28 gradient of the inactive caption
    { QPalette::Active, QPalette::Highlight }, // 29 menu highlight
    { QPalette::Active, QPalette::Window }, // 30 menu bar
} };

quint32 swapRedBlue(quint32 rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

QPalette currentPalette()
{
    return qGuiApp ? QGuiApplication::palette() : QPalette();
}

} // namespace

quint32 StoredColor::resolve(quint32 stored)
{
    if (stored == kNoColor)
        return stored;
    if (!isSystemColor(stored))
        return stored & 0xFFFFFF;
    const quint8 index = quint8(stored & 0xFF);
    // An index the table does not know shows as the window background.
    const SystemColorRole entry
        = index < kSystemColorRoles.size() ? kSystemColorRoles[index] : kSystemColorRoles[5];
    const QColor c = currentPalette().color(entry.group, entry.role);
    return fromQColor(c);
}

quint32 StoredColor::toColor32(quint32 stored)
{
    if (stored == kNoColor)
        return kNoColor32;
    return 0xFF000000 | swapRedBlue(resolve(stored));
}

quint32 StoredColor::fromColor32(quint32 color32)
{
    return swapRedBlue(color32 & 0xFFFFFF);
}

QColor StoredColor::toQColor(quint32 stored)
{
    if (stored == kNoColor)
        return QColor(Qt::transparent);
    const quint32 rgb = resolve(stored);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

quint32 StoredColor::fromQColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
}

quint32 StoredColor::notXorColor(quint32 color, quint32 background)
{
    // kNoColor is not a colour to draw with; it is taken as the plain value it resolves to.
    const quint32 c = resolve(color) & 0xFFFFFF;
    const quint32 b = resolve(background) & 0xFFFFFF;
    return ~(c ^ b) & 0xFFFFFF;
}
