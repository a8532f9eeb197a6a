/*
 * Checks mesh subdivision and face colouring on small meshes whose results can be worked out by
 * hand. Each test opens its own scene, builds an object, changes it and reads the scene's shared
 * vertex and face tables through the object's ranges. Subdividing can give an object a new number,
 * so the tests go on with the number returned, where 0 means failure.
 */
#include "render3d/builders.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"
#include "render3d/subdivision.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

using namespace render3d;
using render3d::test::cornersOf;
using render3d::test::openScene;
using render3d::test::vertexOf;

namespace {

// Faces hold indices into the scene's whole vertex table, not the object's own, hence the v added
// to each corner. The colour 9 and shade 0.5 are there to be recognised on the faces made from
// this one.
int singleTriangle(Scene& scene)
{
    const int n = NewMeshObject(scene, 3, 1);
    const int v = scene.object(n).vertices.first;
    scene.MeshVertices[v] = { 0, 0, 0 };
    scene.MeshVertices[v + 1] = { 4, 0, 0 };
    scene.MeshVertices[v + 2] = { 0, 4, 0 };
    scene.MeshFaces[scene.object(n).faces.first]
        = { static_cast<std::int16_t>(v), static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(v + 2), { 9, 9, 9 }, 0.5f };
    return n;
}

}

TEST(Subdivision, AMidpointPassMakesTheMiddleTriangleAndThenTheCorners)
{
    Scene scene = openScene();
    const int n = SubdivideMeshAtMidpoints(scene, singleTriangle(scene), 1);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(scene.object(n).vertices.count, 6);
    ASSERT_EQ(scene.object(n).faces.count, 4);
    // a b c, then m1 (a b), m2 (b c), m3 (c a).
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 3).x, 2);
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 4).y, 2);
    // Each new triangle keeps the winding of the original: seen from the same side, 0 1 2 and 4 5
    // 3 turn the same way.
    EXPECT_EQ(cornersOf(scene, n, 0), (std::array<int, 3> { 4, 5, 3 }));
    EXPECT_EQ(cornersOf(scene, n, 1), (std::array<int, 3> { 0, 3, 5 }));
    EXPECT_EQ(cornersOf(scene, n, 2), (std::array<int, 3> { 1, 4, 3 }));
    EXPECT_EQ(cornersOf(scene, n, 3), (std::array<int, 3> { 2, 5, 4 }));
    // The last of the four is a corner triangle, so this shows that the source colour reaches the
    // new faces too.
    EXPECT_EQ(scene.MeshFaces[scene.object(n).faces.first + 3].colour.red, 9);
}

TEST(Subdivision, ACentroidPassKeepsTheFirstTwoCorners)
{
    Scene scene = openScene();
    const int n = SubdivideMeshAtCentroids(scene, singleTriangle(scene), 1);
    EXPECT_EQ(scene.object(n).vertices.count, 4);
    ASSERT_EQ(scene.object(n).faces.count, 3);
    // The centre is vertex 3, and each edge of the original forms a face with it, in the original
    // direction.
    EXPECT_EQ(cornersOf(scene, n, 0), (std::array<int, 3> { 0, 1, 3 }));
    EXPECT_EQ(cornersOf(scene, n, 1), (std::array<int, 3> { 1, 2, 3 }));
    EXPECT_EQ(cornersOf(scene, n, 2), (std::array<int, 3> { 2, 0, 3 }));
    // The mean of the corners' x: (0 + 4 + 0) / 3.
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 3).x, 4.0f / 3);
}

TEST(Subdivision, TheObjectMovesLastAndTwoPassesOnTheOctahedronGiveTheGeodesicCounts)
{
    Scene scene = openScene();
    const int octahedron = BuildMeshSphere(scene, 10, 4, 2);
    // The box makes the octahedron no longer the last object. After subdividing, the box has moved
    // down to number 1, with its 8 vertices, and the result is number 2.
    BuildMeshBox(scene, { 1, 1, 1 });
    const int n = SubdivideMeshAtMidpoints(scene, octahedron, 2);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(scene.object(1).vertices.count, 8);
    // A pass adds one vertex per edge and makes four faces of one. From 6 vertices, 12 edges and 8
    // faces come 18, 48 and 32, then 18 + 48 = 66 vertices and 128 faces. Midpoints made
    // separately for each face would give more vertices.
    EXPECT_EQ(scene.object(n).vertices.count, 66);
    EXPECT_EQ(scene.object(n).faces.count, 128);
}

TEST(Subdivision, RunningOutOfRoomDeletesTheObject)
{
    Scene scene = openScene({ 100, 100, 10 });
    const int octahedron = BuildMeshSphere(scene, 10, 4, 2);
    // Three passes would end at 258 vertices, well past the limit of 100. The object is gone
    // afterwards, so its old number must not be used again.
    EXPECT_EQ(SubdivideMeshAtMidpoints(scene, octahedron, 3), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 0);

    Scene full = openScene({ 100, 100, 10 });
    // Leaves 2 of the 100 vertices, where a box needs 8.
    NewMeshObject(full, 98, 1);
    const int last = BuildMeshBox(full, { 1, 1, 1 }) ; // no room for a box: 0
    EXPECT_EQ(last, 0);
    EXPECT_EQ(SubdivideMeshAtCentroids(full, 1, 1), 0); // cannot move behind itself
    // Here the object is still in the table after the failure, unlike in the case above.
    EXPECT_EQ(full.SceneObjectRange.count, 1);
}

TEST(FaceColouring, GradientsBlendsAndRandomColours)
{
    Scene scene = openScene();
    const int cube = BuildMeshBox(scene, { 2, 2, 2 });
    // Centring puts the cube's sides at -1 and +1, which the face positions named below rely on.
    CentreMeshObject(scene, cube);
    ApplyMeshColourGradient(scene, cube, 1, { 0, 0, 0 }, { 255, 255, 255 }, 0.3f);
    const IndexRange faces = scene.object(cube).faces;
    // Faces 2 and 3 lie on x = +1, faces 6 and 7 on x = -1.
    EXPECT_EQ(scene.MeshFaces[faces.first + 2].colour.red, 255);
    EXPECT_EQ(scene.MeshFaces[faces.first + 7].colour.green, 0);
    EXPECT_FLOAT_EQ(scene.MeshFaces[faces.first + 7].shade, 0.3f);

    const int flat = BuildMeshGrid(scene, 4, 4, 2, 2, false);
    // Both calls expect the start colour and no blend: blue 30 on the grid, and red 10 on the
    // cube, where 7 is passed as the axis.
    ApplyMeshColourGradient(scene, flat, 2, { 10, 20, 30 }, { 255, 255, 255 }, 0);
    ApplyMeshColourGradient(scene, cube, 7, { 10, 20, 30 }, { 255, 255, 255 }, 0);
    EXPECT_EQ(scene.MeshFaces[scene.object(flat).faces.first + 5].colour.blue, 30);
    EXPECT_EQ(scene.MeshFaces[faces.first + 2].colour.red, 10);

    SetMeshObjectColour(scene, cube, { 0, 0, 0 }, 0);
    // The last argument is the share of the new colour and shade: 0 changes nothing, 0.5 takes
    // black to 127.5, stored as 128, and 1 replaces both.
    BlendMeshObjectColour(scene, cube, { 255, 255, 255 }, 1, 0);
    EXPECT_EQ(scene.MeshFaces[faces.first].colour.red, 0);
    BlendMeshObjectColour(scene, cube, { 255, 255, 255 }, 1, 0.5f);
    EXPECT_EQ(scene.MeshFaces[faces.first].colour.red, 128);
    EXPECT_FLOAT_EQ(scene.MeshFaces[faces.first].shade, 0.5f);
    BlendMeshObjectColour(scene, cube, { 1, 2, 3 }, 0.25f, 1);
    EXPECT_EQ(scene.MeshFaces[faces.first + 11].colour.blue, 3);
    EXPECT_FLOAT_EQ(scene.MeshFaces[faces.first + 11].shade, 0.25f);

    RandomizeMeshColours(scene, cube);
    // RangeLast is the last index itself, hence the <=.
    for (int f = faces.first; f <= RangeLast(faces); ++f) {
        EXPECT_TRUE(scene.MeshFaces[f].shade >= 0 && scene.MeshFaces[f].shade < 1);
        EXPECT_TRUE(scene.MeshFaces[f].colour.red >= 0 && scene.MeshFaces[f].colour.red <= 255);
    }
}
