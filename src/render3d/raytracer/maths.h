#pragma once

// The ray tracer's scalar and vector maths on doubles: arc cosines, angles and
// their wrapping, the 3 x 3 frame matrix, root choice, normalising and colour
// splitting. Angles are radians; z is the vertical axis.

#include <array>
#include <cmath>
#include <cstdint>

namespace raytracer {

// The double nearest to pi, and the shorter literal that several functions use.
inline const double Pi = 4 * std::atan(1.0);
inline constexpr double ShortPi = 3.14159265358979;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
inline Vec3 operator*(double k, Vec3 a) { return { k * a.x, k * a.y, k * a.z }; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

// Indexed (row, column) from 0; row 2 is the frame's third axis.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// Frame coordinates of a world vector (M times v) and back (the transpose times w).
inline Vec3 intoFrame(const Matrix3& m, Vec3 v)
{
    return { m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
        m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z };
}
inline Vec3 outOfFrame(const Matrix3& m, Vec3 w)
{
    return { m[0][0] * w.x + m[1][0] * w.y + m[2][0] * w.z, m[0][1] * w.x + m[1][1] * w.y + m[2][1] * w.z,
        m[0][2] * w.x + m[1][2] * w.y + m[2][2] * w.z };
}

// 1, -1 or 0 as v is positive, negative or zero.
inline double signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// |x| < 1: the arc cosine; 1 gives 0, -1 gives Pi, anything beyond gives 0.
double arcCos(double x);
// As arcCos with ShortPi, and x within 0.0001 of 1 or -1 taken as that end.
double arcCosTolerant(double x);

struct Spherical {
    double theta = 0; // from the vertical: 0 up, pi down
    double phi = 0;   // azimuth -pi..pi, >= 0 for y = 0
};
Spherical vectorToSpherical(Vec3 unit);

// The angle of (x, y) seen from the origin, in -pi/2..3pi/2.
double planeAngle(double x, double y);
// Into 0..2pi (both ends included) by steps of 2pi.
double wrapAngle2Pi(double a);
// Into 0..pi by steps of pi (wrapped, not mirrored).
double wrapAnglePi(double a);

// Row 3 the unit vector of polar angle a and azimuth b; rows 1 and 2 perpendicular to it, turned by c.
Matrix3 buildRotationMatrix3(double a, double b, double c);

// The smaller of two non-negative distances (b on a tie), the non-negative one when only one is,
// b when both are negative.
double nearestPositiveRoot(double a, double b);

// Makes v unit length unless it is zero; the length before.
inline double normalizeVector(Vec3& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 0)
        v = { v.x / length, v.y / length, v.z / length };
    return length;
}

// The mean of the three channels of a colour (red in the low byte); 0 for c <= 0.
double greyLevel(std::int32_t c);

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
};
// Splits c > 0 into its bytes; c <= 0 writes nothing, nor does a blue part above 255.
void splitRgb(std::int32_t c, Rgb8& colour);

}
