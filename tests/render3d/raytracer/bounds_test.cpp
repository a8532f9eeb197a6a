#include "render3d/raytracer/sphere_groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace raytracer;

const BumpWeights noBump;

struct BoundedHit {
    bool hit = false;
    double t = -1;
    Hit at;
};

BoundedHit traceBounded(const Shape& shape, const Ray& ray, double tMin)
{
    BoundedHit f;
    f.t = tMin;
    MapPoint map;
    f.hit = shape.trace(ray, f.t, f.at, map, noBump);
    return f;
}

Ray towards(Vec3 from, Vec3 to)
{
    Vec3 d = to - from;
    normalizeVector(d);
    return { from, d };
}

// The corners of a square of side 4 at z = 0.
const Vec3 corners[4] = { { 0, 0, 0 }, { 4, 0, 0 }, { 4, 4, 0 }, { 0, 4, 0 } };

// A polyhedron holding the square's corners as vertices 1 to 4, without faces.
Polyhedron squareCorners()
{
    Polyhedron quad;
    quad.resizeVertices(4);
    for (int i = 0; i < 4; ++i)
        quad.setVertex(i + 1, corners[i]);
    return quad;
}

TEST(RayPolyhedron, AVertexMovedAfterItsFaceLeavesTheFacesPlaneWhereItWas)
{
    Polyhedron quad = squareCorners();
    quad.resizeFaces(1);
    quad.setFace(1, 1, 2, 3, 4);
    for (int i = 0; i < 4; ++i)
        quad.setVertex(i + 1, corners[i] + Vec3 { 0, 0, 5 });
    // The plane stays at z = 0, the corners bound it across, though all of them are at z = 5 now.
    const Ray down { { 3, 1, 10 }, { 0, 0, -1 } };
    const BoundedHit f = traceBounded(quad, down, -1);
    ASSERT_TRUE(f.hit);
    EXPECT_EQ(f.t, 10);
    EXPECT_FALSE(traceBounded(quad, down, 7).hit);

    // Faces set again from the corners as they are now: the plane moves up with them.
    quad.resizeFaces(1);
    quad.setFace(1, 1, 2, 3, 4);
    EXPECT_EQ(traceBounded(quad, down, -1).t, 5);
}

TEST(RayPolyhedron, AFaceNamingAVertexNoLongerHeldIsNoFace)
{
    Polyhedron quad = squareCorners();
    quad.resizeFaces(2);
    quad.setFace(1, 1, 2, 3, 0);
    quad.setFace(2, 1, 3, 4, 0);
    quad.resizeVertices(3);
    for (int i = 0; i < 3; ++i)
        quad.setVertex(i + 1, corners[i]);
    // The triangle 1-2-3 keeps its plane; the one through vertex 4 is gone, and nothing reads past the list.
    EXPECT_EQ(traceBounded(quad, { { 3, 1, 10 }, { 0, 0, -1 } }, -1).t, 10);
    EXPECT_FALSE(traceBounded(quad, { { 1, 3, 10 }, { 0, 0, -1 } }, -1).hit);
    quad.resizeVertices(1);
    EXPECT_FALSE(traceBounded(quad, { { 3, 1, 10 }, { 0, 0, -1 } }, -1).hit);
}

// Rays aimed at corners, edges and faces, from near and far, some ending just short of the
// surface or just past it; a polyhedron whose corners were all set again after its faces
// (the same positions) must find exactly what the fresh one finds.
TEST(RayPolyhedron, RaysAtCornersEdgesAndEndsFindTheSameHitsAsWithoutTheBox)
{
    Polyhedron fresh;
    buildBox(fresh, BoxKind::FlushPlusX, { 1, -2, 0.5 }, { 3, 0.5, 2 }, { 2, 0.5, 1 }, { 0.4, 1.1, 0.3 });
    Polyhedron reset = fresh;
    for (int i = 1; i <= reset.vertexCount(); ++i)
        reset.setVertex(i, reset.vertex(i));

    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> corner(1, fresh.vertexCount());
    int hits = 0, cases = 0;
    for (const double distance : { 0.5, 10.0, 1e4 }) {
        for (int i = 0; i < 3000; ++i) {
            // A point on an edge between two corners, or on a corner, nudged by a little.
            const double along = i % 3 == 0 ? 0 : (unit(random) + 1) / 2;
            const Vec3 a = fresh.vertex(corner(random)), b = fresh.vertex(corner(random));
            const double nudge = i % 3 == 2 ? 1e-14 : i % 2 ? 1e-9 : 1e-4;
            const Vec3 target = a + along * (b - a) + Vec3 { nudge * unit(random), nudge * unit(random), nudge * unit(random) };
            const Vec3 from = target + distance * Vec3 { unit(random), unit(random), unit(random) };
            const Ray ray = towards(from, target);
            const BoundedHit open = traceBounded(fresh, ray, -1);
            const double reach = dot(target - from, ray.direction);
            const double justPast = std::nextafter(open.hit ? open.t : reach, 1e300);
            for (const double tMin : { -1.0, reach - 1e-4, reach + 1e-4, justPast }) {
                const BoundedHit f = traceBounded(fresh, ray, tMin), g = traceBounded(reset, ray, tMin);
                ++cases;
                ASSERT_EQ(f.hit, g.hit) << i << " " << distance << " " << tMin;
                hits += f.hit;
                if (f.hit) {
                    ASSERT_EQ(f.t, g.t);
                    ASSERT_EQ(f.at.normal.x, g.at.normal.x);
                    ASSERT_EQ(f.at.normal.y, g.at.normal.y);
                    ASSERT_EQ(f.at.normal.z, g.at.normal.z);
                }
            }
        }
    }
    EXPECT_GT(hits, cases / 5);
    EXPECT_LT(hits, cases * 4 / 5);
}

std::shared_ptr<Sphere> ball(Vec3 centre, double radius)
{
    auto s = std::make_shared<Sphere>();
    s->centre = centre;
    s->radius = radius;
    return s;
}

std::vector<std::size_t> visited(const SphereGroups& groups, const Ray& ray, std::size_t stopAt = SIZE_MAX)
{
    std::vector<std::size_t> list;
    groups.forEach(ray, [&](std::size_t i) {
        list.push_back(i);
        return i != stopAt;
    });
    return list;
}

TEST(RaySphereGroups, ShapesComeInSceneOrderAndNoneARayMeetsIsLeftOut)
{
    // Two runs of spheres, small and large, split by a box.
    Scene scene;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 13; ++i)
        scene.shapes.push_back(ball({ 3 * unit(random), 3 * unit(random), unit(random) }, 0.05 + (unit(random) + 1) / 4));
    auto box = std::make_shared<Polyhedron>();
    buildBox(*box, BoxKind::Centred, { 0, 0, -2 }, { 8, 8, 0.5 }, { 8, 8, 0.5 }, { 0, 0, 0 });
    scene.shapes.push_back(box);
    for (int i = 0; i < 6; ++i)
        scene.shapes.push_back(ball({ 40 + 10 * unit(random), 10 * unit(random), 0 }, 1e-3 + (unit(random) + 1) * 2));
    const SphereGroups groups(scene);

    int skipped = 0, hits = 0;
    for (int i = 0; i < 20000; ++i) {
        // Along a tangent of a sphere (a hair inside or outside it), or anywhere, from near or far.
        const std::size_t aim = static_cast<std::size_t>(i) % scene.shapes.size();
        const double distance = i % 3 == 0 ? 1e5 : i % 3 == 1 ? 30 : 2;
        Vec3 target { 5 * unit(random), 5 * unit(random), unit(random) };
        Vec3 across { unit(random), unit(random), unit(random) };
        normalizeVector(across);
        if (const auto* s = dynamic_cast<const Sphere*>(scene.shapes[aim].get())) {
            Vec3 out { unit(random), unit(random), unit(random) };
            normalizeVector(out);
            target = s->centre + (s->radius * (1 + 1e-12 * unit(random))) * out;
            across = cross(out, across);
            normalizeVector(across);
        }
        const Vec3 from = target - distance * across;
        const Ray ray = towards(from, target);
        const std::vector<std::size_t> list = visited(groups, ray);
        ASSERT_TRUE(std::is_sorted(list.begin(), list.end()));
        ASSERT_TRUE(std::adjacent_find(list.begin(), list.end()) == list.end());
        for (std::size_t k = 0; k < scene.shapes.size(); ++k) {
            if (traceBounded(*scene.shapes[k], ray, -1).hit) {
                ASSERT_TRUE(std::find(list.begin(), list.end(), k) != list.end()) << i << " " << k;
                ++hits;
            }
        }
        skipped += list.size() < scene.shapes.size();
    }
    EXPECT_GT(skipped, 10000);
    EXPECT_GT(hits, 10000);

    // A pair of equal spheres, touched where each reaches farthest from the other.
    Scene pair;
    pair.shapes = { ball({ 1, 2, 3 }, 0.7), ball({ 4, -1, 2 }, 0.7) };
    const SphereGroups pairGroups(pair);
    for (int i = 0; i < 20000; ++i) {
        const Sphere& s = static_cast<const Sphere&>(*pair.shapes[static_cast<std::size_t>(i % 2)]);
        const Sphere& other = static_cast<const Sphere&>(*pair.shapes[static_cast<std::size_t>(1 - i % 2)]);
        Vec3 out = s.centre - other.centre;
        normalizeVector(out);
        Vec3 across = cross(out, { unit(random), unit(random), unit(random) });
        normalizeVector(across);
        const Vec3 target = s.centre + (s.radius * (1 + 1e-13 * unit(random))) * out;
        const Ray ray = towards(target - (i % 3 == 0 ? 1e3 : 5) * across, target);
        const std::vector<std::size_t> list = visited(pairGroups, ray);
        for (std::size_t k = 0; k < 2; ++k) {
            if (traceBounded(*pair.shapes[k], ray, -1).hit) {
                ASSERT_TRUE(std::find(list.begin(), list.end(), k) != list.end()) << i << " " << k;
            }
        }
    }

    // Visiting stops when asked to.
    const Ray throughAll { { -100, 0, 0 }, { 1, 0, 0 } };
    const std::vector<std::size_t> all = visited(groups, throughAll);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(visited(groups, throughAll, all[1]), std::vector<std::size_t>(all.begin(), all.begin() + 2));
}

TEST(RaySphereGroups, AnEmptySceneOrOneWithoutSpheresVisitsEveryShape)
{
    Scene scene;
    const Ray ray { { 0, 0, 10 }, { 0, 0, 1 } };
    EXPECT_TRUE(visited(SphereGroups(scene), ray).empty());
    for (int i = 0; i < 3; ++i) {
        auto box = std::make_shared<Polyhedron>();
        buildBox(*box, BoxKind::Centred, { 10.0 * i, 0, 0 }, { 1, 1, 1 }, { 1, 1, 1 }, { 0, 0, 0 });
        scene.shapes.push_back(box);
    }
    EXPECT_EQ(visited(SphereGroups(scene), ray), (std::vector<std::size_t> { 0, 1, 2 }));
}

}
