// The drawing surface's back buffer and its kept copy.
#include "render/drawing_surface.h"

#include <gtest/gtest.h>

namespace
{

// A resize gives the kept copy the back buffer's new size and contents, so that the first redraw
// after it copies into memory already touched and a rubber band drawn before it finds the white
// surface, not the picture of another size.
TEST(DrawingSurface, AResizeKeepsAWhiteCopyOfTheNewSize)
{
    DrawingSurface surface;
    surface.resize(40, 30);
    surface.image().fill(Qt::black);
    surface.keepBackup();
    surface.resize(64, 48);
    EXPECT_EQ(surface.image().size(), QSize(64, 48));
    ASSERT_EQ(surface.backup().size(), QSize(64, 48));
    EXPECT_EQ(surface.backup().format(), QImage::Format_RGB32);
    EXPECT_EQ(surface.backup(), surface.image());
    EXPECT_EQ(surface.backup().pixel(63, 47), QColor(Qt::white).rgb());
}

} // namespace
