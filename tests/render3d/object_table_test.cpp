#include "render3d/builders.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

using namespace render3d;
using render3d::test::openScene;

TEST(ObjectHeap, ANewBlockTakesTheFirstGapThatHoldsIt)
{
    Scene scene = openScene();
    ASSERT_EQ(NewMeshObject(scene, 8, 0), 1);
    ASSERT_EQ(NewMeshObject(scene, 8, 0), 2);
    EXPECT_EQ(scene.object(2).vertices.first, 9);
    DeleteMeshObject(scene, 1);
    const int small = NewMeshObject(scene, 6, 0);
    EXPECT_EQ(scene.object(small).vertices.first, 1);
    const int large = NewMeshObject(scene, 9, 0);
    EXPECT_EQ(scene.object(large).vertices.first, 17);
    const int empty = NewMeshObject(scene, 0, 0);
    EXPECT_EQ(scene.object(empty).vertices.first, 26);
    EXPECT_EQ(RangeLast(scene.object(empty).vertices), 25);
}

TEST(ObjectHeap, FullTablesRefuseAndChangeNothing)
{
    Scene scene = openScene({ 100, 100, 10 });
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(NewMeshObject(scene, 1, 1), i);
    EXPECT_EQ(NewMeshObject(scene, 1, 1), 0);
    EXPECT_EQ(CloneMeshObject(scene, 3), 0);
    EXPECT_EQ(MergeMeshObjects(scene, 2, 1), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 10);

    Scene vertices = openScene({ 100, 100, 10 });
    EXPECT_EQ(NewMeshObject(vertices, 101, 0), 0);
    EXPECT_EQ(NewMeshObject(vertices, 100, 0), 1);
    EXPECT_EQ(BuildMeshSphere(vertices, 10, 8, 4), 0);
    EXPECT_EQ(vertices.SceneObjectRange.count, 1);

    // With the default limits no block ends past vertex 32767.
    Scene defaults = openScene();
    EXPECT_EQ(NewMeshObject(defaults, 32768, 0), 0);
    EXPECT_EQ(NewMeshObject(defaults, 32767, 0), 1);
}

TEST(ObjectHeap, DeletingRenumbersLaterObjectsAndTheirParents)
{
    Scene scene = openScene();
    for (int i = 0; i < 4; ++i)
        NewMeshObject(scene, 1, 1);
    scene.object(3).parent = 2;
    scene.object(4).parent = 3;
    scene.object(4).name = "QUATRE";
    DeleteMeshObject(scene, 2);
    EXPECT_EQ(scene.SceneObjectRange.count, 3);
    EXPECT_EQ(scene.object(2).parent, 0);
    EXPECT_EQ(scene.object(3).parent, 2);
    EXPECT_EQ(scene.object(3).name, "QUATRE");
    EXPECT_TRUE(scene.object(4).name.empty());
    EXPECT_EQ(scene.object(4).vertices.count, 0);
}

TEST(ObjectHeap, ClonesKeepTheNameAndFindIgnoresCase)
{
    Scene scene = openScene();
    const int box = BuildMeshBox(scene, { 1, 1, 1 });
    scene.object(box).name = "Boite";
    const int copy = CloneMeshObject(scene, box);
    ASSERT_EQ(copy, 2);
    EXPECT_EQ(scene.object(copy).name, "Boite");
    EXPECT_EQ(FindMeshObjectByName(scene, "boite"), 1);
    EXPECT_EQ(FindMeshObjectByName(scene, "autre"), 0);
    const int shift = scene.object(copy).vertices.first - scene.object(box).vertices.first;
    EXPECT_EQ(shift, 8);
    EXPECT_EQ(scene.MeshFaces[scene.object(copy).faces.first].corner2, scene.MeshFaces[scene.object(box).faces.first].corner2 + 8);
    EXPECT_EQ(FindMeshObjectOfFace(scene, 0), 0);
    EXPECT_EQ(FindMeshObjectOfFace(scene, scene.object(copy).faces.first), 2);
}

TEST(ObjectHeap, MergingTakesBothObjectsGeometryAndLeavesTheOthers)
{
    Scene scene = openScene();
    BuildMeshBox(scene, { 1, 1, 1 });
    BuildMeshTetrahedron(scene, 1);
    BuildMeshBox(scene, { 2, 2, 2 });
    TransformMeshObject(scene, 1, TranslationMatrix4({ 10, 10, 10 }));
    scene.object(2).name = "MILIEU";
    const int merged = MergeMeshObjects(scene, 3, 1);
    EXPECT_EQ(merged, 2);
    EXPECT_EQ(scene.SceneObjectRange.count, 2);
    EXPECT_EQ(scene.object(1).name, "MILIEU");
    EXPECT_EQ(scene.object(merged).vertices.count, 16);
    EXPECT_EQ(scene.object(merged).faces.count, 24);
    const Vec3 far = scene.MeshVertices[scene.object(merged).vertices.first + 6];
    EXPECT_FLOAT_EQ(far.x, 2); // the first (higher) object's vertices come first
}

TEST(ObjectHeap, MovingToTheEndFailsWithoutRoomAndChangesNothing)
{
    Scene scene = openScene({ 100, 100, 10 });
    NewMeshObject(scene, 60, 2);
    EXPECT_EQ(MoveMeshObjectToEnd(scene, 1), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 1);
    EXPECT_EQ(scene.object(1).vertices.first, 1);

    NewMeshObject(scene, 10, 2);
    DeleteMeshObject(scene, 1);
    ASSERT_EQ(NewMeshObject(scene, 5, 1), 2);
    EXPECT_EQ(MoveMeshObjectToEnd(scene, 2), 2);
    EXPECT_EQ(scene.object(2).vertices.first, 71);
}
