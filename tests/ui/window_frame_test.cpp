// Maximise, restore and edge resizing of the borderless frame, on made-up monitors.
#include "ui/shell/window_frame.h"

#include <gtest/gtest.h>

namespace
{

// Two monitors side by side; each work area leaves room for a panel.
const MonitorList kMonitors = {
    { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true },
    { QRect(1920, 0, 1280, 1024), QRect(1920, 30, 1280, 994), false },
};

} // namespace

TEST(WindowFrame, MaximiseAndRestore)
{
    WindowFrame f;
    f.bounds = QRect(100, 100, 800, 600);
    EXPECT_FALSE(check_maximized_bounds(f.bounds, kMonitors));

    ASSERT_TRUE(f.maximizeNow(0, kMonitors));
    EXPECT_EQ(f.bounds, kMonitors[0].workArea);
    EXPECT_TRUE(check_maximized_bounds(f.bounds, kMonitors));
    EXPECT_EQ(f.restoreBounds, QRect(100, 100, 800, 600));

    // Again on the same monitor: nothing changes, the saved bounds are kept.
    EXPECT_FALSE(f.maximizeNow(0, kMonitors));
    EXPECT_EQ(f.restoreBounds, QRect(100, 100, 800, 600));

    // On the other monitor while maximised: the maximised bounds become the saved ones.
    ASSERT_TRUE(f.maximizeNow(1, kMonitors));
    EXPECT_EQ(f.bounds, kMonitors[1].workArea);
    EXPECT_EQ(f.restoreBounds, kMonitors[0].workArea);

    EXPECT_FALSE(f.maximizeNow(2, kMonitors)); // no such monitor
    f.restoreNow();
    EXPECT_EQ(f.bounds, kMonitors[0].workArea);
}

TEST(WindowFrame, RestoreWithoutMaximiseKeepsBounds)
{
    WindowFrame f;
    f.bounds = QRect(5, 6, 700, 500);
    f.restoreNow();
    EXPECT_EQ(f.bounds, QRect(5, 6, 700, 500));
}

TEST(WindowFrame, EdgeResizeStopsAtTheMinimum)
{
    const QRect b(100, 100, 400, 500);
    struct Case {
        const char* name;
        FrameEdge edge;
        QPoint cursor;
        std::optional<QRect> expected;
    };
    const Case cases[] = {
        { "left keeps the right edge", FrameEdge::Left, QPoint(150, 0), QRect(150, 100, 350, 500) },
        { "left to 201 wide", FrameEdge::Left, QPoint(299, 0), QRect(299, 100, 201, 500) },
        { "left to 200 wide is ignored", FrameEdge::Left, QPoint(300, 0), std::nullopt },
        { "right", FrameEdge::Right, QPoint(700, 0), QRect(100, 100, 600, 500) },
        { "right to 200 wide is ignored", FrameEdge::Right, QPoint(300, 0), std::nullopt },
        { "upper keeps the bottom", FrameEdge::Upper, QPoint(0, 50), QRect(100, 50, 400, 550) },
        { "upper to 300 high is ignored", FrameEdge::Upper, QPoint(0, 300), std::nullopt },
        { "lower to 301 high", FrameEdge::Lower, QPoint(0, 401), QRect(100, 100, 400, 301) },
        { "lower to 300 high is ignored", FrameEdge::Lower, QPoint(0, 400), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resizeByEdge(b, c.edge, c.cursor), c.expected);
    }
}

TEST(WindowFrame, MonitorOfAWindow)
{
    EXPECT_EQ(monitorIndexOf(kMonitors, QRect(1800, 10, 400, 300)), 1); // mostly on the second
    EXPECT_EQ(monitorIndexOf(kMonitors, QRect(-900, 10, 400, 300)), 0); // off-screen: nearest
    EXPECT_EQ(monitorIndexOf({}, QRect(0, 0, 1, 1)), -1);
}
