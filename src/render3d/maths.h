#pragma once

// The polygon engine's arithmetic: single-precision vectors, 4x4 matrices in the
// row-vector convention (a point p is transformed as p x M, translation in the fourth
// row, A x B applies A first), colours with 16-bit channels, and the depth sort.
// Every result is a float; lengths are taken in double. Rounding to an integer is to
// the nearest, halves to the even neighbour.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace render3d {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// 16 floats row after row; element (r, c) counted from 1 is m[(r - 1) * 4 + c - 1].
struct Matrix4 {
    std::array<float, 16> m {};
    float at(int row, int column) const { return m[(row - 1) * 4 + column - 1]; }
    float& at(int row, int column) { return m[(row - 1) * 4 + column - 1]; }
};

struct MeshColour {
    std::int16_t red = 0, green = 0, blue = 0;
};

struct ScreenPoint {
    std::int32_t x = 0, y = 0;
};

constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;

// Nearest integer, halves to even; NaN gives 0 and values past the range are held at its ends.
// Inline, since every colour component and screen point of a render goes through it: adding
// and taking away 1.5 x 2^52 rounds a double to an integer in the default rounding mode.

inline std::int32_t RoundToInt32(double value)
{
    if (!(value > -2147483648.5))
        return value < 0 ? INT32_MIN : 0;
    if (!(value < 2147483647.5))
        return INT32_MAX;
    constexpr double shift = 6755399441055744.0;
    const double shifted = value + shift;
    return static_cast<std::int32_t>(shifted - shift);
}

inline std::int16_t RoundToInt16(double value)
{
    const std::int32_t r = RoundToInt32(value);
    return static_cast<std::int16_t>(r < INT16_MIN ? INT16_MIN : (r > INT16_MAX ? INT16_MAX : r));
}

// RoundToInt16 of a float, without going through double: held to the 16-bit range first
// (holding to whole ends and rounding commute), then 1.5 x 2^23 added and taken away in
// float, which rounds to the nearest, halves to even, as the double form does. Every
// colour channel of a lit face goes through it.
inline std::int16_t RoundToInt16(float value)
{
    if (!(value == value))
        return 0;
    const float held = value < -32768.0f ? -32768.0f : (value > 32767.0f ? 32767.0f : value);
    constexpr float shift = 12582912.0f;
    return static_cast<std::int16_t>(static_cast<std::int32_t>((held + shift) - shift));
}

inline bool Vec3Equal(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline Vec3 AddVec3(Vec3 a, Vec3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
inline Vec3 SubtractVec3(Vec3 a, Vec3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
inline Vec3 ScaleVec3(Vec3 a, float s) { return { a.x * s, a.y * s, a.z * s }; }
Vec3 LerpVec3(Vec3 a, Vec3 b, float t);
inline float DotVec3(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 CrossVec3(Vec3 a, Vec3 b)
{
    return { a.y * b.z - a.z * b.y, -(a.x * b.z - a.z * b.x), a.x * b.y - a.y * b.x };
}

inline float LengthVec3(Vec3 a)
{
    const double x = a.x, y = a.y, z = a.z;
    return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

inline float DistanceVec3(Vec3 a, Vec3 b) { return LengthVec3(SubtractVec3(a, b)); }

inline Vec3 NormalizeVec3(Vec3 a)
{
    const float length = LengthVec3(a);
    if (length == 0)
        return {};
    return ScaleVec3(a, 1.0f / length);
}

inline float CosAngleBetween(Vec3 a, Vec3 b)
{
    if (Vec3Equal(a, {}) || Vec3Equal(b, {}))
        return 0;
    return DotVec3(NormalizeVec3(a), NormalizeVec3(b));
}

// CosAngleBetween(a, b) > 0, out of line.
bool CosAngleBetweenAboveZero(Vec3 a, Vec3 b);

// CosAngleBetween(a, b) > 0 without its square roots and divisions when it can: in double,
// a.b is exact but for the last bits of its sum, so when (a.b)^2 > 1e-10 |a|^2 |b|^2, the
// cosine is at least 1e-5 from zero, more than ten times what the float normalising and
// dot product can be off, and both carry the sign of a.b. With lengths between 1e-15 and
// 1e15 nothing in the float work overflows or underflows to matter; anything else (zero,
// tiny, huge, infinite or NaN components, a cosine near zero) takes CosAngleBetween itself.
inline bool CosAngleBetweenPositive(Vec3 a, Vec3 b)
{
    const double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
    const double aa = ax * ax + ay * ay + az * az;
    const double bb = bx * bx + by * by + bz * bz;
    const double ab = ax * bx + ay * by + az * bz;
    if (aa > 1e-30 && aa < 1e30 && bb > 1e-30 && bb < 1e30 && ab * ab > 1e-10 * aa * bb)
        return ab > 0;
    return CosAngleBetweenAboveZero(a, b);
}

Vec3 ReflectVec3(Vec3 a, Vec3 n);
inline Vec3 Vec4ToVec3(Vec4 a) { return { a.x, a.y, a.z }; }
inline ScreenPoint Vec3ToScreenPoint(Vec3 a) { return { RoundToInt32(a.x), RoundToInt32(a.y) }; }
// (0, 0, 1) turned about X by pitch and then about Y by yaw; roll is not used.
Vec3 DirectionFromAngles(float roll, float pitch, float yaw);

Matrix4 IdentityMatrix4();
Matrix4 ZeroMatrix4();
Matrix4 ScaleMatrix4(Vec3 s);
Matrix4 TranslationMatrix4(Vec3 t);
// Axis 1 = X, 2 = Y, 3 = Z; any other axis gives the all-zero matrix.
Matrix4 RotationMatrix4(int axis, float angle);
Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b);
Matrix4 MultiplyMatrix4Scalar(const Matrix4& m, float s);
Matrix4 TransposeMatrix4(const Matrix4& m);

// Inline, since every vertex of a render goes through it three times; summed in double.
inline Vec4 TransformPoint4(Vec3 p, const Matrix4& m)
{
    auto column = [&](int c) {
        return static_cast<float>(static_cast<double>(p.x) * m.at(1, c) + static_cast<double>(p.y) * m.at(2, c)
            + static_cast<double>(p.z) * m.at(3, c) + m.at(4, c));
    };
    return { column(1), column(2), column(3), column(4) };
}

inline Vec3 TransformPoint(Vec3 p, const Matrix4& m) { return Vec4ToVec3(TransformPoint4(p, m)); }
float Determinant3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3);
float Determinant4(const Matrix4& m);
// Adjugate over determinant; a singular matrix gives the all-zero matrix.
Matrix4 InverseMatrix4(const Matrix4& m);
bool MatricesEqual(const Matrix4& a, const Matrix4& b);

// Red in the low byte; the top byte is ignored.
MeshColour MeshColourFromLong(std::int32_t c);
std::int32_t MeshColourToLong(MeshColour c);

inline MeshColour AddMeshColour(MeshColour a, MeshColour b)
{
    auto sum = [](int x, int y) { return static_cast<std::int16_t>(std::clamp(x + y, INT16_MIN, INT16_MAX)); };
    return { sum(a.red, b.red), sum(a.green, b.green), sum(a.blue, b.blue) };
}

inline MeshColour ScaleMeshColour(MeshColour a, float f)
{
    return { RoundToInt16(a.red * f), RoundToInt16(a.green * f), RoundToInt16(a.blue * f) };
}

inline MeshColour LerpMeshColour(MeshColour a, MeshColour b, float t)
{
    auto lerp = [t](std::int16_t from, std::int16_t to) {
        const auto difference = static_cast<std::int16_t>(to - from);
        return RoundToInt16(from + difference * t);
    };
    return { lerp(a.red, b.red), lerp(a.green, b.green), lerp(a.blue, b.blue) };
}

// Each component a fresh uniform number in [0, 1) times 255, rounded.
MeshColour RandomMeshColour();
// A uniform number in [0, 1) from the engine's generator, seeded from the clock.
float RandomUnit();

// Sorts keys[lo..hi] ascending, moving order[] alongside; equal keys keep their order.
void QuickSortFaceKeys(float* keys, std::int16_t* order, int lo, int hi);

}
