/*
 * Builds mesh shapes in a scene and checks their counts, points and face corners against values
 * worked out by hand. A builder adds an object to the vertex and face tables that the scene's
 * objects share and returns its number, or 0 when there is no room; the tests then read the object
 * back through vertexOf and cornersOf, with indexes that start at 0 in that object. The numbering
 * left after equal points are merged and faces dropped is part of what is checked, so a builder
 * that emits the same shape in another order fails.
 */
#include "render3d/builders.h"
#include "render3d/object_table.h"

#include "scene_fixture.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace render3d;
using render3d::test::cornersOf;
using render3d::test::openScene;
using render3d::test::vertexOf;

namespace {

// k counts from the object's own first vertex. The tolerance covers the sines and cosines behind
// the points.
void expectVertex(const Scene& scene, int n, int k, Vec3 expected)
{
    const Vec3 v = vertexOf(scene, n, k);
    EXPECT_NEAR(v.x, expected.x, 1e-4f) << "vertex " << k;
    EXPECT_NEAR(v.y, expected.y, 1e-4f) << "vertex " << k;
    EXPECT_NEAR(v.z, expected.z, 1e-4f) << "vertex " << k;
}

// Compares a leading run of faces; faces past the list are not looked at. The corners must match
// in order, so the same triangle started from another corner fails.
void expectFaces(const Scene& scene, int n, const std::vector<std::array<int, 3>>& faces)
{
    for (std::size_t k = 0; k < faces.size(); ++k)
        EXPECT_EQ(cornersOf(scene, n, static_cast<int>(k)), faces[k]) << "face " << k;
}

}

TEST(MeshBuilders, EachShapeHasItsVertexAndFaceCounts)
{
    const float quarter = static_cast<float>(std::numbers::pi / 2);
    struct Case {
        const char* shape;
        std::function<int(Scene&)> build;
        int vertices, faces;
    };
    // The counts follow from the shape. The grid of 2 by 3 cells has 3 x 4 = 12 points and 6 x 2 =
    // 12 faces, doubled when two-sided. The sphere of 8 slices and 4 stacks has 3 rings of 8 and 2
    // poles, 26 points, and 8 + 16 + 16 + 8 = 48 faces. The cylinder has 2 rings of 8 and 2
    // centres, 18 points, and 8 + 16 + 8 = 32 faces. A geodesic pass splits a face into four: 8,
    // 32, 128, 512.
    const Case cases[] = {
        { "box", [](Scene& s) { return BuildMeshBox(s, { 1, 2, 3 }); }, 8, 12 },
        { "grid", [](Scene& s) { return BuildMeshGrid(s, 4, 6, 2, 3, true); }, 12, 24 },
        { "one-sided grid", [](Scene& s) { return BuildMeshGrid(s, 4, 6, 2, 3, false); }, 12, 12 },
        { "sphere", [](Scene& s) { return BuildMeshSphere(s, 10, 8, 4); }, 26, 48 },
        { "hemisphere", [](Scene& s) { return BuildMeshHemisphere(s, 10, 8, 2); }, 18, 32 },
        { "cylinder", [](Scene& s) { return BuildMeshCylinder(s, 10, 20, 8); }, 18, 32 },
        { "cone", [](Scene& s) { return BuildMeshCone(s, 10, 20, 8); }, 10, 16 },
        { "tetrahedron", [](Scene& s) { return BuildMeshTetrahedron(s, 10); }, 4, 4 },
        { "geodesic 1", [](Scene& s) { return BuildMeshGeodesicSphere(s, 10, 1); }, 18, 32 },
        { "geodesic 2", [](Scene& s) { return BuildMeshGeodesicSphere(s, 10, 2); }, 66, 128 },
        { "geodesic 3", [](Scene& s) { return BuildMeshGeodesicSphere(s, 10, 3); }, 258, 512 },
        { "torus", [](Scene& s) { return BuildMeshTorus(s, 20, 5, 8, 6); }, 48, 96 },
        { "point", [](Scene& s) { return BuildMeshPoint(s, { 1, 2, 3 }); }, 1, 1 },
        { "line", [](Scene& s) { return BuildMeshLine(s, { 1, 2, 3 }, { 4, 5, 6 }); }, 2, 1 },
        { "named point", [](Scene& s) { return BuildMeshNamedPoint(s, "Nord", { 0, 9, 0 }); }, 1, 1 },
        { "sector", [quarter](Scene& s) { return BuildMeshCylinderSector(s, 10, 5, 0, quarter, 8); }, 6, 6 },
        // Clean-up drops unused vertices before degenerate faces, so the poles stay.
        { "sphere of one stack", [](Scene& s) { return BuildMeshSphere(s, 10, 8, 1); }, 2, 0 },
        { "cone of no segment", [](Scene& s) { return BuildMeshCone(s, 10, 20, 0); }, 0, 0 },
        { "sphere of radius 0", [](Scene& s) { return BuildMeshSphere(s, 0, 8, 4); }, 1, 0 },
        { "sphere of no stack", [](Scene& s) { return BuildMeshSphere(s, 10, 8, 0); }, 0, 0 },
        { "box of size 0", [](Scene& s) { return BuildMeshBox(s, {}); }, 8, 12 },
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the expected object number the same.
        Scene scene = openScene();
        BuildMeshBox(scene, { 1, 1, 1 }); // something in the tables before it
        const int n = c.build(scene);
        // The box is object 1. A shape cleaned down to no vertex and no face still keeps its
        // object, so the number is 2 there as well.
        ASSERT_EQ(n, 2) << c.shape;
        EXPECT_EQ(scene.object(n).vertices.count, c.vertices) << c.shape;
        EXPECT_EQ(scene.object(n).faces.count, c.faces) << c.shape;
    }
}

TEST(MeshBuilders, AGeodesicSphereEndsBehindItsWorkingCopiesAndALaterObjectFillsTheGapBeforeIt)
{
    // Each pass moves the object behind the used entries, grows it there and reallocates it by
    // the gap rule, so its faces end far behind the box; the gap it leaves takes a later box.
    Scene scene = openScene();
    BuildMeshBox(scene, { 1, 1, 1 });
    const int sphere = BuildMeshGeodesicSphere(scene, 10, 2);
    ASSERT_EQ(sphere, 2);
    EXPECT_EQ(scene.object(sphere).faces.first, 221);
    // 128 faces from entry 221: 221 + 128 - 1 = 348.
    EXPECT_EQ(RangeLast(scene.object(sphere).faces), 348);
    const int box = BuildMeshBox(scene, { 1, 1, 1 });
    ASSERT_EQ(box, 3);
    // The first box holds faces 1 to 12 and the sphere starts at 221, so entries 13 to 220 are
    // free and the 12 faces go in at 13.
    EXPECT_EQ(scene.object(box).faces.first, 13);
    // Object 3 now lies before object 2 in the face table, so a face's object can't be found by
    // assuming that ranges rise with object numbers.
    EXPECT_EQ(FindMeshObjectOfFace(scene, 13), box);
    EXPECT_EQ(FindMeshObjectOfFace(scene, 221), sphere);
}

TEST(MeshBuilders, TheSphereOfFourSlicesAndTwoStacksIsTheOctahedron)
{
    Scene scene = openScene();
    // Two stacks leave one ring of four between the poles: 1 + 4 + 1 = 6 points and 4 + 4 = 8
    // faces.
    const int n = BuildMeshSphere(scene, 5, 4, 2);
    ASSERT_EQ(scene.object(n).vertices.count, 6);
    // Top pole, ring, bottom pole. The ring's column 0 is merged into its closing copy, so the
    // ring starts at column 1 on +x and column 0, on +z, comes last as vertex 4.
    const Vec3 expected[] = { { 0, 5, 0 }, { 5, 0, 0 }, { 0, 0, -5 }, { -5, 0, 0 }, { 0, 0, 5 }, { 0, -5, 0 } };
    for (int k = 0; k < 6; ++k)
        expectVertex(scene, n, k, expected[k]);
    expectFaces(scene, n, { { 0, 4, 1 }, { 0, 1, 2 }, { 0, 2, 3 }, { 0, 3, 4 }, { 4, 5, 1 }, { 1, 5, 2 }, { 2, 5, 3 }, { 3, 5, 4 } });
}

TEST(MeshBuilders, FixedShapesKeepTheirOrder)
{
    Scene scene = openScene();
    const int box = BuildMeshBox(scene, { 1, 2, 3 });
    // The box has a corner at the origin instead of its centre: x runs from 0 to 1, y from 0 to 2
    // and z from 0 to 3.
    expectVertex(scene, box, 2, { 1, 0, 3 });
    expectVertex(scene, box, 7, { 0, 2, 3 });
    expectFaces(scene, box, { { 0, 4, 5 }, { 0, 5, 1 }, { 1, 5, 6 } });
    EXPECT_EQ(cornersOf(scene, box, 11), (std::array<int, 3> { 4, 6, 5 }));

    const int tetrahedron = BuildMeshTetrahedron(scene, 10);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(LengthVec3(vertexOf(scene, tetrahedron, k)), 10, 1e-4f);
    // The corner (-0.5, -0.5, -0.5) is 0.866 long, so the factor 10 / 0.866 = 11.55 carries it to
    // about (-5.77, -5.77, -5.77), at distance 10.
    expectVertex(scene, tetrahedron, 0, ScaleVec3({ -0.5f, -0.5f, -0.5f }, 10 / std::sqrt(0.75f)));
    expectFaces(scene, tetrahedron, { { 1, 2, 3 }, { 1, 0, 2 }, { 2, 0, 3 }, { 3, 0, 1 } });

    const int grid = BuildMeshGrid(scene, 4, 6, 2, 3, true);
    // Two cells across give three points a row, so vertex 4 is row 1, column 1: x = 4 / 2 and z =
    // 6 / 3.
    expectVertex(scene, grid, 4, { 2, 0, 2 });
    // Faces 0 and 1 cover the first cell; faces 2 and 3 are the same two with their last corners
    // swapped, for the other side. Both sides of a cell are stored before the next cell.
    expectFaces(scene, grid, { { 0, 3, 4 }, { 0, 4, 1 }, { 0, 4, 3 }, { 0, 1, 4 } });

    const int line = BuildMeshLine(scene, { 1, 2, 3 }, { 4, 5, 6 });
    expectVertex(scene, line, 1, { 4, 5, 6 });
    // Read straight from the shared table: corners are stored relative to the object, so this is 0
    // although three objects come before the line.
    EXPECT_EQ(scene.MeshFaces[scene.object(line).faces.first].corner1, 0);
    const int label = BuildMeshNamedPoint(scene, "Nord", { 0, 9, 0 });
    EXPECT_EQ(scene.object(label).name, "Nord");
}

TEST(MeshBuilders, RingShapesKeepTheLastCopyOfEachPointInTheirOrder)
{
    // Four segments: the caps and the base keep only their A or B faces, and every merged
    // point is numbered where its last copy stood (column n of a ring, the last centre).
    struct Case {
        const char* shape;
        std::function<int(Scene&)> build;
        int vertices, faces;
        // Pairs of an index in the object and the value expected there, so a case can name just
        // the telling points.
        std::vector<std::pair<int, Vec3>> firstVertices;
        std::vector<std::pair<int, std::array<int, 3>>> firstFaces;
    };
    // With four segments the cylinder is numbered top centre 0, top rim 1 to 4, bottom rim 5 to 8,
    // bottom centre 9. The cone and the one-stack hemisphere share a layout: tip 0, rim 1 to 4,
    // base centre 5, with 4 side and 4 base faces. The torus has 4 x 4 = 16 points and 2 x 16 = 32
    // faces.
    const Case cases[] = {
        { "cylinder", [](Scene& s) { return BuildMeshCylinder(s, 10, 20, 4); }, 10, 16,
            { { 0, { 0, 20, 0 } }, { 1, { 10, 20, 0 } }, { 2, { 0, 20, -10 } }, { 4, { 0, 20, 10 } }, { 5, { 10, 0, 0 } },
                { 8, { 0, 0, 10 } }, { 9, { 0, 0, 0 } } },
            { { 0, { 0, 4, 1 } }, { 1, { 0, 1, 2 } }, { 3, { 0, 3, 4 } }, { 4, { 4, 8, 5 } }, { 5, { 4, 5, 1 } }, { 15, { 7, 9, 8 } } } },
        { "cone", [](Scene& s) { return BuildMeshCone(s, 10, 20, 4); }, 6, 8,
            { { 0, { 0, 20, 0 } }, { 1, { 10, 0, 0 } }, { 3, { -10, 0, 0 } }, { 4, { 0, 0, 10 } }, { 5, { 0, 0, 0 } } },
            { { 0, { 0, 4, 1 } }, { 1, { 0, 1, 2 } }, { 4, { 4, 5, 1 } }, { 7, { 3, 5, 4 } } } },
        { "hemisphere", [](Scene& s) { return BuildMeshHemisphere(s, 10, 4, 1); }, 6, 8,
            { { 0, { 0, 10, 0 } }, { 1, { 10, 0, 0 } }, { 2, { 0, 0, -10 } }, { 4, { 0, 0, 10 } }, { 5, { 0, 0, 0 } } },
            { { 0, { 0, 4, 1 } }, { 3, { 0, 3, 4 } }, { 4, { 4, 5, 1 } }, { 7, { 3, 5, 4 } } } },
        // Rows 1..4 and columns 1..4 survive: vertex 0 is tube angle 0, ring angle a quarter.
        { "torus", [](Scene& s) { return BuildMeshTorus(s, 20, 5, 4, 4); }, 16, 32,
            { { 0, { 25, 0, 0 } }, { 3, { 0, 0, 25 } }, { 4, { 20, -5, 0 } }, { 8, { 15, 0, 0 } }, { 12, { 20, 5, 0 } },
                { 15, { 0, 5, 20 } } },
            { { 0, { 15, 3, 0 } }, { 1, { 15, 0, 12 } }, { 2, { 12, 0, 1 } } } },
    };
    for (const Case& c : cases) {
        // The helpers report just a vertex or face number; the trace adds the shape.
        SCOPED_TRACE(c.shape);
        Scene scene = openScene();
        const int n = c.build(scene);
        // The counts are asserted first because the checks below index into the object's ranges.
        ASSERT_NE(n, 0);
        ASSERT_EQ(scene.object(n).vertices.count, c.vertices);
        ASSERT_EQ(scene.object(n).faces.count, c.faces);
        for (const auto& [k, v] : c.firstVertices)
            expectVertex(scene, n, k, v);
        for (const auto& [k, corners] : c.firstFaces)
            EXPECT_EQ(cornersOf(scene, n, k), corners) << "face " << k;
    }

    Scene scene = openScene();
    const int point = BuildMeshPoint(scene, { 1, 2, 3 });
    expectVertex(scene, point, 0, { 1, 2, 3 });
    // A point's face has three equal corners. Clean-up drops such faces from other shapes, but
    // here it is the point's one face and has to stay.
    const MeshFace& face = scene.MeshFaces[scene.object(point).faces.first];
    EXPECT_EQ(face.corner1, 0);
    EXPECT_EQ(face.corner2, 0);
    EXPECT_EQ(face.corner3, 0);
}

TEST(MeshBuilders, QuadShapesCleanUpToTheirSurvivors)
{
    Scene scene = openScene();
    const int sphere = BuildMeshSphere(scene, 10, 8, 4);
    expectVertex(scene, sphere, 0, { 0, 10, 0 });
    // The last of the 26 vertices, 2 poles and 3 rings of 8.
    expectVertex(scene, sphere, 25, { 0, -10, 0 });
    // Face 0 is the A face of row 0, column 0: the pole, the first ring's column 0 (merged into
    // its copy at column 8, which survives last in the ring) and column 1.
    EXPECT_EQ(cornersOf(scene, sphere, 0), (std::array<int, 3> { 0, 8, 1 }));

    const int cylinder = BuildMeshCylinder(scene, 10, 20, 8);
    expectVertex(scene, cylinder, 0, { 0, 20, 0 });
    const int cone = BuildMeshCone(scene, 10, 20, 8);
    expectVertex(scene, cone, 0, { 0, 20, 0 });
    expectVertex(scene, cone, 9, { 0, 0, 0 });

    const int torus = BuildMeshTorus(scene, 20, 5, 8, 6);
    for (int k = 0; k < 48; ++k) {
        const Vec3 v = vertexOf(scene, torus, k);
        // Distance from the circle of radius 20 through the middle of the tube. With the height it
        // must give the tube radius: (25, 0, 0) gives 5 and 0, so 25 + 0 = 5 squared.
        const float ring = std::sqrt(v.x * v.x + v.z * v.z) - 20;
        EXPECT_NEAR(ring * ring + v.y * v.y, 25, 1e-3f);
    }

    const float quarter = static_cast<float>(std::numbers::pi / 2);
    const int sector = BuildMeshCylinderSector(scene, 10, 5, 0, quarter, 8);
    // The rim keeps only the angles 0 and pi/2: pi/4 lies within a step of pi/2 and moves onto it.
    for (int k = 0; k < scene.object(sector).vertices.count; ++k) {
        // Angles run from +z towards +x: angle 0 is x 0, z 10 and pi/2 is x 10, z 0. The height is
        // not tested here.
        const Vec3 v = vertexOf(scene, sector, k);
        const bool axis = std::fabs(v.x) < 1e-4f && std::fabs(v.z) < 1e-4f;
        const bool atZero = std::fabs(v.x) < 1e-4f && std::fabs(v.z - 10) < 1e-4f;
        const bool atQuarter = std::fabs(v.x - 10) < 1e-4f && std::fabs(v.z) < 1e-3f;
        EXPECT_TRUE(axis || atZero || atQuarter) << v.x << " " << v.y << " " << v.z;
    }
}

TEST(MeshBuilders, TheSectorAndTheGeodesicSphereKeepTheirOrder)
{
    // Sector 0..pi/2 of 8 segments: the rim rows are, by column, the angle 0, pi/2 twice (pi/4 moved
    // onto it), then the axis; the survivors are the last copies: top rim 0 and pi/2, the top centre,
    // bottom rim 0 and pi/2, the bottom centre.
    Scene scene = openScene();
    const float quarter = static_cast<float>(std::numbers::pi / 2);
    const int sector = BuildMeshCylinderSector(scene, 10, 5, 0, quarter, 8);
    ASSERT_EQ(scene.object(sector).vertices.count, 6);
    // Top rim and centre are 0 to 2, bottom rim and centre 3 to 5, so a point and the one below it
    // differ by 3.
    const Vec3 rim[] = { { 0, 5, 10 }, { 10, 5, 0 }, { 0, 5, 0 }, { 0, 0, 10 }, { 10, 0, 0 }, { 0, 0, 0 } };
    for (int k = 0; k < 6; ++k)
        expectVertex(scene, sector, k, rim[k]);
    // The first face is the top cap and the last the bottom cap. Between them are two faces for
    // the rim wall and two for the flat side from pi/2 to the axis.
    expectFaces(scene, sector, { { 2, 0, 1 }, { 0, 3, 4 }, { 0, 4, 1 }, { 1, 4, 5 }, { 1, 5, 2 }, { 3, 5, 4 } });

    // Level 1: the octahedron's eight faces become their middle triangles, the corner triangles
    // follow; of each pair of midpoints the later copy survives, numbered after the six corners.
    const int sphere = BuildMeshGeodesicSphere(scene, 10, 1);
    ASSERT_EQ(scene.object(sphere).vertices.count, 18);
    // The midpoint of (0, 10, 0) and (10, 0, 0) is (5, 5, 0), 7.07 long; pushed out to radius 10
    // it becomes (7.07, 7.07, 0), which is (h, h, 0).
    const float h = 10 / std::sqrt(2.0f);
    // Six corners and one midpoint for each of the octahedron's 12 edges make the 18 vertices, so
    // midpoints are numbered 6 to 17.
    const std::pair<int, Vec3> vertices[] = { { 0, { 0, 10, 0 } }, { 5, { 0, -10, 0 } }, { 6, { h, h, 0 } }, { 7, { 0, h, -h } },
        { 8, { -h, h, 0 } }, { 9, { 0, h, h } }, { 10, { h, 0, h } }, { 17, { -h, 0, h } } };
    for (const auto& [k, v] : vertices)
        expectVertex(scene, sphere, k, v);
    expectFaces(scene, sphere, { { 10, 6, 9 }, { 12, 7, 6 } });
    // These surround middle triangle 0, { 10, 6, 9 }: the original face 0, 4, 1 gives each of its
    // corners a triangle with the two nearest midpoints.
    const std::pair<int, std::array<int, 3>> corners[] = { { 8, { 0, 9, 6 } }, { 9, { 4, 10, 9 } }, { 10, { 1, 6, 10 } } };
    for (const auto& [k, c] : corners)
        EXPECT_EQ(cornersOf(scene, sphere, k), c) << "face " << k;
}

TEST(MeshBuilders, NoRoomLeavesNothingBehind)
{
    Scene scene = openScene({ 100, 100, 10 });
    BuildMeshBox(scene, { 1, 1, 1 });
    // The shapes need more than the 100 vertices there are: the sphere 7 x 16 + 2 = 114, the
    // geodesic sphere 258, the grid 21 x 21 = 441. The geodesic sphere grows pass by pass, so a
    // failure on the way has to remove the object already begun.
    EXPECT_EQ(BuildMeshSphere(scene, 10, 16, 8), 0);
    EXPECT_EQ(BuildMeshGeodesicSphere(scene, 10, 3), 0);
    EXPECT_EQ(BuildMeshGrid(scene, 1, 1, 20, 20, true), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 1);
    // The box holds vertices 1 to 8, so 9 to 100 is one free block of exactly 92; a single entry
    // left behind would make this fail.
    EXPECT_EQ(FindFreeVertexBlock(scene, 92), 9);
}
