/*
 * Creates, deletes, copies, moves and merges mesh objects whose vertices and faces lie in
 * contiguous blocks of shared tables. The operations that copy geometry reserve a new object
 * through NewMeshObject first, shift the face corners by the distance between the vertex blocks,
 * and delete an original only afterwards, so a full table is noticed while the old data still
 * stands. Deleting an object lowers the index of those behind it by one, so indexes a caller holds
 * must be adjusted.
 */
#include "render3d/object_table.h"

#include "render3d/object_editing.h"

#include "base/text.h"

#include <algorithm>

namespace render3d {

namespace {

// The free block of `count` entries in a table of highest index `bound` whose blocks `blocks` holds.
int findFreeBlock(const BlockIndex& blocks, int count, int bound)
{
    // A request for 0 entries skips the gap search and lands behind the used entries;
    // MoveMeshObjectToEnd relies on this.
    if (count != 0)
        if (const int gap = blocks.firstGap(count); gap != 0)
            return gap;
    const int start = blocks.end();
    // Even an empty block starts at a real entry, so that its first index can be read.
    if (start + std::max(count, 1) - 1 > std::min(bound, HighestIndex))
        return 0;
    return start;
}

}

int NextMeshObjectSlot(const Scene& scene)
{
    const int slot = scene.lastObject() + 1;
    return slot <= scene.objectBound() && slot <= HighestIndex ? slot : 0;
}

int FindFreeVertexBlock(const Scene& scene, int count)
{
    return findFreeBlock(scene.VertexBlocks, count, scene.vertexBound());
}

int FindFreeFaceBlock(const Scene& scene, int count)
{
    return findFreeBlock(scene.FaceBlocks, count, scene.faceBound());
}

int NewMeshObject(Scene& scene, int vertexCount, int faceCount)
{
    if (vertexCount < 0 || faceCount < 0)
        return 0;
    // The slot and both blocks are looked up before anything is written, so a failed search leaves
    // the scene untouched.
    const int s = NextMeshObjectSlot(scene);
    const int v = FindFreeVertexBlock(scene, vertexCount);
    const int f = FindFreeFaceBlock(scene, faceCount);
    if (s == 0 || v == 0 || f == 0)
        return 0;
    scene.setObjectBlocks(s, { static_cast<std::int16_t>(v), static_cast<std::int16_t>(vertexCount) },
        { static_cast<std::int16_t>(f), static_cast<std::int16_t>(faceCount) });
    MeshObject& o = scene.object(s);
    o.scale = { 1, 1, 1 };
    o.changed = True;
    o.visible = True;
    ++scene.SceneObjectRange.count;
    return s;
}

namespace {

// The parent number of an object once object n is deleted.
void renumberParent(MeshObject& o, int n)
{
    // Deleting object 3 turns parent 3 into 0 and parent 5 into 4, and leaves parent 2 alone.
    if (o.parent == n)
        o.parent = 0;
    else if (o.parent > n)
        --o.parent;
}

void eraseMeshObject(Scene& scene, int n)
{
    scene.eraseObject(n);
    --scene.SceneObjectRange.count;
}

}

void DeleteMeshObject(Scene& scene, int n)
{
    // Parents are renumbered before the erasure, while the indexes still have their old meaning.
    const int last = scene.lastObject();
    for (int i = scene.SceneObjectRange.first; i <= last; ++i)
        if (i != n)
            renumberParent(scene.object(i), n);
    eraseMeshObject(scene, n);
}

void DeleteMeshObjectsExcept(Scene& scene, int keep)
{
    // Of the objects, only the one kept outlives the deletions, so only its parent is renumbered.
    for (int i = scene.lastObject(); i >= scene.SceneObjectRange.first; --i) {
        if (i == keep)
            continue;
        if (keep >= scene.SceneObjectRange.first && keep <= scene.lastObject())
            renumberParent(scene.object(keep), i);
        eraseMeshObject(scene, i);
        // Erasing a lower object moves the kept one down: with keep 3 of 5 objects, erasing 5 and
        // 4 changes nothing, while erasing 2 and 1 takes keep to 2 and then 1.
        if (i < keep)
            --keep;
    }
}

int CloneMeshObject(Scene& scene, int n)
{
    const int c = NewMeshObject(scene, scene.object(n).vertices.count, scene.object(n).faces.count);
    if (c == 0)
        return 0;
    const MeshObject& source = scene.object(n);
    MeshObject& copy = scene.object(c);
    // One offset fits all corners because the block is copied in order: from vertices 5 to 8 into
    // a block at 20, dv is 15 and corner 6 becomes 21.
    const int dv = copy.vertices.first - source.vertices.first;
    const int df = copy.faces.first - source.faces.first;
    for (int v = source.vertices.first; v <= RangeLast(source.vertices); ++v)
        scene.MeshVertices[v + dv] = scene.MeshVertices[v];
    for (int f = source.faces.first; f <= RangeLast(source.faces); ++f) {
        MeshFace face = scene.MeshFaces[f];
        face.corner1 = static_cast<std::int16_t>(face.corner1 + dv);
        face.corner2 = static_cast<std::int16_t>(face.corner2 + dv);
        face.corner3 = static_cast<std::int16_t>(face.corner3 + dv);
        scene.MeshFaces[f + df] = face;
    }
    // The assignment below overwrites the whole record, so the copy's own ranges are put aside and
    // restored; otherwise both objects would name the source's blocks.
    const IndexRange vertices = copy.vertices, faces = copy.faces;
    copy = source;
    copy.vertices = vertices;
    copy.faces = faces;
    return c;
}

int RelocateMeshObject(Scene& scene, int n)
{
    const int c = CloneMeshObject(scene, n);
    if (c == 0)
        return 0;
    DeleteMeshObject(scene, n);
    return c - 1;
}

int MoveMeshObjectToEnd(Scene& scene, int n)
{
    const int s = NewMeshObject(scene, 0, 0);
    if (s == 0)
        return 0;
    const MeshObject& source = scene.object(n);
    const int dv = scene.object(s).vertices.first - source.vertices.first;
    const int df = scene.object(s).faces.first - source.faces.first;
    // The empty placeholder reserved no entries, so the full block is checked here: vertices 4 to
    // 9 moved to 30 give dv 26 and need a bound of at least 35. On failure the placeholder is
    // removed again.
    if (RangeLast(source.vertices) + dv > scene.vertexBound() || RangeLast(source.faces) + df > scene.faceBound()) {
        DeleteMeshObject(scene, s);
        return 0;
    }
    for (int v = source.vertices.first; v <= RangeLast(source.vertices); ++v)
        scene.MeshVertices[v + dv] = scene.MeshVertices[v];
    for (int f = source.faces.first; f <= RangeLast(source.faces); ++f) {
        MeshFace face = scene.MeshFaces[f];
        face.corner1 = static_cast<std::int16_t>(face.corner1 + dv);
        face.corner2 = static_cast<std::int16_t>(face.corner2 + dv);
        face.corner3 = static_cast<std::int16_t>(face.corner3 + dv);
        scene.MeshFaces[f + df] = face;
    }
    MeshObject moved = source;
    moved.vertices.first = static_cast<std::int16_t>(source.vertices.first + dv);
    moved.faces.first = static_cast<std::int16_t>(source.faces.first + df);
    scene.object(s) = moved;
    // The placeholder was entered with counts of 0; its blocks are set again with the real ones
    // before n goes.
    scene.setObjectBlocks(s, moved.vertices, moved.faces);
    DeleteMeshObject(scene, n);
    return s - 1;
}

int MergeMeshObjects(Scene& scene, int a, int b)
{
    // Only geometry is carried over, in local coordinates; position, angles and scale are those of
    // a new object. Children of a or b end up with parent 0.
    const MeshObject objectA = scene.object(a), objectB = scene.object(b);
    const int m = NewMeshObject(
        scene, objectA.vertices.count + objectB.vertices.count, objectA.faces.count + objectB.faces.count);
    if (m == 0)
        return 0;
    const MeshObject& merged = scene.object(m);
    int v = merged.vertices.first, f = merged.faces.first;
    auto append = [&](const MeshObject& part, int shift) {
        for (int i = part.vertices.first; i <= RangeLast(part.vertices); ++i)
            scene.MeshVertices[v++] = scene.MeshVertices[i];
        for (int i = part.faces.first; i <= RangeLast(part.faces); ++i) {
            MeshFace face = scene.MeshFaces[i];
            face.corner1 = static_cast<std::int16_t>(face.corner1 + shift);
            face.corner2 = static_cast<std::int16_t>(face.corner2 + shift);
            face.corner3 = static_cast<std::int16_t>(face.corner3 + shift);
            scene.MeshFaces[f++] = face;
        }
    };
    append(objectA, merged.vertices.first - objectA.vertices.first);
    // Part b follows part a: with 4 vertices in a, b starting at 1 and the merged block at 30, the
    // shift is 33 and corner 1 becomes 34.
    append(objectB, merged.vertices.first + objectA.vertices.count - objectB.vertices.first);
    // The higher index goes first so that b still names its object; both lie below m, which
    // therefore drops by 2.
    DeleteMeshObject(scene, a);
    DeleteMeshObject(scene, b);
    CleanMeshObject(scene, m - 2);
    return m - 2;
}

bool IsFaceOfMeshObject(const Scene& scene, int f, int n)
{
    const IndexRange r = scene.object(n).faces;
    return f >= r.first && f <= RangeLast(r);
}

int FindMeshObjectOfFace(const Scene& scene, int f)
{
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i)
        if (IsFaceOfMeshObject(scene, f, i))
            return i;
    return 0;
}

int FindMeshObjectByName(const Scene& scene, base::TextView name)
{
    const base::Text wanted = base::upperCase(base::Text(name));
    for (int i = scene.SceneObjectRange.first; i <= scene.lastObject(); ++i)
        if (base::upperCase(scene.object(i).name) == wanted)
            return i;
    return 0;
}

}
