// Clamping a window rectangle to the screens.
#include "formats/window_layout.h"

#include <gtest/gtest.h>

// Runs window rectangles against two screens side by side, the second starting at x = 1920 and 40
// pixels lower in height, and compares the clamped result.
TEST(WindowLayout, RectIsClampedToTheScreenItOverlapsMost)
{
    const QList<QRect> screens = { QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1000) };
    const struct {
        const char* name;
        QRect rect;
        QRect expected;
    } cases[] = {
        { "inside stays", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600) },
        { "on the second screen", QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600) },
        { "mostly on the second, pulled in", QRect(2800, 900, 800, 600), QRect(2400, 400, 800, 600) },
        { "off every screen, to the first", QRect(-5000, -5000, 800, 600), QRect(0, 0, 800, 600) },
        { "larger than its screen, shrunk", QRect(1900, -50, 3000, 3000), QRect(1920, 0, 1280, 1000) },
        { "no size, moved onto a screen", QRect(9000, 100, 0, 0), QRect(1919, 100, 0, 0) },
    };
    // Pulled in: 2800 + 800 passes the right edge 3200, so x becomes 3200 - 800 = 2400; likewise y
    // becomes 1000 - 600 = 400.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampRectToScreens(c.rect, screens), c.expected);
    }
    // Without screens the rectangle comes back unchanged.
    EXPECT_EQ(clampRectToScreens(QRect(5, 5, 5, 5), {}), QRect(5, 5, 5, 5));
}
