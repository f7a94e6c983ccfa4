// Point rotation about an origin through the vector's angle and length.
#include "render/point_rotation.h"

#include "render/transforms.h"

#include <cmath>
#include <numbers>

long double vector_angle(long double dx, long double dy)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    if (dx == 0 && dy == 0)
        return 0;
    if (dy == 0)
        return dx > 0 ? 0 : pi;
    if (dx == 0)
        return dy < 0 ? pi / 2 : 3 * pi / 2;
    const long double a = std::atan(std::fabs(dy / dx));
    // The page's y axis points down, so a negative dy is up: the first quadrant.
    if (dx > 0)
        return dy < 0 ? a : 2 * pi - a;
    return dy < 0 ? pi - a : pi + a;
}

void punkt1_rotation(int& x, int& y, int originX, int originY, double angle)
{
    const long double dx = (long double)x - originX;
    const long double dy = (long double)y - originY;
    const long double a = vector_angle(dx, dy) + angle * std::numbers::pi_v<long double> / 180;
    // The distance from single-precision values: the stored results of turned objects depend on
    // it.
    const float fx = float(dx);
    const float fy = float(dy);
    const long double r = std::sqrt(fx * fx + fy * fy);
    x = originX + round_half_even(r * std::cos(a));
    y = originY + round_half_even(-r * std::sin(a));
}

void punkt2_rotation(int& x1, int& y1, int& x2, int& y2, int originX, int originY, double angle)
{
    punkt1_rotation(x1, y1, originX, originY, angle);
    punkt1_rotation(x2, y2, originX, originY, angle);
}
