/*
 * Checks how objects are numbered and how their vertex and face blocks share the scene's tables.
 * Creating, cloning, merging or moving an object looks for a free block, and deleting one frees
 * its block and renumbers the objects after it without moving their geometry. Hand-worked cases
 * fix the expected places, and a slow, literal search over the objects serves as the reference for
 * long random sequences of edits. Operations that find no room return 0 and must leave the scene
 * unchanged.
 */
#include "render3d/builders.h"
#include "render3d/mesh_file.h"
#include "render3d/object_editing.h"
#include "render3d/object_table.h"
#include "render3d/subdivision.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace render3d;
using render3d::test::openScene;

TEST(ObjectHeap, ANewBlockTakesTheFirstGapThatHoldsIt)
{
    Scene scene = openScene();
    ASSERT_EQ(NewMeshObject(scene, 8, 0), 1);
    ASSERT_EQ(NewMeshObject(scene, 8, 0), 2);
    EXPECT_EQ(scene.object(2).vertices.first, 9);
    // Object 2 becomes object 1 but keeps vertices 9 to 16, which leaves 1 to 8 free.
    DeleteMeshObject(scene, 1);
    const int small = NewMeshObject(scene, 6, 0);
    EXPECT_EQ(scene.object(small).vertices.first, 1);
    // The gap left at 7 and 8 is too small for nine vertices, so the block goes behind the last
    // one, to 17 to 25.
    const int large = NewMeshObject(scene, 9, 0);
    EXPECT_EQ(scene.object(large).vertices.first, 17);
    // An empty object takes no gap, although 7 and 8 are still free. Its block starts behind the
    // last one and, with no entries, ends one before its own start.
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
    // Merging is refused as well, though it would end with one object fewer: it needs a free
    // object entry while both sources still exist.
    EXPECT_EQ(MergeMeshObjects(scene, 2, 1), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 10);

    Scene vertices = openScene({ 100, 100, 10 });
    EXPECT_EQ(NewMeshObject(vertices, 101, 0), 0);
    EXPECT_EQ(NewMeshObject(vertices, 100, 0), 1);
    // The object table has room here; it is the 26 vertices of the sphere that do not fit behind
    // the 100 in use.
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
    scene.object(4).name = base::Text("QUATRE");
    DeleteMeshObject(scene, 2);
    EXPECT_EQ(scene.SceneObjectRange.count, 3);
    // Its parent was the deleted object, so the link is cleared. The parent of the next object
    // only moves down with the renumbering, from 3 to 2.
    EXPECT_EQ(scene.object(2).parent, 0);
    EXPECT_EQ(scene.object(3).parent, 2);
    EXPECT_EQ(scene.object(3).name, "QUATRE");
    // The entry behind the new last object must be emptied, or a later object there could start
    // with an old name or block.
    EXPECT_TRUE(scene.object(4).name.empty());
    EXPECT_EQ(scene.object(4).vertices.count, 0);
}


// Deleting all objects but one leaves the scene as deleting them one by one from the last does.
TEST(ObjectHeap, DeletingAllButOneMatchesDeletingOneByOne)
{
    struct Case {
        int keep;
        int parent; // of the kept object
    };
    // The parent is in turn the object itself, a lower one, a higher one and one that does not
    // exist. Keeping 0 or 7 names no object, so everything is deleted.
    for (const Case c : { Case { 3, 3 }, Case { 3, 1 }, Case { 3, 5 }, Case { 3, 9 }, Case { 5, 2 }, Case { 1, 0 }, Case { 0, 0 }, Case { 7, 0 } }) {
        Scene bulk = openScene();
        for (int i = 0; i < 5; ++i)
            NewMeshObject(bulk, 2, 1);
        if (c.keep >= 1 && c.keep <= 5) {
            bulk.object(c.keep).parent = static_cast<std::int16_t>(c.parent);
            bulk.object(c.keep).name = base::Text("GARDÉ");
        }
        Scene single = bulk;
        DeleteMeshObjectsExcept(bulk, c.keep);
        // Going down from the last keeps the loop's numbers valid, since a deletion renumbers only
        // the objects above it. The kept object moves down only after its own number has been
        // passed.
        for (int i = single.lastObject(); i >= 1; --i)
            if (i != c.keep)
                DeleteMeshObject(single, i);
        const int left = c.keep >= 1 && c.keep <= 5 ? 1 : 0;
        ASSERT_EQ(bulk.SceneObjectRange.count, left) << "keep " << c.keep;
        ASSERT_EQ(single.SceneObjectRange.count, left);
        // Goes through all five entries, including those past the new count, so the emptied ones
        // must match too.
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(bulk.object(n).parent, single.object(n).parent) << "keep " << c.keep << ", object " << n;
            EXPECT_EQ(bulk.object(n).name, single.object(n).name);
            EXPECT_EQ(bulk.object(n).vertices.first, single.object(n).vertices.first);
            EXPECT_EQ(bulk.object(n).vertices.count, single.object(n).vertices.count);
        }
        // The record of used blocks must also agree, as it decides where the next object goes.
        EXPECT_EQ(bulk.VertexBlocks.firstGap(1), single.VertexBlocks.firstGap(1));
        EXPECT_EQ(bulk.VertexBlocks.end(), single.VertexBlocks.end());
    }
}
TEST(ObjectHeap, ClonesKeepTheNameAndFindIgnoresCase)
{
    Scene scene = openScene();
    const int box = BuildMeshBox(scene, { 1, 1, 1 });
    scene.object(box).name = base::Text("Boite");
    const int copy = CloneMeshObject(scene, box);
    ASSERT_EQ(copy, 2);
    EXPECT_EQ(scene.object(copy).name, "Boite");
    EXPECT_EQ(FindMeshObjectByName(scene, "boite"), 1);
    EXPECT_EQ(FindMeshObjectByName(scene, "autre"), 0);
    const int shift = scene.object(copy).vertices.first - scene.object(box).vertices.first;
    EXPECT_EQ(shift, 8);
    // The clone's corners are shifted by the distance between the two vertex blocks, so its faces
    // use its own vertices and not those of the original.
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
    // Moves the first box well away, so that a vertex of the merged object shows which box it came
    // from.
    TransformMeshObject(scene, 1, TranslationMatrix4({ 10, 10, 10 }));
    scene.object(2).name = base::Text("MILIEU");
    const int merged = MergeMeshObjects(scene, 3, 1);
    // Both sources disappear and the merged object goes last: the tetrahedron moves from 2 to 1,
    // and the result is 2.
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
    // The move needs a second block while the old one is still in use, and 60 + 60 vertices exceed
    // the 100 of the table.
    EXPECT_EQ(MoveMeshObjectToEnd(scene, 1), 0);
    EXPECT_EQ(scene.SceneObjectRange.count, 1);
    EXPECT_EQ(scene.object(1).vertices.first, 1);

    NewMeshObject(scene, 10, 2);
    DeleteMeshObject(scene, 1);
    // The 10-vertex block stays at 61 to 70 as object 1, and the new object goes to the front, at
    // 1 to 5.
    ASSERT_EQ(NewMeshObject(scene, 5, 1), 2);
    // The index stays 2 because the object was already last; only its block moves, past vertex 70,
    // even though there is free space before it.
    EXPECT_EQ(MoveMeshObjectToEnd(scene, 2), 2);
    EXPECT_EQ(scene.object(2).vertices.first, 71);
}

namespace {

// A scene whose objects hold the given vertex blocks (first, count), in index order.
Scene sceneWithBlocks(const std::vector<IndexRange>& blocks)
{
    Scene scene = openScene();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        scene.setObjectBlocks(scene.SceneObjectRange.first + static_cast<int>(i), blocks[i], {});
    scene.SceneObjectRange.count = static_cast<std::int16_t>(blocks.size());
    return scene;
}

// The gap rule as worded, for the blocks `rangeOf` picks: the first object, in index
// order, whose block has room for `count` entries before it, counted from the highest
// block end below that block; else behind the highest used entry.
template <class RangeOf>
int firstGapAsWorded(const Scene& scene, int count, RangeOf rangeOf)
{
    const int first = scene.SceneObjectRange.first, last = scene.lastObject();
    // With a count of 0 the loop does not run, so an empty block goes behind everything instead of
    // into the first gap.
    for (int o = first; count != 0 && o <= last; ++o) {
        const IndexRange block = rangeOf(scene.object(o));
        int end = 0;
        // The comparison is strict, so the block itself and others with the same start are left
        // out. If none lies below, end stays 0 and the gap starts at index 1.
        for (int i = first; i <= last; ++i)
            if (rangeOf(scene.object(i)).first < block.first)
                end = std::max(end, RangeLast(rangeOf(scene.object(i))));
        // The free entries run from end + 1 to block.first - 1. For a block at 40 with 31 as the
        // highest end below it that is 32 to 39, room for 8.
        if (block.first - (end + 1) >= count)
            return end + 1;
    }
    // Starting from 1 gives index 1 for a scene without objects.
    int start = 1;
    for (int o = first; o <= last; ++o)
        start = std::max(start, RangeLast(rangeOf(scene.object(o))) + 1);
    return start;
}

int firstGapAsWorded(const Scene& scene, int count)
{
    return firstGapAsWorded(scene, count, [](const MeshObject& o) { return o.vertices; });
}

// Both tables give what the worded rule gives, for a few counts.
void expectWordedGaps(const Scene& scene, int step)
{
    const auto faces = [](const MeshObject& o) { return o.faces; };
    // Small and large counts on the same scene lead to different gaps, so one step tests several
    // paths of the search.
    for (const int count : { 1, 2, 5, 17, 60 }) {
        ASSERT_EQ(FindFreeVertexBlock(scene, count), firstGapAsWorded(scene, count)) << "step " << step << ", count " << count;
        ASSERT_EQ(FindFreeFaceBlock(scene, count), firstGapAsWorded(scene, count, faces)) << "step " << step << ", count " << count;
    }
}

}

TEST(ObjectHeap, GapsAreTakenInObjectOrderWhateverTheBlocksOrder)
{
    struct Case {
        std::vector<IndexRange> blocks;
        int count;
        int expected;
    };
    const std::vector<Case> cases {
        // Blocks out of order: the first fitting gap of object 1, 2 or 3 in that order.
        { { { 40, 10 }, { 10, 10 }, { 30, 2 } }, 8, 32 },
        { { { 40, 10 }, { 10, 10 }, { 30, 2 } }, 9, 1 },
        { { { 40, 10 }, { 10, 10 }, { 30, 2 } }, 10, 20 },
        { { { 40, 10 }, { 10, 10 }, { 30, 2 } }, 11, 50 },
        // An empty block ends just before its first index, and that end counts.
        { { { 1, 5 }, { 15, 0 }, { 30, 5 } }, 9, 6 },
        { { { 1, 5 }, { 15, 0 }, { 30, 5 } }, 12, 15 },
        // Blocks that start at the same index do not count for each other.
        { { { 1, 10 }, { 21, 0 }, { 21, 5 } }, 10, 11 },
        { { { 1, 10 }, { 21, 5 }, { 21, 0 } }, 11, 26 },
        // No gap at all, and a scene without objects.
        { { { 1, 3 }, { 4, 3 }, { 7, 3 } }, 1, 10 },
        { {}, 5, 1 },
    };
    for (const Case& c : cases) {
        const Scene scene = sceneWithBlocks(c.blocks);
        EXPECT_EQ(FindFreeVertexBlock(scene, c.count), c.expected) << "count " << c.count << ", first block at " << (c.blocks.empty() ? 0 : c.blocks[0].first);
    }

    // Scenes built by adding and deleting objects give what the worded rule gives.
    std::srand(7);
    Scene scene = openScene({ 32768, 10000, 300 });
    for (int step = 0; step < 2000; ++step) {
        const int count = std::rand() % 40;
        if (scene.SceneObjectRange.count > 5 && std::rand() % 3 == 0) {
            DeleteMeshObject(scene, scene.SceneObjectRange.first + std::rand() % scene.SceneObjectRange.count);
            continue;
        }
        // Both answers are taken before the object is created, because creating it uses up the
        // gap.
        const int expected = firstGapAsWorded(scene, count);
        ASSERT_EQ(FindFreeVertexBlock(scene, count), expected) << "step " << step;
        // Ends the run once a table is full, as later steps could add nothing.
        if (NewMeshObject(scene, count, 0) == 0)
            break;
    }
}

TEST(ObjectHeap, GapsFollowEveryChangeOfTheBlocks)
{
    std::srand(13);
    Scene scene = openScene({ 4000, 4000, 60 });
    // Needs at least one object, since the remainder by a count of 0 is undefined. That is why the
    // actions that use it test the count first.
    const auto any = [&] { return scene.SceneObjectRange.first + std::rand() % scene.SceneObjectRange.count; };
    for (int step = 0; step < 1500; ++step) {
        // An action whose condition does not hold does nothing, and one that finds no room is
        // refused; the gaps are compared after both.
        const int action = std::rand() % 14;
        const bool some = scene.SceneObjectRange.count > 0;
        if (action == 0)
            NewMeshObject(scene, std::rand() % 30, std::rand() % 30);
        else if (action == 1)
            BuildMeshBox(scene, { 1, 2, 3 });
        else if (action == 2)
            BuildMeshSphere(scene, 5, 3 + std::rand() % 6, 2 + std::rand() % 5);
        else if (action == 3)
            BuildMeshPoint(scene, {});
        else if (action == 4 && some)
            DeleteMeshObject(scene, any());
        else if (action == 5 && some)
            CloneMeshObject(scene, any());
        else if (action == 6 && some)
            RelocateMeshObject(scene, any());
        else if (action == 7 && some)
            MoveMeshObjectToEnd(scene, any());
        else if (action == 8 && scene.SceneObjectRange.count > 1) {
            // Two draws can give the same object, which is skipped. The higher index is passed
            // first, as in the other merge tests.
            const int a = any(), b = any();
            if (a != b)
                MergeMeshObjects(scene, std::max(a, b), std::min(a, b));
        } else if (action == 9 && some)
            SubdivideMeshAtMidpoints(scene, any(), 1);
        else if (action == 10 && some)
            LoadMeshObjectBytes(scene, MeshObjectFileBytes(scene, any()));
        else if (action == 11 && some) {
            const IndexRange faces = scene.object(any()).faces;
            if (faces.count > 0)
                DeleteMeshFace(scene, faces.first + std::rand() % faces.count);
        } else if (action == 12 && some) {
            const IndexRange vertices = scene.object(any()).vertices;
            if (vertices.count > 0)
                DeleteMeshVertex(scene, vertices.first + std::rand() % vertices.count, 0);
        } else if (action == 13 && scene.SceneObjectRange.count > 40)
            DeleteMeshObjectsExcept(scene, any());
        // An ASSERT inside the helper only leaves the helper. This wrapper also stops the test at
        // the first step whose gaps differ, before later edits hide the cause.
        ASSERT_NO_FATAL_FAILURE(expectWordedGaps(scene, step));
    }
}
