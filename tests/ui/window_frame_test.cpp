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

// The steps run on one frame, and each starts from the bounds and saved bounds the step before
// left, so their order matters.
TEST(WindowFrame, MaximiseAndRestore)
{
    WindowFrame f;
    f.bounds = QRect(100, 100, 800, 600);
    EXPECT_FALSE(check_maximized_bounds(f.bounds, kMonitors));

    // The return value tells whether the bounds changed. ASSERT ends the test here on failure,
    // since the checks below mean nothing unless the frame is maximised.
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
    // Only one set of bounds is saved: the 800 x 600 window is forgotten once the frame moves to
    // the second monitor while maximised.
    EXPECT_EQ(f.restoreBounds, kMonitors[0].workArea);

    // Index 2 is one past the last of the two monitors. The refused call must leave the saved
    // bounds alone, as the restore below relies on them.
    EXPECT_FALSE(f.maximizeNow(2, kMonitors)); // no such monitor
    f.restoreNow();
    EXPECT_EQ(f.bounds, kMonitors[0].workArea);
}

// With nothing saved, a restore must not overwrite the bounds with the empty saved ones.
TEST(WindowFrame, RestoreWithoutMaximiseKeepsBounds)
{
    WindowFrame f;
    f.bounds = QRect(5, 6, 700, 500);
    f.restoreNow();
    EXPECT_EQ(f.bounds, QRect(5, 6, 700, 500));
}

TEST(WindowFrame, EdgeResizeStopsAtTheMinimum)
{
    // The edges lie at x 100 and 500 and y 100 and 600, counted as position plus size;
    // QRect::right() and bottom() would give one less. Dragging the left edge to 150 leaves 500 -
    // 150 = 350 wide.
    const QRect b(100, 100, 400, 500);
    struct Case {
        const char* name;
        FrameEdge edge;
        QPoint cursor;
        // No value means the drag is ignored and the bounds stay.
        std::optional<QRect> expected;
    };
    // The limits are exclusive: a width must exceed 200 and a height 300. The cursor's coordinate
    // along the dragged edge plays no part, hence the zeros.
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
    // The window spans x 1800 to 2200: 120 pixels on the first monitor, 280 on the second.
    EXPECT_EQ(monitorIndexOf(kMonitors, QRect(1800, 10, 400, 300)), 1); // mostly on the second
    EXPECT_EQ(monitorIndexOf(kMonitors, QRect(-900, 10, 400, 300)), 0); // off-screen: nearest
    // Without monitors the result is -1, so it must be checked before it is used as an index.
    EXPECT_EQ(monitorIndexOf({}, QRect(0, 0, 1, 1)), -1);
}

TEST(WindowFrame, PressOnTheFrameGrabsTheCornersBothWays)
{
    // An 800 x 600 window with 3-pixel edge strips; corners reach 16 pixels along the frame.
    const QSize size(800, 600);
    struct Case {
        const char* name;
        QPoint pos;
        Qt::Edges expected;
    };
    // The right strip covers x 797 to 799 and the lower one y 597 to 599. At (790, 598) only the
    // lower strip is hit, but x is within 16 of the right side, so both edges are grabbed.
    const Case cases[] = {
        { "bottom-right corner", QPoint(799, 599), Qt::RightEdge | Qt::BottomEdge },
        { "lower edge near the right corner", QPoint(790, 598), Qt::RightEdge | Qt::BottomEdge },
        { "right edge near the bottom corner", QPoint(798, 590), Qt::RightEdge | Qt::BottomEdge },
        { "bottom-left corner", QPoint(1, 599), Qt::LeftEdge | Qt::BottomEdge },
        { "top-left corner", QPoint(0, 0), Qt::LeftEdge | Qt::TopEdge },
        { "right edge near the top corner", QPoint(799, 10), Qt::RightEdge | Qt::TopEdge },
        { "middle of the lower edge", QPoint(400, 598), Qt::BottomEdge },
        { "middle of the right edge", QPoint(798, 300), Qt::RightEdge },
        { "middle of the left edge", QPoint(2, 300), Qt::LeftEdge },
        { "inside the window", QPoint(400, 300), Qt::Edges() },
        { "outside the window", QPoint(900, 700), Qt::Edges() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameEdgesAt(size, c.pos, 3, 16), c.expected);
    }
}

TEST(WindowFrame, CornerDragResizesBothWays)
{
    const QRect b(100, 100, 400, 500);
    struct Case {
        const char* name;
        Qt::Edges edges;
        QPoint cursor;
        std::optional<QRect> expected;
    };
    // Each axis is judged by itself. With the cursor at (250, 700) the width would be 150, so it
    // stays 400, while the height becomes 700 - 100 = 600. No value comes back only when neither
    // axis changes.
    const Case cases[] = {
        { "bottom-right grows both", Qt::RightEdge | Qt::BottomEdge, QPoint(700, 800),
            QRect(100, 100, 600, 700) },
        { "top-left keeps the bottom-right corner", Qt::LeftEdge | Qt::TopEdge, QPoint(50, 40),
            QRect(50, 40, 450, 560) },
        { "bottom-left", Qt::LeftEdge | Qt::BottomEdge, QPoint(150, 650), QRect(150, 100, 350, 550) },
        { "too narrow keeps the width, height follows", Qt::RightEdge | Qt::BottomEdge, QPoint(250, 700),
            QRect(100, 100, 400, 600) },
        { "too low keeps the height, width follows", Qt::RightEdge | Qt::BottomEdge, QPoint(650, 350),
            QRect(100, 100, 550, 500) },
        { "too small both ways changes nothing", Qt::RightEdge | Qt::BottomEdge, QPoint(250, 350),
            std::nullopt },
        { "one edge as before", Qt::BottomEdge, QPoint(9999, 701), QRect(100, 100, 400, 601) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resizeByEdges(b, c.edges, c.cursor), c.expected);
    }
}
