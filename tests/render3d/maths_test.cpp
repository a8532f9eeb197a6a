#include "render3d/maths.h"

#include <cmath>
#include <numbers>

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
    expectNear(TransformPoint({ 0, 1, 0 }, RotationMatrix4(1, quarter)), { 0, 0, 1 });
    expectNear(TransformPoint({ 0, 0, 1 }, RotationMatrix4(2, quarter)), { 1, 0, 0 });
    expectNear(TransformPoint({ 1, 0, 0 }, RotationMatrix4(3, quarter)), { 0, 1, 0 });
    for (int axis : { 0, 4 })
        EXPECT_TRUE(Vec3Equal(TransformPoint({ 3, 4, 5 }, RotationMatrix4(axis, 1)), {}));
}

TEST(SceneMaths, InverseUndoesTranslationsAndRotations)
{
    expectNear(InverseMatrix4(TranslationMatrix4({ 1, 2, 3 })), TranslationMatrix4({ -1, -2, -3 }));
    expectNear(InverseMatrix4(RotationMatrix4(1, 0.7f)), RotationMatrix4(1, -0.7f));
    const Matrix4 placement = MultiplyMatrix4(RotationMatrix4(2, 0.3f), TranslationMatrix4({ 5, -2, 9 }));
    expectNear(MultiplyMatrix4(placement, InverseMatrix4(placement)), IdentityMatrix4());
    EXPECT_NEAR(Determinant4(placement), 1.0f, 1e-6f);
}

TEST(SceneMaths, TransformPointDoesNotDivideByW)
{
    Matrix4 m = IdentityMatrix4();
    m.at(1, 4) = 7;
    m.at(4, 4) = 3;
    expectNear(TransformPoint({ 1, 2, 3 }, m), { 1, 2, 3 });
    EXPECT_FLOAT_EQ(TransformPoint4({ 1, 2, 3 }, m).w, 10);
}

TEST(SceneMaths, DegenerateVectorsGiveZero)
{
    EXPECT_TRUE(Vec3Equal(NormalizeVec3({}), {}));
    EXPECT_EQ(CosAngleBetween({}, { 1, 0, 0 }), 0);
    EXPECT_TRUE(Vec3Equal(ReflectVec3({ 0, 0, 1 }, { 0, 0, 1 }), {}));
    EXPECT_TRUE(Vec3Equal(ReflectVec3({ 1, 0, 0 }, { 0, 0, 1 }), {}));
    expectNear(ReflectVec3({ 1, 0, -1 }, { 0, 0, 2 }), { 1, 0, 1 });
    expectNear(CrossVec3({ 1, 0, 0 }, { 0, 1, 0 }), { 0, 0, 1 });
}

TEST(SceneMaths, DirectionFromAnglesTurnsForwardByPitchThenYaw)
{
    expectNear(DirectionFromAngles(5, 0, 0), { 0, 0, 1 });
    expectNear(DirectionFromAngles(0, static_cast<float>(std::numbers::pi / 2), 0), { 0, -1, 0 });
    const float p = 0.4f, y = 1.1f;
    expectNear(DirectionFromAngles(0, p, y), { std::cos(p) * std::sin(y), -std::sin(p), std::cos(p) * std::cos(y) });
}

TEST(SceneMaths, ColoursRoundHalvesToEven)
{
    const MeshColour white = MeshColourFromLong(16777215);
    EXPECT_EQ(white.red, 255);
    EXPECT_EQ(white.blue, 255);
    const MeshColour fromMinusOne = MeshColourFromLong(-1);
    EXPECT_EQ(fromMinusOne.green, 255);
    EXPECT_EQ(MeshColourToLong({ 1, 2, 3 }), 1 + 2 * 256 + 3 * 65536);
    const MeshColour mixed = LerpMeshColour({ 0, 0, 0 }, { 255, 5, 1 }, 0.5f);
    EXPECT_EQ(mixed.red, 128); // 127.5
    EXPECT_EQ(mixed.green, 2); // 2.5
    EXPECT_EQ(mixed.blue, 0); // 0.5
    EXPECT_EQ(ScaleMeshColour({ 3, 0, 0 }, 0.5f).red, 2); // 1.5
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
            keys.push_back(-0.5f - static_cast<float>((i * 37) % 4) * 0.25f);
            faces.push_back(static_cast<std::int16_t>(i + 1));
        }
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
    QuickSortFaceKeys(keys, order, 0, 2);
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[2], 3);
    EXPECT_EQ(order[0], 10);
    EXPECT_EQ(order[1], 20);
    EXPECT_EQ(order[2], 30);

    std::vector<float> many;
    std::vector<std::int16_t> faces;
    for (int i = 0; i < 5000; ++i) {
        many.push_back(static_cast<float>((i * 7919) % 1000));
        faces.push_back(static_cast<std::int16_t>(i + 1));
    }
    QuickSortFaceKeys(many.data(), faces.data(), 0, static_cast<int>(many.size()) - 1);
    for (std::size_t i = 0; i < many.size(); ++i) {
        if (i > 0) {
            ASSERT_LE(many[i - 1], many[i]);
        }
        ASSERT_EQ(many[i], static_cast<float>(((faces[i] - 1) * 7919) % 1000));
    }
}
