/*
 * Supplies the angle, rotation, root and colour helpers of the ray tracer. Angles outside a
 * function's domain fall back to 0 rather than NaN, and negative roots stand for no intersection.
 */
#include "render3d/raytracer/maths.h"

namespace raytracer {

double arcCos(double x)
{
    // For x 0.5 this is -pi/6 + pi/2, or pi/3; at 1 the root would be 0, hence the separate cases.
    if (std::fabs(x) < 1)
        return std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0);
    if (x == -1)
        return Pi;
    return 0;
}

double arcCosTolerant(double x)
{
    if (std::fabs(x) < 1)
        return std::atan(-x / std::sqrt(1 - x * x)) + ShortPi / 2;
    if (std::fabs(x - 1) < 0.0001)
        return 0;
    if (std::fabs(x + 1) < 0.0001)
        return ShortPi;
    return 0;
}

Spherical vectorToSpherical(Vec3 u)
{
    Spherical s;
    s.theta = arcCosTolerant(u.z);
    if (std::fabs(u.z) < 1) {
        s.phi = arcCosTolerant(u.x / std::sin(s.theta));
        // The arc cosine covers only half a turn; the sign of y picks the half.
        if (u.y != 0)
            s.phi = signOf(u.y) * s.phi;
    }
    return s;
}

double planeAngle(double x, double y)
{
    if (x > 0)
        return std::atan(y / x);
    // The result runs from -pi/2 to 3pi/2: (-1, 1) gives 3pi/4 and (-1, -1) gives 5pi/4.
    if (x < 0)
        return ShortPi - std::atan(-y / x);
    return signOf(y) * ShortPi / 2;
}

double wrapAngle2Pi(double a)
{
    const double full = 2 * ShortPi;
    // An infinite angle would never leave the loops below.
    if (!std::isfinite(a))
        return a;
    // Far out, one step of the loop would not change a.
    if (std::fabs(a) > 1e9)
        a = std::fmod(a, full);
    while (a < 0)
        a += full;
    while (a > full)
        a -= full;
    return a;
}

double wrapAnglePi(double a)
{
    if (!std::isfinite(a))
        return a;
    if (std::fabs(a) > 1e9)
        a = std::fmod(a, ShortPi);
    while (a < 0)
        a += ShortPi;
    while (a > ShortPi)
        a -= ShortPi;
    return a;
}

Matrix3 buildRotationMatrix3(double a, double b, double c)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c), sc = std::sin(c);
    return { { { cc * ca * cb + sc * sb, cc * ca * sb - sc * cb, -cc * sa },
        { sc * ca * cb - cc * sb, sc * ca * sb + cc * cb, -sc * sa }, { sa * cb, sa * sb, ca } } };
}

double nearestPositiveRoot(double a, double b)
{
    // (-1, 6) gives 6 and (4, 6) gives 4; two negative values give b, still negative.
    if (a < 0)
        return b;
    if (b < 0 || a < b)
        return a;
    return b;
}

double greyLevel(std::int32_t c)
{
    if (c <= 0)
        return 0;
    // Red is the lowest byte: 197121 splits into 1, 2 and 3, whose mean is 2.
    const double red = c % 256, green = (c / 256) % 256, blue = c / 65536;
    return (red + green + blue) / 3;
}

void splitRgb(std::int32_t c, Rgb8& colour)
{
    if (c <= 0)
        return;
    colour.r = static_cast<std::uint8_t>(c % 256);
    colour.g = static_cast<std::uint8_t>((c / 256) % 256);
    if (c / 65536 <= 255)
        colour.b = static_cast<std::uint8_t>(c / 65536);
}

}
