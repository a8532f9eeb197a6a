/*
 * Carries out the vector, matrix, colour and random-number operations that are kept out of line,
 * and sorts face keys. The matrix functions build on one another: rotations and translations start
 * from the identity, and the inverse goes from the determinant through the cofactors to a
 * transpose. The sort rewrites both of its arrays in place. Two things outlive a call: the random
 * generator, and the sort's work lists, one set per thread.
 */
#include "render3d/maths.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace render3d {

Vec3 LerpVec3(Vec3 a, Vec3 b, float t)
{
    return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t };
}

bool CosAngleBetweenAboveZero(Vec3 a, Vec3 b) { return CosAngleBetween(a, b) > 0; }

Vec3 ReflectVec3(Vec3 a, Vec3 n)
{
    // Only an `a` that runs against n is reflected. The zero vector given otherwise makes
    // CosAngleBetween return 0, so the lighting gets no specular part from a light behind the
    // face.
    if (!(CosAngleBetween(a, n) < 0))
        return {};
    const Vec3 unit = NormalizeVec3(n);
    // For (1, -1, 0) and n = (0, 2, 0) the dot product with the unit normal is -1, so (0, -2, 0)
    // is taken away and (1, 1, 0) is left.
    return SubtractVec3(a, ScaleVec3(unit, 2 * DotVec3(a, unit)));
}


Vec3 DirectionFromAngles(float, float pitch, float yaw)
{
    // Works out as (cos pitch sin yaw, -sin pitch, cos pitch cos yaw), so a small positive pitch
    // leans towards negative y.
    const Matrix4 turn = MultiplyMatrix4(RotationMatrix4(1, pitch), RotationMatrix4(2, yaw));
    return TransformPoint({ 0, 0, 1 }, turn);
}

Matrix4 IdentityMatrix4()
{
    Matrix4 m;
    for (int i = 1; i <= 4; ++i)
        m.at(i, i) = 1;
    return m;
}

Matrix4 ZeroMatrix4() { return {}; }

Matrix4 ScaleMatrix4(Vec3 s)
{
    Matrix4 m;
    m.at(1, 1) = s.x;
    m.at(2, 2) = s.y;
    m.at(3, 3) = s.z;
    m.at(4, 4) = 1;
    return m;
}

Matrix4 TranslationMatrix4(Vec3 t)
{
    Matrix4 m = IdentityMatrix4();
    m.at(4, 1) = t.x;
    m.at(4, 2) = t.y;
    m.at(4, 3) = t.z;
    return m;
}

// The angle is in radians. A positive quarter turn takes y to z about axis 1, z to x about axis 2
// and x to y about axis 3, hence the opposite sign pattern in case 2.
Matrix4 RotationMatrix4(int axis, float angle)
{
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    Matrix4 m = IdentityMatrix4();
    switch (axis) {
    case 1:
        m.at(2, 2) = c, m.at(2, 3) = s, m.at(3, 2) = -s, m.at(3, 3) = c;
        return m;
    case 2:
        m.at(1, 1) = c, m.at(1, 3) = -s, m.at(3, 1) = s, m.at(3, 3) = c;
        return m;
    case 3:
        m.at(1, 1) = c, m.at(1, 2) = s, m.at(2, 1) = -s, m.at(2, 2) = c;
        return m;
    default:
        return ZeroMatrix4();
    }
}

Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b)
{
    Matrix4 result;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            double sum = 0;
            for (int k = 1; k <= 4; ++k)
                sum += static_cast<double>(a.at(r, k)) * b.at(k, c);
            result.at(r, c) = static_cast<float>(sum);
        }
    return result;
}

Matrix4 MultiplyMatrix4Scalar(const Matrix4& m, float s)
{
    Matrix4 result = m;
    for (float& e : result.m)
        e *= s;
    return result;
}

Matrix4 TransposeMatrix4(const Matrix4& m)
{
    Matrix4 result;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            result.at(r, c) = m.at(c, r);
    return result;
}



float Determinant3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3)
{
    return a1 * (b2 * c3 - b3 * c2) - a2 * (b1 * c3 - b3 * c1) + a3 * (b1 * c2 - b2 * c1);
}

namespace {

// The determinant of m without row `row` and column `column`.
float minorOf(const Matrix4& m, int row, int column)
{
    float e[9];
    int n = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (r != row && c != column)
                e[n++] = m.at(r, c);
    return Determinant3(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
}

}

float Determinant4(const Matrix4& m)
{
    float d = 0;
    for (int c = 1; c <= 4; ++c)
        d += ((c % 2) ? 1.0f : -1.0f) * m.at(1, c) * minorOf(m, 1, c);
    return d;
}

Matrix4 InverseMatrix4(const Matrix4& m)
{
    const float d = Determinant4(m);
    // Only an exact zero counts as singular; a nearly singular matrix goes on and can give very
    // large elements.
    if (d == 0)
        return ZeroMatrix4();
    Matrix4 cofactors;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            cofactors.at(r, c) = (((r + c) % 2) ? -1.0f : 1.0f) * minorOf(m, r, c);
    return TransposeMatrix4(MultiplyMatrix4Scalar(cofactors, 1.0f / d));
}

bool MatricesEqual(const Matrix4& a, const Matrix4& b) { return a.m == b.m; }

MeshColour MeshColourFromLong(std::int32_t c)
{
    return { static_cast<std::int16_t>(c & 255), static_cast<std::int16_t>((c >> 8) & 255),
        static_cast<std::int16_t>((c >> 16) & 255) };
}

// Undoes MeshColourFromLong only for channels in 0..255: 64, 128, 255 gives 0xFF8040, but a red of
// 256 would read back as a green of 1.
std::int32_t MeshColourToLong(MeshColour c) { return c.red + 256 * c.green + 65536 * c.blue; }

float RandomUnit()
{
    // One generator serves every caller and changes with each draw, so calls must not overlap
    // between threads.
    static std::mt19937 generator(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

MeshColour RandomMeshColour()
{
    const float r = RandomUnit(), g = RandomUnit(), b = RandomUnit();
    return { RoundToInt16(r * 255), RoundToInt16(g * 255), RoundToInt16(b * 255) };
}

namespace {

// Float bits as an unsigned number that orders as the floats do (negative zero before zero).
std::uint32_t orderedBits(float key)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(key);
    // The bits of negative floats grow as their value falls, so they are all flipped; the others
    // get the top bit set to come after them. -1 (0xBF800000) becomes 0x407FFFFF and 1
    // (0x3F800000) becomes 0xBF800000.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

float floatOfOrderedBits(std::uint32_t bits)
{
    return std::bit_cast<float>((bits & 0x80000000u) ? bits & 0x7FFFFFFFu : ~bits);
}

}

void QuickSortFaceKeys(float* keys, std::int16_t* order, int lo, int hi)
{
    // Up to 64 entries are sorted by insertion, and an empty range is left alone; the strict
    // comparison keeps equal keys in order.
    if (hi - lo < 64) {
        for (int i = lo + 1; i <= hi; ++i) {
            const float key = keys[i];
            const std::int16_t entry = order[i];
            int j = i;
            for (; j > lo && keys[j - 1] > key; --j) {
                keys[j] = keys[j - 1];
                order[j] = order[j - 1];
            }
            keys[j] = key;
            order[j] = entry;
        }
        return;
    }
    // Least significant digit first, 11 bits a pass; each pass is stable, so equal keys keep
    // the order they were listed in. A pass whose digit is the same for all keys is skipped.
    // The work lists stay from one sort to the next (a render sorts every frame), each pass
    // writing what the next reads.
    const std::size_t n = static_cast<std::size_t>(hi - lo + 1);
    constexpr int digitBits = 11, buckets = 1 << digitBits;
    struct Work {
        std::vector<std::uint32_t> bits, bitsBuffer;
        std::vector<std::int16_t> orderBuffer;
        std::array<std::array<std::uint32_t, buckets>, 3> counts;
    };
    thread_local Work work;
    if (work.bits.size() < n) {
        work.bits.resize(n);
        work.bitsBuffer.resize(n);
        work.orderBuffer.resize(n);
    }
    std::uint32_t* bits = work.bits.data();
    std::uint32_t* bitsBuffer = work.bitsBuffer.data();
    auto& counts = work.counts;
    for (auto& count : counts)
        count.fill(0);
    // One walk counts the digits of all three passes, since moving keys about does not change how
    // many hold each digit.
    for (std::size_t i = 0; i < n; ++i) {
        bits[i] = orderedBits(keys[lo + i]);
        for (int pass = 0; pass < 3; ++pass)
            ++counts[pass][(bits[i] >> (pass * digitBits)) & (buckets - 1)];
    }
    std::int16_t* entries = order + lo;
    std::int16_t* entriesBuffer = work.orderBuffer.data();
    for (int pass = 0; pass < 3; ++pass) {
        std::array<std::uint32_t, buckets>& count = counts[pass];
        const int shift = pass * digitBits;
        if (count[(bits[0] >> shift) & (buckets - 1)] == n)
            continue;
        // Turns each count into the place where its bucket starts: 3, 0, 2 become 0, 3, 3. The
        // scatter below then advances that place with every key it puts down.
        std::uint32_t offset = 0;
        for (std::uint32_t& c : count)
            offset += std::exchange(c, offset);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t to = count[(bits[i] >> shift) & (buckets - 1)]++;
            bitsBuffer[to] = bits[i];
            entriesBuffer[to] = entries[i];
        }
        std::swap(bits, bitsBuffer);
        std::swap(entries, entriesBuffer);
    }
    // After one or three passes that were not skipped, the sorted entries lie in the work buffer
    // and have to be copied back; after none or two they are already in the caller's array.
    if (entries != order + lo)
        std::copy_n(entries, n, order + lo);
    for (std::size_t i = 0; i < n; ++i)
        keys[lo + i] = floatOfOrderedBits(bits[i]);
}

}
