/*
 * Checks the operations that change an object in place: cleaning, deleting a vertex, centring,
 * moving the pivot and colouring. Small objects are built by hand from vertices and faces with
 * corners counted from 0, which are turned into table indices on the way in. Each new scene starts
 * its first object at vertex 1, and the expected numbers depend on that.
 */
#include "render3d/builders.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

using namespace render3d;
using render3d::test::cornersOf;
using render3d::test::openScene;
using render3d::test::vertexOf;

namespace {

// An object of the given vertices and faces (corners counted from its first vertex).
int objectOf(Scene& scene, std::vector<Vec3> vertices, std::vector<std::array<int, 3>> faces)
{
    const int n = NewMeshObject(scene, static_cast<int>(vertices.size()), static_cast<int>(faces.size()));
    const int first = scene.object(n).vertices.first;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        scene.MeshVertices[first + i] = vertices[i];
    for (std::size_t i = 0; i < faces.size(); ++i) {
        MeshFace& face = scene.MeshFaces[scene.object(n).faces.first + i];
        // A negative corner becomes 0, which stands for no vertex because blocks start at 1. This
        // is how a test makes a broken face.
        auto corner = [&](int c) { return static_cast<std::int16_t>(c < 0 ? 0 : first + c); };
        face.corner1 = corner(faces[i][0]);
        face.corner2 = corner(faces[i][1]);
        face.corner3 = corner(faces[i][2]);
    }
    return n;
}

}

TEST(ObjectEditing, CleaningABoxOfRepeatedCornersLeavesEightVertices)
{
    Scene scene = openScene();
    std::vector<Vec3> corners;
    std::vector<std::array<int, 3>> faces;
    const int source = BuildMeshBox(scene, { 2, 2, 2 });
    // Gives each of the 12 triangles its own three vertices, 36 in all, so every box corner occurs
    // several times and merging has to bring them back to 8.
    for (int k = 0; k < 12; ++k) {
        const auto c = cornersOf(scene, source, k);
        for (int i = 0; i < 3; ++i)
            corners.push_back(vertexOf(scene, source, c[i]));
        faces.push_back({ 3 * k, 3 * k + 1, 3 * k + 2 });
    }
    const int n = objectOf(scene, corners, faces);
    ASSERT_EQ(scene.object(n).vertices.count, 36);
    CleanMeshObject(scene, n);
    EXPECT_EQ(scene.object(n).vertices.count, 8);
    EXPECT_EQ(scene.object(n).faces.count, 12);
    // Corners must be renumbered along with the merge; one left at an old number could point past
    // the eighth vertex.
    for (int k = 0; k < 12; ++k)
        for (int c : cornersOf(scene, n, k))
            EXPECT_TRUE(c >= 0 && c < 8);
}

TEST(ObjectEditing, CleaningDropsBrokenAndDegenerateFacesButKeepsTheirVertices)
{
    Scene scene = openScene();
    // Face 1 has a corner 0; face 2 collapses once vertices 3 and 4 merge.
    const int n = objectOf(scene, { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 5, 5, 5 }, { 5, 5, 5.00001f }, { 9, 9, 9 } },
        { { 0, 1, 2 }, { 5, -1, 0 }, { 3, 4, 1 } });
    CleanMeshObject(scene, n);
    EXPECT_EQ(scene.object(n).faces.count, 1);
    // Six vertices less the one merged away. The vertex at 9, 9, 9 is used only by the broken
    // face, yet it stays when that face is dropped.
    EXPECT_EQ(scene.object(n).vertices.count, 5);
    // The two copies differ by about 0.00001, near enough to merge but far enough apart for this
    // comparison to tell which one was kept.
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 3).z, 5.00001f); // the highest copy survives
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 4).x, 9);
}

TEST(ObjectEditing, DeletingAVertexRepairsTheFaces)
{
    Scene scene = openScene();
    std::vector<Vec3> points(10);
    for (int i = 0; i < 10; ++i)
        points[i] = { static_cast<float>(i), 0, 0 };
    // Vertices numbered 1.. in the cases: the object starts at 1.
    const int n = objectOf(scene, points, { { 0, 4, 6 }, { 6, 7, 8 } });
    // In table numbers the faces are 1, 5, 7 and 7, 8, 9. With replacement 0 the face that uses
    // vertex 5 is removed, and the other moves into its slot with each corner lowered by one: 6,
    // 7, 8.
    DeleteMeshVertex(scene, 5, 0);
    ASSERT_EQ(scene.object(n).faces.count, 1);
    EXPECT_EQ(scene.MeshFaces[scene.object(n).faces.first].corner1, 6);
    EXPECT_EQ(scene.MeshFaces[scene.object(n).faces.first].corner3, 8);
    // Vertices 6 to 10 moved down one place, and the freed last entry is cleared.
    EXPECT_TRUE(Vec3Equal(scene.MeshVertices[10], {}));

    Scene other = openScene();
    const int m = objectOf(other, points, { { 2, 8, 9 } });
    // With a replacement the face survives: 3, 9, 10 first becomes 9, 9, 10 and then, as vertices
    // above 3 move down, 8, 8, 9. Two equal corners do not remove it here.
    DeleteMeshVertex(other, 3, 9);
    const MeshFace& face = other.MeshFaces[other.object(m).faces.first];
    EXPECT_EQ(face.corner1, 8);
    EXPECT_EQ(face.corner2, 8);
    EXPECT_EQ(face.corner3, 9);
}

TEST(ObjectEditing, PivotsMoveAndObjectsCentre)
{
    Scene scene = openScene();
    const int n = objectOf(scene, { { 2, 0, 0 }, { 6, 4, 1 } }, {});
    // The middle of the two points is 4, 2, 0.5, which is subtracted from both, so x goes from 2
    // and 6 to -2 and 2.
    CentreMeshObject(scene, n);
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 0).x, -2);
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 1).x, 2);
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 1).y, 2);
    scene.object(n).position = { 10, 0, 0 };
    // The vertices take up the change of position, so the object stays where it was seen: -2 + 10
    // = 8 with the position back at the origin.
    MoveMeshObjectTo(scene, n, {});
    EXPECT_FLOAT_EQ(vertexOf(scene, n, 0).x, 8);
    EXPECT_TRUE(Vec3Equal(scene.object(n).position, {}));
    SetMeshObjectColour(scene, BuildMeshBox(scene, { 1, 1, 1 }), { 1, 2, 3 }, 0.25f);
    // Entry 11 is the last of the box's 12 faces, so the colour must reach the end of the block.
    EXPECT_EQ(scene.MeshFaces[scene.object(2).faces.first + 11].colour.blue, 3);
    EXPECT_FLOAT_EQ(scene.MeshFaces[scene.object(2).faces.first + 11].shade, 0.25f);
}
