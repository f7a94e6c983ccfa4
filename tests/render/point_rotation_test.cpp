// Tests of point rotation: the angle of a page vector per quadrant and points turned about an
// origin, counter-clockwise on the page for positive angles.
#include "render/point_rotation.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{

// Angles are radians counted from 0 at the right up to below a whole turn, with y growing
// downwards: (2, 2) lies down right and gives 7 pi / 4, not -pi / 4.
TEST(PointRotationTest, VectorAngleCountsCounterClockwiseOnThePage)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    struct Case {
        const char* name;
        long double dx, dy, angle;
    };
    // The axes have their own cases because dy / dx has no value where dx is 0; the zero vector
    // has no direction and must give 0.
    const Case cases[] = {
        { "zero vector", 0, 0, 0 },
        { "right", 5, 0, 0 },
        { "left", -5, 0, pi },
        { "up (y negative)", 0, -5, pi / 2 },
        { "down", 0, 5, 3 * pi / 2 },
        { "up right", 2, -2, pi / 4 },
        { "up left", -2, -2, 3 * pi / 4 },
        { "down left", -2, 2, 5 * pi / 4 },
        { "down right", 2, 2, 7 * pi / 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(double(vector_angle(c.dx, c.dy)), double(c.angle), 1e-12);
    }
}

// Angles here are degrees, unlike the radians of vector_angle. An offset (dx, dy) from the origin
// becomes (dx cos a + dy sin a, dy cos a - dx sin a), so 90 takes (3, 4) to (4, -3).
TEST(PointRotationTest, PointsTurnAboutTheOrigin)
{
    struct Case {
        const char* name;
        int x, y, ox, oy;
        double angle;
        int rx, ry;
    };
    // In the eighth turn 100 cos 45 is 70.71: rounding gives 71 and -71, where truncation would
    // give 70 and -70.
    const Case cases[] = {
        { "a quarter turn takes right to up", 10, 0, 0, 0, 90, 0, -10 },
        { "a negative quarter turn takes right to down", 10, 0, 0, 0, -90, 0, 10 },
        { "a half turn", 10, 0, 0, 0, 180, -10, 0 },
        { "a whole turn comes back", 7, -3, 0, 0, 360, 7, -3 },
        { "about another origin", 110, 200, 100, 200, 90, 100, 190 },
        { "off the axes", 3, 4, 0, 0, 90, 4, -3 },
        { "the origin itself stays", 50, 60, 50, 60, 45, 50, 60 },
        { "an eighth turn rounds to the nearest", 100, 0, 0, 0, 45, 71, -71 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The point is turned in place, so the constant case is copied first.
        int x = c.x, y = c.y;
        punkt1_rotation(x, y, c.ox, c.oy, c.angle);
        EXPECT_EQ(x, c.rx);
        EXPECT_EQ(y, c.ry);
    }
}

TEST(PointRotationTest, TwoPointsTurnTheSameWay)
{
    // One point starts on each axis, so a point left unturned or turned the other way shows: down
    // (0, 10) must go to right (10, 0).
    int x1 = 10, y1 = 0, x2 = 0, y2 = 10;
    punkt2_rotation(x1, y1, x2, y2, 0, 0, 90);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, -10);
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(y2, 0);
}

} // namespace
