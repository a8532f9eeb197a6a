#include "render3d/raytracer/scene.h"

#include "test_pictures.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace raytracer;

const BumpWeights flatSurface;

Ray rayFrom(Vec3 origin, Vec3 direction)
{
    normalizeVector(direction);
    return { origin, direction };
}

void expectNear(Vec3 actual, Vec3 expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Traced {
    bool hit = false;
    double t = -1;
    Hit at;
    MapPoint map;
};

Traced traceOnce(const Shape& shape, const Ray& ray, double tMin = -1)
{
    Traced r;
    r.t = tMin;
    r.hit = shape.trace(ray, r.t, r.at, r.map, flatSurface);
    return r;
}

TEST(RaySphere, NearAndFarHitsAndMisses)
{
    Sphere s;
    s.centre = { 1, 2, 3 };
    s.radius = 2;
    // From outside: the near root, the normal out of the sphere.
    Traced r = traceOnce(s, rayFrom({ -5, 2, 3 }, { 1, 0, 0 }));
    ASSERT_TRUE(r.hit);
    EXPECT_DOUBLE_EQ(r.t, 4);
    expectNear(r.at.point, { -1, 2, 3 });
    expectNear(r.at.normal, { -1, 0, 0 });
    // At an angle: t from the quadratic, computed here.
    const Ray slanted = rayFrom({ -5, 0, 0 }, { 6, 2, 3.5 });
    const Vec3 w = s.centre - slanted.origin;
    const double b = dot(slanted.direction, w);
    const double expected = b - std::sqrt(b * b + 4 - dot(w, w));
    r = traceOnce(s, slanted);
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.t, expected, 1e-12);
    EXPECT_NEAR(dot(r.at.normal, r.at.normal), 1, 1e-12);
    // From inside: the far root, still the outward normal.
    r = traceOnce(s, rayFrom({ 1, 2, 3 }, { 0, 0, 1 }));
    ASSERT_TRUE(r.hit);
    EXPECT_DOUBLE_EQ(r.t, 2);
    expectNear(r.at.normal, { 0, 0, 1 });
    // Wholly behind, beside, and not nearer than the best so far.
    EXPECT_FALSE(traceOnce(s, rayFrom({ 5, 2, 3 }, { 1, 0, 0 })).hit);
    EXPECT_FALSE(traceOnce(s, rayFrom({ -5, 5, 3 }, { 1, 0, 0 })).hit);
    EXPECT_FALSE(traceOnce(s, rayFrom({ -3, 2, 3 }, { 1, 0, 0 }), 2).hit);
    r = traceOnce(s, rayFrom({ -3, 2, 3 }, { 1, 0, 0 }), 2.5);
    EXPECT_TRUE(r.hit);
    EXPECT_EQ(r.t, 2);
}

TEST(RaySphere, TextureCoordinatesWrapOnceAroundFromTheNorthPole)
{
    Sphere s;
    s.radius = 1;
    s.mapPhi = 0.5;
    s.texture = std::make_shared<test::TestPicture>(40, 20, [](int x, int y) { return x == 0 && y == 0 ? 0 : 0x102030; });
    // Hit at (0, -1, 0): theta pi/2, phi -pi/2.
    Traced r = traceOnce(s, rayFrom({ 0, -5, 0 }, { 0, 1, 0 }));
    ASSERT_TRUE(r.hit);
    EXPECT_FLOAT_EQ(r.map.u, static_cast<float>(40 * wrapAngle2Pi(-ShortPi / 2 + 0.5) / (2 * ShortPi)));
    EXPECT_FLOAT_EQ(r.map.v, static_cast<float>(20 * (ShortPi / 2) / ShortPi));
    Rgb8 c;
    EXPECT_TRUE(s.mapTexture(r.map, c));
    EXPECT_EQ(c.r, 0x30);
    // A black texel answers true and leaves the colour as it was.
    Rgb8 kept { 1, 2, 3 };
    EXPECT_TRUE(s.mapTexture(MapPoint { 0, 0 }, kept));
    EXPECT_EQ(kept.r, 1);
    // The texture point is the last accepted hit's, whoever traced it.
    MapPoint shared = r.map;
    double t = -1;
    Hit h;
    ASSERT_TRUE(s.trace(rayFrom({ 0, 0, 5 }, { 0, 0, -1 }), t, h, shared, flatSurface));
    EXPECT_EQ(shared.v, 0);
}

TEST(RayCylinder, SideAndEndHitsWithAFreeAxis)
{
    Cylinder c;
    c.radius = 1;
    c.height = 2;
    // No axis yet: never hit.
    EXPECT_FALSE(traceOnce(c, rayFrom({ -5, 0, 0 }, { 1, 0, 0 })).hit);
    c.rotation(0, 0);
    Traced r = traceOnce(c, rayFrom({ -5, 0, 0.5 }, { 1, 0, 0 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.t, 4, 1e-12);
    expectNear(r.at.normal, { -1, 0, 0 });
    // Past the height: a miss; along the axis of an open tube: a miss.
    EXPECT_FALSE(traceOnce(c, rayFrom({ -5, 0, 1.5 }, { 1, 0, 0 })).hit);
    EXPECT_FALSE(traceOnce(c, rayFrom({ 0.2, 0, 5 }, { 0, 0, -1 })).hit);
    // Closed ends: the nearer end, its normal, and no texture colour there.
    c.closedEnds = true;
    c.texture = std::make_shared<test::TestPicture>(8, 8, [](int, int) { return 0x0000FF; });
    r = traceOnce(c, rayFrom({ 0.2, 0, 5 }, { 0, 0, -1 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.t, 4, 1e-12);
    expectNear(r.at.normal, { 0, 0, 1 });
    Rgb8 colour;
    EXPECT_FALSE(c.mapTexture(r.map, colour));
    r = traceOnce(c, rayFrom({ 0.2, 0, -5 }, { 0, 0, 1 }));
    expectNear(r.at.normal, { 0, 0, -1 });
    // Through the rim, side and top end at the same distance (both exactly 5 here): a side hit.
    const Ray rim { { -4, 0, 5 }, { 0.6, 0, -0.8 } };
    ASSERT_EQ((1 - rim.origin.z) / rim.direction.z, 5);
    r = traceOnce(c, rim);
    ASSERT_TRUE(r.hit);
    EXPECT_EQ(r.t, 5);
    expectNear(r.at.normal, { -1, 0, 0 });
    EXPECT_TRUE(c.mapTexture(r.map, colour));

    // The axis along x (theta pi/2, phi 0), centred at (3, 0, 0), seen from the side and from its end.
    Cylinder lying;
    lying.centre = { 3, 0, 0 };
    lying.radius = 0.5;
    lying.height = 4;
    lying.closedEnds = true;
    lying.rotation(std::numbers::pi / 2, 0);
    r = traceOnce(lying, rayFrom({ 2, -5, 0 }, { 0, 1, 0 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.t, 4.5, 1e-12);
    expectNear(r.at.normal, { 0, -1, 0 });
    expectNear(r.at.point, { 2, -0.5, 0 });
    r = traceOnce(lying, rayFrom({ 10, 0.1, 0 }, { -1, 0, 0 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.t, 5, 1e-12);
    expectNear(r.at.normal, { 1, 0, 0 });
    // A ray whose line passes too far from the axis is turned away at once.
    EXPECT_FALSE(traceOnce(lying, rayFrom({ 2, -5, 0.6 }, { 0, 1, 0 })).hit);
}

TEST(RayCylinder, TheSideTextureRunsAroundTheAxisFromTheTopEnd)
{
    Cylinder c;
    c.radius = 1;
    c.height = 2;
    c.phase = 0.25;
    c.rotation(0, 0);
    c.texture = std::make_shared<test::TestPicture>(64, 32, [](int x, int) { return x + 1; });
    const Traced r = traceOnce(c, rayFrom({ -5, 0, 0.5 }, { 1, 0, 0 }));
    ASSERT_TRUE(r.hit);
    const double alpha = wrapAngle2Pi(planeAngle(-1, 0) + 0.25);
    EXPECT_FLOAT_EQ(r.map.u, static_cast<float>(64 * alpha / (2 * ShortPi)));
    EXPECT_FLOAT_EQ(r.map.v, static_cast<float>(32 * 0.5 / 2));
    Rgb8 colour;
    ASSERT_TRUE(c.mapTexture(r.map, colour));
    EXPECT_EQ(colour.r, static_cast<int>(std::floor(r.map.u)) + 1);
}

TEST(RayPolyhedron, BoxFacesEdgesAndFaceCoordinates)
{
    Polyhedron box;
    buildBox(box, BoxKind::Centred, { 0, 0, 0 }, { 2, 2, 2 }, { 2, 2, 2 }, { 0, 0, 0 });
    const Vec3 corners[8] = { { 1, -1, -1 }, { 1, 1, -1 }, { 1, 1, 1 }, { 1, -1, 1 }, { -1, -1, -1 }, { -1, 1, -1 },
        { -1, 1, 1 }, { -1, -1, 1 } };
    for (int i = 0; i < 8; ++i)
        expectNear(box.vertex(i + 1), corners[i]);
    // Every face normal points out of the box.
    for (int f = 1; f <= 6; ++f) {
        const Polyhedron::Face& face = box.face(f);
        EXPECT_NEAR(dot(face.normal, face.normal), 1, 1e-12);
        EXPECT_LT(face.d, 0) << f;
    }
    Traced r = traceOnce(box, rayFrom({ -5, 0.3, 0.2 }, { 1, 0, 0 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.t, 4, 1e-12);
    expectNear(r.at.normal, { -1, 0, 0 });
    // From inside, the face normal whichever way the ray came.
    r = traceOnce(box, rayFrom({ 0, 0.3, 0.2 }, { 1, 0, 0 }));
    ASSERT_TRUE(r.hit);
    expectNear(r.at.normal, { 1, 0, 0 });
    // Through the edge shared by two faces: neither.
    EXPECT_FALSE(traceOnce(box, rayFrom({ -5, 1, 0.2 }, { 1, 0, 0 })).hit);

    // A quadrilateral: (0, 0) at corner 2, (1, 1) at corner 4, found on either triangle.
    Polyhedron quad;
    quad.resizeVertices(4);
    quad.setVertex(1, { 0, 0, 0 });
    quad.setVertex(2, { 4, 0, 0 });
    quad.setVertex(3, { 4, 4, 0 });
    quad.setVertex(4, { 0, 4, 0 });
    quad.resizeFaces(1);
    quad.setFace(1, 1, 2, 3, 4);
    r = traceOnce(quad, rayFrom({ 3.9, 0.1, 5 }, { 0, 0, -1 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.map.u, 0.025, 1e-6);
    EXPECT_NEAR(r.map.v, 0.025, 1e-6);
    r = traceOnce(quad, rayFrom({ 0.1, 3.9, 5 }, { 0, 0, -1 }));
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(r.map.u, 0.975, 1e-6);
    EXPECT_NEAR(r.map.v, 0.975, 1e-6);
    expectNear(r.at.normal, { 0, 0, 1 });
    // Almost parallel to the face: a miss.
    EXPECT_FALSE(traceOnce(quad, rayFrom({ -1, 2, 0.00001 }, { 1, 0, -0.00005 })).hit);
}

TEST(RayPolyhedron, OutOfRangeNumbersAndCollinearCornersTouchNothing)
{
    Polyhedron p;
    // Never sized: never hit, and calls outside the lists are ignored.
    p.setVertex(1, { 1, 1, 1 });
    p.setFace(1, 1, 2, 3, 0);
    EXPECT_FALSE(traceOnce(p, rayFrom({ 0, 0, 5 }, { 0, 0, -1 })).hit);
    p.resizeVertices(3);
    p.setVertex(1, { 0, 0, 0 });
    p.setVertex(2, { 1, 0, 0 });
    p.setVertex(3, { 2, 0, 0 });
    p.resizeFaces(2);
    p.setFace(1, 1, 2, 3, 0);
    p.setFace(2, 1, 2, 9, 0);
    p.setFace(3, 1, 2, 3, 0);
    EXPECT_EQ(p.face(1).normal.x, 0);
    EXPECT_EQ(p.face(2).corners[2], 0);
    EXPECT_FALSE(traceOnce(p, rayFrom({ 0.5, 0, 5 }, { 0, 0, -1 })).hit);
}

// Brighter parts of a bump picture act as raised: the normal leans away from them.
TEST(RayBump, BrighterPartsOfTheBumpPictureLeanTheNormalAway)
{
    BumpWeights weights;
    weights.build(0.005, 4, 0.8);
    auto brighterAlongX = std::make_shared<test::TestPicture>(20, 20, [](int x, int) { return test::grey(10 * x); });
    auto brighterAlongY = std::make_shared<test::TestPicture>(20, 20, [](int, int y) { return test::grey(10 * y); });

    // A face with corner 2 at (4, 0, 0), corner 1 at (0, 0, 0) and corner 3 at (4, 4, 0): the picture's
    // x runs from corner 2 to corner 1 (world -x), its y from corner 2 to corner 3 (world +y).
    Polyhedron quad;
    quad.resizeVertices(4);
    quad.setVertex(1, { 0, 0, 0 });
    quad.setVertex(2, { 4, 0, 0 });
    quad.setVertex(3, { 4, 4, 0 });
    quad.setVertex(4, { 0, 4, 0 });
    quad.resizeFaces(1);
    quad.setFace(1, 1, 2, 3, 4);
    auto leanOf = [&](const Shape& shape, const Ray& ray) {
        double t = -1;
        Hit hit;
        MapPoint map;
        EXPECT_TRUE(shape.trace(ray, t, hit, map, weights));
        EXPECT_NEAR(dot(hit.normal, hit.normal), 1, 1e-12);
        return hit.normal;
    };
    const Ray down = rayFrom({ 2, 1, 5 }, { 0, 0, -1 });
    quad.bumpMap = brighterAlongX;
    Vec3 n = leanOf(quad, down);
    EXPECT_GT(n.x, 0.01);
    EXPECT_NEAR(n.y, 0, 1e-12);
    quad.bumpMap = brighterAlongY;
    n = leanOf(quad, down);
    EXPECT_LT(n.y, -0.01);
    EXPECT_NEAR(n.x, 0, 1e-12);

    // Around a cylinder the picture's x grows with the angle: at (-1, 0, 0) that is world -y.
    Cylinder c;
    c.radius = 1;
    c.height = 2;
    c.rotation(0, 0);
    c.bumpMap = brighterAlongX;
    n = leanOf(c, rayFrom({ -5, 0, 0.5 }, { 1, 0, 0 }));
    EXPECT_GT(n.y, 0.01);
    EXPECT_LT(n.x, -0.5);
}

TEST(RayBox, KindsPlaceTheTopFaceOnTheBottom)
{
    Polyhedron box;
    buildBox(box, BoxKind::FlushPlusZ, { 0, 0, 0 }, { 2, 2, 4 }, { 2, 2, 1 }, { 0, 0, 0 });
    EXPECT_DOUBLE_EQ(box.vertex(2).z, 1);
    EXPECT_DOUBLE_EQ(box.vertex(3).z, 2);
    buildBox(box, BoxKind::FlushPlusX, { 5, 0, 0 }, { 4, 2, 2 }, { 1, 2, 2 }, { 0, 0, 0 });
    EXPECT_DOUBLE_EQ(box.vertex(2).x, 7);
    EXPECT_DOUBLE_EQ(box.vertex(6).x, 6);
    EXPECT_DOUBLE_EQ(box.vertex(1).x, 7);
    // Turned: a corner placed as a row vector by the frame matrix.
    buildBox(box, BoxKind::Centred, { 1, 2, 3 }, { 2, 2, 2 }, { 2, 2, 2 }, { 0.3, 0.4, 0.5 });
    const Matrix3 m = buildRotationMatrix3(0.3, 0.4, 0.5);
    expectNear(box.vertex(1), { m[0][0] - m[1][0] - m[2][0] + 1, m[0][1] - m[1][1] - m[2][1] + 2, m[0][2] - m[1][2] - m[2][2] + 3 });
}

}
