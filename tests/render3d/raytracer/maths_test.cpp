/*
 * Checks the ray tracer's number helpers and its bump mapping against values worked out by hand or
 * by formula. The angle tests fix the ranges and the results at the ends, the matrix test fixes
 * the layout of the rows, and the bump tests first build a BumpWeights and then pass it to
 * applyBumpMap with small painted pictures. Exact comparisons mark results that must match to the
 * bit, the others allow for rounding.
 */
#include "render3d/raytracer/bump_map.h"
#include "render3d/raytracer/maths.h"

#include "test_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace {

using namespace raytracer;

TEST(RayMaths, ArcCosinesAtAndBeyondTheEnds)
{
    EXPECT_EQ(arcCos(1), 0);
    EXPECT_EQ(arcCos(-1), Pi);
    EXPECT_DOUBLE_EQ(arcCos(0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(arcCos(0.5), std::numbers::pi / 3);
    // Beyond either end arcCos gives 0, even below -1, where the true limit would be pi.
    EXPECT_EQ(arcCos(1.5), 0);
    EXPECT_EQ(arcCos(-1.5), 0);
    EXPECT_EQ(arcCosTolerant(-1), ShortPi);
    // The tolerant form treats a value slightly below -1 as -1, so rounding in a dot product does
    // not turn a half circle into 0.
    EXPECT_EQ(arcCosTolerant(-1.00005), ShortPi);
    EXPECT_EQ(arcCosTolerant(1.00005), 0);
    EXPECT_EQ(arcCosTolerant(1.5), 0);
    EXPECT_NEAR(arcCosTolerant(-0.5), 2 * std::numbers::pi / 3, 1e-14);
}

TEST(RayMaths, AnglesAndTheirWrapping)
{
    // For negative x half a turn is added to atan(y / x), so the result runs from -pi/2 up to 3
    // pi/2 and is not the range of atan2.
    EXPECT_DOUBLE_EQ(planeAngle(-1, -1), ShortPi + std::numbers::pi / 4);
    EXPECT_NEAR(planeAngle(-1, -1), 5 * std::numbers::pi / 4, 1e-13);
    EXPECT_DOUBLE_EQ(planeAngle(0, -2), -ShortPi / 2);
    EXPECT_EQ(planeAngle(0, 0), 0);
    EXPECT_DOUBLE_EQ(planeAngle(1, 1), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(wrapAngle2Pi(-0.5), -0.5 + 2 * ShortPi);
    // The upper end belongs to the range: a full turn stays and is not wrapped to 0.
    EXPECT_EQ(wrapAngle2Pi(2 * ShortPi), 2 * ShortPi);
    EXPECT_DOUBLE_EQ(wrapAngle2Pi(7), 7 - 2 * ShortPi);
    // This one wraps by half turns, so 4 becomes about 0.858 and -1 about 2.142.
    EXPECT_DOUBLE_EQ(wrapAnglePi(4), 4 - ShortPi);
    EXPECT_DOUBLE_EQ(wrapAnglePi(-1), ShortPi - 1);
    // Far-out angles end in range at once instead of stepping for ever.
    const double far = wrapAngle2Pi(1e300);
    EXPECT_GE(far, 0);
    EXPECT_LE(far, 2 * ShortPi);

    // At the pole x and y are both 0 and phi has no direction to follow; it is 0.
    const Spherical up = vectorToSpherical({ 0, 0, 1 });
    EXPECT_EQ(up.theta, 0);
    EXPECT_EQ(up.phi, 0);
    const Spherical left = vectorToSpherical({ 0, -1, 0 });
    EXPECT_DOUBLE_EQ(left.theta, ShortPi / 2);
    EXPECT_DOUBLE_EQ(left.phi, -ShortPi / 2);
    const double s = std::sqrt(0.5);
    const Spherical slanted = vectorToSpherical({ -0.5, -0.5, s });
    EXPECT_NEAR(slanted.theta, std::numbers::pi / 4, 1e-12);
    // Here phi is -3 pi/4, where planeAngle gives 5 pi/4 for the same quadrant.
    EXPECT_NEAR(slanted.phi, -3 * std::numbers::pi / 4, 1e-12);
}

TEST(RayMaths, TheFrameMatrixIsOrthonormalWithItsThirdRowAtTheGivenAngles)
{
    for (const Vec3 angles : { Vec3 { 0, 0, 0 }, Vec3 { 0.3, 1.2, 0 }, Vec3 { 2.5, -0.7, 1.1 }, Vec3 { std::numbers::pi / 2, std::numbers::pi, std::numbers::pi / 2 } }) {
        const Matrix3 m = buildRotationMatrix3(angles.x, angles.y, angles.z);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const double d = m[i][0] * m[j][0] + m[i][1] * m[j][1] + m[i][2] * m[j][2];
                EXPECT_NEAR(d, i == j ? 1 : 0, 1e-12);
            }
        // The third angle does not appear in this row: it turns the other two rows about it.
        EXPECT_NEAR(m[2][0], std::sin(angles.x) * std::cos(angles.y), 1e-15);
        EXPECT_NEAR(m[2][1], std::sin(angles.x) * std::sin(angles.y), 1e-15);
        EXPECT_NEAR(m[2][2], std::cos(angles.x), 1e-15);
        // The rows are orthonormal, so the transpose undoes the turn and the vector returns
        // unchanged.
        const Vec3 back = outOfFrame(m, intoFrame(m, { 1, 2, 3 }));
        EXPECT_NEAR(back.x, 1, 1e-12);
        EXPECT_NEAR(back.y, 2, 1e-12);
        EXPECT_NEAR(back.z, 3, 1e-12);
    }
    // Unturned, rows 1 and 2 are (ca cb, ca sb, -sa) and (-sb, cb, 0).
    const Matrix3 m = buildRotationMatrix3(0.4, 0.9, 0);
    EXPECT_DOUBLE_EQ(m[0][2], -std::sin(0.4));
    EXPECT_DOUBLE_EQ(m[1][0], -std::sin(0.9));
    EXPECT_EQ(m[1][2], 0);
}

TEST(RayMaths, RootsLengthsAndColours)
{
    // The smaller positive root wins, and a single positive one wins over a negative. With both
    // negative the larger comes back, still negative, so the caller can see that nothing lies
    // ahead.
    struct Case {
        double a, b, nearest;
    };
    for (const Case c : { Case { 3, 1, 1 }, Case { 3, -1, 3 }, Case { -3, 1, 1 }, Case { -3, -1, -1 }, Case { 2, 2, 2 } })
        EXPECT_EQ(nearestPositiveRoot(c.a, c.b), c.nearest) << c.a << " " << c.b;

    Vec3 v { 3, 0, 4 };
    // Returns the length from before scaling; a zero vector is left alone instead of being divided
    // by 0.
    EXPECT_EQ(normalizeVector(v), 5);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.z, 0.8);
    Vec3 zero;
    EXPECT_EQ(normalizeVector(zero), 0);
    EXPECT_EQ(zero.x, 0);

    EXPECT_EQ(greyLevel(16777215), 255);
    // Grey is the mean of the three bytes, so pure red gives 255 / 3 = 85.
    EXPECT_EQ(greyLevel(255), 85);
    EXPECT_EQ(greyLevel(-1), 0);
    EXPECT_EQ(greyLevel(0x030201), 2);

    Rgb8 c { 7, 8, 9 };
    // Neither 0 nor -1 changes the colour already held.
    splitRgb(0, c);
    EXPECT_EQ(c.r, 7);
    splitRgb(-1, c);
    EXPECT_EQ(c.g, 8);
    splitRgb(0x0A141E, c);
    EXPECT_EQ(c.r, 0x1E);
    EXPECT_EQ(c.g, 0x14);
    EXPECT_EQ(c.b, 0x0A);
    // A blue part above 255 cannot be stored: blue stays.
    splitRgb(0x1020304, c);
    EXPECT_EQ(c.r, 4);
    EXPECT_EQ(c.g, 3);
    // The blue part here is 0x102 = 258.
    EXPECT_EQ(c.b, 0x0A);
}

TEST(BumpMap, WeightsFallByTheBase)
{
    BumpWeights w;
    w.build(0.005, 4, 0.8);
    ASSERT_EQ(w.weights().size(), 4u);
    // The first weight already carries one factor of the base: 0.005 * 0.8 = 0.004.
    EXPECT_DOUBLE_EQ(w.weights()[0], 0.004);
    EXPECT_DOUBLE_EQ(w.weights()[1], 0.0032);
    EXPECT_DOUBLE_EQ(w.weights()[2], 0.00256);
    EXPECT_DOUBLE_EQ(w.weights()[3], 0.002048);
    // Building again replaces the old weights, and a count of 0 leaves none.
    w.build(0.005, 0, 0.8);
    EXPECT_TRUE(w.weights().empty());
}

TEST(BumpMap, TheNormalTiltsByTheGreySlope)
{
    BumpWeights w;
    w.build(0.005, 4, 0.8);
    const Vec3 alongU { 1, 0, 0 }, alongV { 0, 1, 0 };

    // Uniform grey: the direction stays.
    const test::TestPicture flat(20, 20, [](int, int) { return test::grey(90); });
    Vec3 n { 0, 0, 2 };
    applyBumpMap(&flat, 0.5, 0.5, alongU, alongV, n, w);
    // The normal came in with length 2 and leaves with length 1.
    EXPECT_DOUBLE_EQ(n.z, 1);
    EXPECT_EQ(n.x, 0);

    // Brighter to the right: the slope du = sum (minus - plus) * weight, with the grey at pixel x.
    const test::TestPicture ramp(20, 20, [](int x, int) { return test::grey(10 * x); });
    n = { 0, 0, 1 };
    applyBumpMap(&ramp, 0.5, 0.5, alongU, alongV, n, w);
    double du = 0;
    // Pixel 10 is the middle of the 20. The differences -20, -40, -60 and -80 times their weights
    // sum to -0.52544, so the normal leans towards the darker side.
    for (int k = 1; k <= 4; ++k)
        du += (10.0 * (10 - k) - 10.0 * (10 + k)) * w.weights()[static_cast<std::size_t>(k - 1)];
    Vec3 expected { du, 0, 1 };
    normalizeVector(expected);
    EXPECT_DOUBLE_EQ(n.x, expected.x);
    EXPECT_DOUBLE_EQ(n.z, expected.z);

    // At the left border the samples beyond it count as 128; a point reported outside as 0.
    const test::TestPicture dark(20, 20, [](int, int) { return test::grey(0); });
    n = { 0, 0, 1 };
    applyBumpMap(&dark, 0, 0.5, alongU, alongV, n, w);
    du = 0;
    // 128 * 0.011808 gives a slope of about 1.511.
    for (int k = 1; k <= 4; ++k)
        du += 128 * w.weights()[static_cast<std::size_t>(k - 1)];
    expected = { du, 0, 1 };
    normalizeVector(expected);
    EXPECT_DOUBLE_EQ(n.x, expected.x);

    // No picture: not even normalised.
    n = { 0, 0, 3 };
    applyBumpMap(nullptr, 0.5, 0.5, alongU, alongV, n, w);
    EXPECT_EQ(n.z, 3);
}

}
