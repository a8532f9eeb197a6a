/*
 * Checks the matrix, vector, colour, rounding and depth-sort functions of the 3D scene. Simple
 * cases are compared with results worked out by hand; the quicker forms of rounding and of the
 * facing test are compared with the plain form over many inputs, odd floats included. The facing
 * test draws its vectors from a fixed seed, so a failing index can be run again with the same
 * values.
 */
#include "render3d/maths.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

using namespace render3d;

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

void expectNear(const Matrix4& a, const Matrix4& b)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], 1e-6f) << "element " << i;
}

}

TEST(SceneMaths, RotationsTurnRightHandedAndAnUnknownAxisGivesZero)
{
    const float quarter = static_cast<float>(std::numbers::pi / 2);
    // Axes 1, 2 and 3 are x, y and z; a quarter turn takes y to z, z to x and x to y.
    expectNear(TransformPoint({ 0, 1, 0 }, RotationMatrix4(1, quarter)), { 0, 0, 1 });
    expectNear(TransformPoint({ 0, 0, 1 }, RotationMatrix4(2, quarter)), { 1, 0, 0 });
    expectNear(TransformPoint({ 1, 0, 0 }, RotationMatrix4(3, quarter)), { 0, 1, 0 });
    // An unknown axis gives a matrix that sends the point to the origin, not one that leaves it
    // alone.
    for (int axis : { 0, 4 })
        EXPECT_TRUE(Vec3Equal(TransformPoint({ 3, 4, 5 }, RotationMatrix4(axis, 1)), {}));
}

TEST(SceneMaths, InverseUndoesTranslationsAndRotations)
{
    expectNear(InverseMatrix4(TranslationMatrix4({ 1, 2, 3 })), TranslationMatrix4({ -1, -2, -3 }));
    expectNear(InverseMatrix4(RotationMatrix4(1, 0.7f)), RotationMatrix4(1, -0.7f));
    const Matrix4 placement = MultiplyMatrix4(RotationMatrix4(2, 0.3f), TranslationMatrix4({ 5, -2, 9 }));
    expectNear(MultiplyMatrix4(placement, InverseMatrix4(placement)), IdentityMatrix4());
    // Turning and moving keep volumes, so the determinant is 1.
    EXPECT_NEAR(Determinant4(placement), 1.0f, 1e-6f);
}

TEST(SceneMaths, TransformPointDoesNotDivideByW)
{
    Matrix4 m = IdentityMatrix4();
    // Points are rows, so this element adds 7x to w: 1 x 7 + 3 = 10. Dividing by it would give
    // (0.1, 0.2, 0.3) instead of the point itself.
    m.at(1, 4) = 7;
    m.at(4, 4) = 3;
    expectNear(TransformPoint({ 1, 2, 3 }, m), { 1, 2, 3 });
    EXPECT_FLOAT_EQ(TransformPoint4({ 1, 2, 3 }, m).w, 10);
}

TEST(SceneMaths, DegenerateVectorsGiveZero)
{
    EXPECT_TRUE(Vec3Equal(NormalizeVec3({}), {}));
    EXPECT_EQ(CosAngleBetween({}, { 1, 0, 0 }), 0);
    // A reflection exists when the vector runs against the normal. Along the normal or at a right
    // angle to it the result is zero. The last case has a normal of length 2, which must not
    // change the result.
    EXPECT_TRUE(Vec3Equal(ReflectVec3({ 0, 0, 1 }, { 0, 0, 1 }), {}));
    EXPECT_TRUE(Vec3Equal(ReflectVec3({ 1, 0, 0 }, { 0, 0, 1 }), {}));
    expectNear(ReflectVec3({ 1, 0, -1 }, { 0, 0, 2 }), { 1, 0, 1 });
    expectNear(CrossVec3({ 1, 0, 0 }, { 0, 1, 0 }), { 0, 0, 1 });
}

TEST(SceneMaths, DirectionFromAnglesTurnsForwardByPitchThenYaw)
{
    // The first angle turns about the forward axis, so 5 leaves forward as it is.
    expectNear(DirectionFromAngles(5, 0, 0), { 0, 0, 1 });
    // A positive pitch looks down.
    expectNear(DirectionFromAngles(0, static_cast<float>(std::numbers::pi / 2), 0), { 0, -1, 0 });
    const float p = 0.4f, y = 1.1f;
    expectNear(DirectionFromAngles(0, p, y), { std::cos(p) * std::sin(y), -std::sin(p), std::cos(p) * std::cos(y) });
}

TEST(SceneMaths, ColoursRoundHalvesToEven)
{
    const MeshColour white = MeshColourFromLong(16777215);
    EXPECT_EQ(white.red, 255);
    EXPECT_EQ(white.blue, 255);
    // All bits of -1 are set, so the low three bytes give 255 each.
    const MeshColour fromMinusOne = MeshColourFromLong(-1);
    EXPECT_EQ(fromMinusOne.green, 255);
    // Red is the lowest byte: 1 + 512 + 196608 = 197121.
    EXPECT_EQ(MeshColourToLong({ 1, 2, 3 }), 1 + 2 * 256 + 3 * 65536);
    // Rounding halves up would give 3 and 1 for green and blue instead of 2 and 0.
    const MeshColour mixed = LerpMeshColour({ 0, 0, 0 }, { 255, 5, 1 }, 0.5f);
    EXPECT_EQ(mixed.red, 128); // 127.5
    EXPECT_EQ(mixed.green, 2); // 2.5
    EXPECT_EQ(mixed.blue, 0); // 0.5
    EXPECT_EQ(ScaleMeshColour({ 3, 0, 0 }, 0.5f).red, 2); // 1.5
    // NaN has no integer, so 0 is the agreed answer; a value too large stops at the largest 32-bit
    // integer.
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
    EXPECT_EQ(RoundToInt32(1e20), 2147483647);
    for (int i = 0; i < 50; ++i) {
        const MeshColour c = RandomMeshColour();
        EXPECT_TRUE(c.red >= 0 && c.red <= 255 && c.green >= 0 && c.green <= 255 && c.blue >= 0 && c.blue <= 255);
    }
}

TEST(SceneMaths, DepthSortKeepsEqualKeysInTheirListedOrder)
{
    // Negated depth sums as a render makes them, few distinct values among many faces.
    for (const int count : { 5, 3000 }) {
        std::vector<float> keys;
        std::vector<std::int16_t> faces;
        for (int i = 0; i < count; ++i) {
            // 37 leaves 1 when divided by 4, so the keys cycle through -0.5, -0.75, -1 and -1.25.
            keys.push_back(-0.5f - static_cast<float>((i * 37) % 4) * 0.25f);
            faces.push_back(static_cast<std::int16_t>(i + 1));
        }
        // The one greatest key, equal to 0 despite its sign, so face 1 has to end up last.
        keys[0] = -0.0f;
        QuickSortFaceKeys(keys.data(), faces.data(), 0, count - 1);
        EXPECT_EQ(keys.front(), -1.25f) << count;
        EXPECT_EQ(keys.back(), 0.0f) << count;
        EXPECT_EQ(faces.back(), 1) << count;
        for (int i = 1; i < count; ++i) {
            ASSERT_LE(keys[i - 1], keys[i]) << count;
            if (keys[i - 1] == keys[i]) {
                ASSERT_LT(faces[i - 1], faces[i]) << count;
            }
        }
    }
}

TEST(SceneMaths, DepthSortMovesTheOrderWithItsKeys)
{
    float keys[] = { 3, 1, 2 };
    std::int16_t order[] = { 30, 10, 20 };
    // Both bounds are inclusive: three entries are 0 to 2.
    QuickSortFaceKeys(keys, order, 0, 2);
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[2], 3);
    EXPECT_EQ(order[0], 10);
    EXPECT_EQ(order[1], 20);
    EXPECT_EQ(order[2], 30);

    std::vector<float> many;
    std::vector<std::int16_t> faces;
    for (int i = 0; i < 5000; ++i) {
        // 7919 and 1000 share no factor, so each key from 0 to 999 comes up five times in 5000.
        many.push_back(static_cast<float>((i * 7919) % 1000));
        faces.push_back(static_cast<std::int16_t>(i + 1));
    }
    QuickSortFaceKeys(many.data(), faces.data(), 0, static_cast<int>(many.size()) - 1);
    for (std::size_t i = 0; i < many.size(); ++i) {
        if (i > 0) {
            ASSERT_LE(many[i - 1], many[i]);
        }
        // Works the key out again from the face number, which shows that the pair travelled
        // together.
        ASSERT_EQ(many[i], static_cast<float>(((faces[i] - 1) * 7919) % 1000));
    }
}

TEST(SceneMaths, FloatRoundingMatchesTheDoubleForm)
{
    // Halves, the edges of the 16-bit range and values far outside it. 0.49999997 is the float
    // just below a half: adding 0.5 in float gives 1, so rounding by adding a half and cutting
    // would go wrong.
    const float values[] = { 0.5f, 1.5f, 2.5f, -0.5f, -1.5f, -2.5f, 254.5f, 255.49998f, 0.49999997f, -0.0f, 32766.5f,
        32767.0f, 32767.5f, 32768.0f, -32768.0f, -32768.5f, -32769.0f, 1e9f, -1e9f, 1e-30f, 8388608.5f,
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min() };
    for (const float v : values)
        EXPECT_EQ(RoundToInt16(v), RoundToInt16(static_cast<double>(v))) << v;
    // Quarter steps to 70000 either way, past both ends of the 16-bit range; a float holds each of
    // them exactly.
    for (int i = -70000 * 4; i <= 70000 * 4; ++i) {
        const float v = static_cast<float>(i) / 4;
        ASSERT_EQ(RoundToInt16(v), RoundToInt16(static_cast<double>(v))) << v;
    }
}

TEST(SceneMaths, TheFacingTestAgreesWithTheCosine)
{
    // Pairs all round the sphere, pairs a hair's breadth either side of a right angle,
    // and the zero, tiny, huge, infinite and NaN vectors the short test hands on.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly; divided by 2^24, doubled and lowered by 1 they lie
        // from -1 up to but not including 1.
        return static_cast<float>(seed >> 8) / 16777216.0f * 2 - 1;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Vec3 odd[] = { {}, { 1e-30f, 0, 0 }, { 1e-20f, 1e-20f, 0 }, { 1e20f, 1, 0 }, { inf, 0, 0 }, { nan, 1, 1 },
        { 0, -0.0f, 0 }, { 3e38f, 3e38f, 3e38f } };
    for (const Vec3 a : odd)
        for (const Vec3 b : odd)
            EXPECT_EQ(CosAngleBetweenPositive(a, b), CosAngleBetween(a, b) > 0);
    for (int i = 0; i < 200000; ++i) {
        // From 2^-30 to 2^29, applied to some parts only, so the vectors are lopsided as well as
        // long or short.
        const float scale = std::ldexp(1.0f, static_cast<int>(i % 60) - 30);
        const Vec3 a { next() * scale, next() * scale, next() };
        Vec3 b { next(), next(), next() * scale };
        if (i % 2) { // b turned to lie across a, then tipped by a little
            // The share of a contained in b. Taking k times a from b leaves a vector at a right
            // angle to a; the sums are in double so that the final cast is the main source of
            // error.
            const double k = (static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z)
                / (static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y + static_cast<double>(a.z) * a.z);
            // Taking away k - tip leaves a dot product of tip times a's squared length. The tip
            // shrinks from a half to 2^-29 of a random number and may have either sign.
            const double tip = std::ldexp(static_cast<double>(next()), -static_cast<int>(i % 30));
            b = { static_cast<float>(b.x - (k - tip) * a.x), static_cast<float>(b.y - (k - tip) * a.y),
                static_cast<float>(b.z - (k - tip) * a.z) };
        }
        ASSERT_EQ(CosAngleBetweenPositive(a, b), CosAngleBetween(a, b) > 0) << i;
        for (const Vec3 c : odd)
            ASSERT_EQ(CosAngleBetweenPositive(a, c), CosAngleBetween(a, c) > 0) << i;
    }
}

TEST(SceneMaths, TheDepthSortReusesItsWorkListsForShorterLists)
{
    // The long list comes first, so anything it leaves in the work lists would show in the 100
    // that follow; 2500 then grows the use again.
    for (const int count : { 4000, 100, 2500 }) {
        std::vector<float> keys;
        std::vector<std::int16_t> faces;
        for (int i = 0; i < count; ++i) {
            // Keys run from -300 to 312, so both signs occur, and the longer lists repeat keys.
            keys.push_back(static_cast<float>((i * 7919) % 613) - 300);
            faces.push_back(static_cast<std::int16_t>(i + 1));
        }
        QuickSortFaceKeys(keys.data(), faces.data(), 0, count - 1);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(keys[i], static_cast<float>(((faces[i] - 1) * 7919) % 613) - 300) << count;
            if (i > 0) {
                // Equal keys must keep rising face numbers here as well.
                ASSERT_TRUE(keys[i - 1] < keys[i] || (keys[i - 1] == keys[i] && faces[i - 1] < faces[i])) << count;
            }
        }
    }
}
