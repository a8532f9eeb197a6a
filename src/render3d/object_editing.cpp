/*
 * Edits objects whose vertices and faces lie as unbroken blocks in tables shared by the whole
 * scene. Deleting an entry moves the rest of its block down by one, clears the freed last entry
 * and shortens the block, so indices above the deleted one change meaning. That is why the loops
 * that delete walk downwards, and why deleting a vertex also renumbers the corners of its object's
 * faces. The clean-up is built from these deletions; the remaining functions transform, measure or
 * recolour a whole block.
 */
#include "render3d/object_editing.h"

#include <algorithm>
#include <vector>

namespace render3d {

namespace {

// The object whose block `rangeOf` holds index i, 0 when none.
template <class RangeOf>
int ownerOf(const Scene& scene, int i, RangeOf rangeOf)
{
    for (int o = scene.SceneObjectRange.first; o <= scene.lastObject(); ++o) {
        const IndexRange r = rangeOf(scene.object(o));
        if (i >= r.first && i <= RangeLast(r))
            return o;
    }
    return 0;
}

bool cornerOutside(int corner, IndexRange block)
{
    return corner < block.first || corner > RangeLast(block);
}

}

bool FaceUsesVertex(const Scene& scene, int v, int f)
{
    const MeshFace& face = scene.MeshFaces[f];
    return face.corner1 == v || face.corner2 == v || face.corner3 == v;
}

void DeleteMeshFace(Scene& scene, int f)
{
    // A face that belongs to no object is left as it is.
    const int o = ownerOf(scene, f, [](const MeshObject& m) { return m.faces; });
    if (o == 0)
        return;
    const IndexRange block = scene.object(o).faces;
    const int last = RangeLast(block);
    // In a block 10..14, deleting 12 moves 13 and 14 to 12 and 13, clears 14 and leaves a count of
    // 4. The blocks of other objects do not move.
    std::copy(scene.MeshFaces.begin() + f + 1, scene.MeshFaces.begin() + last + 1, scene.MeshFaces.begin() + f);
    scene.MeshFaces[last] = {};
    scene.setObjectBlocks(o, scene.object(o).vertices, { block.first, static_cast<std::int16_t>(block.count - 1) });
}

// With r = 0 the faces using v are deleted; otherwise their corners go to r, numbered as before
// the deletion. For v = 5 and r = 8 a corner 5 becomes 8 and then 7, which is where vertex 8 has
// moved.
void DeleteMeshVertex(Scene& scene, int v, int r)
{
    const int o = ownerOf(scene, v, [](const MeshObject& m) { return m.vertices; });
    if (o == 0)
        return;
    const IndexRange block = scene.object(o).vertices;
    const int last = RangeLast(block);
    std::copy(scene.MeshVertices.begin() + v + 1, scene.MeshVertices.begin() + last + 1, scene.MeshVertices.begin() + v);
    scene.MeshVertices[last] = {};
    scene.setObjectBlocks(o, { block.first, static_cast<std::int16_t>(block.count - 1) }, scene.object(o).faces);

    const IndexRange faces = scene.object(o).faces;
    for (int i = RangeLast(faces); i >= faces.first; --i) {
        if (FaceUsesVertex(scene, v, i)) {
            if (r == 0) {
                DeleteMeshFace(scene, i);
                // Index i now holds a face that was above it and has already been renumbered;
                // going on would lower its corners twice.
                continue;
            }
            MeshFace& face = scene.MeshFaces[i];
            for (std::int16_t* corner : { &face.corner1, &face.corner2, &face.corner3 })
                if (*corner == v)
                    *corner = static_cast<std::int16_t>(r);
        }
        MeshFace& face = scene.MeshFaces[i];
        for (std::int16_t* corner : { &face.corner1, &face.corner2, &face.corner3 })
            if (*corner > v)
                --*corner;
    }
}

void CleanMeshObject(Scene& scene, int n)
{
    // Read afresh at each use, since every deletion shortens a block.
    auto vertices = [&] { return scene.object(n).vertices; };
    auto faces = [&] { return scene.object(n).faces; };

    for (int i = RangeLast(vertices()); i >= vertices().first; --i) {
        for (int j = vertices().first; j <= RangeLast(vertices()); ++j) {
            if (j != i && DistanceVec3(scene.MeshVertices[j], scene.MeshVertices[i]) < MergeDistance) {
                // When j is below i, vertex i moves to i - 1, which the walk visits next, so it is
                // compared again with those that remain. The inner loop stops because the indices
                // it was walking have shifted.
                DeleteMeshVertex(scene, j, i);
                break;
            }
        }
    }
    // Deleting vertex i renumbers only the vertices above it, which the downward walk has
    // passed, so the marks taken before the walk hold for the rest of it.
    const IndexRange block = vertices();
    std::vector<bool> used(static_cast<std::size_t>(std::max<int>(block.count, 0)), false);
    for (int f = faces().first; f <= RangeLast(faces()); ++f) {
        const MeshFace& face = scene.MeshFaces[f];
        // Corners outside the block would index past the marks. They stay outside during the walk
        // below: each deletion lowers a corner above the block together with the block's end.
        for (int c : { face.corner1, face.corner2, face.corner3 })
            if (c >= block.first && c <= RangeLast(block))
                used[c - block.first] = true;
    }
    for (int i = RangeLast(block); i >= block.first; --i)
        if (!used[i - block.first])
            DeleteMeshVertex(scene, i, 0);
    for (int f = RangeLast(faces()); f >= faces().first; --f) {
        const MeshFace& face = scene.MeshFaces[f];
        const IndexRange block = vertices();
        if (cornerOutside(face.corner1, block) || cornerOutside(face.corner2, block) || cornerOutside(face.corner3, block))
            DeleteMeshFace(scene, f);
    }
    // Has to follow the merging, which can leave two corners of a face on the same vertex.
    for (int f = RangeLast(faces()); f >= faces().first; --f) {
        const MeshFace& face = scene.MeshFaces[f];
        if (face.corner1 == face.corner2 || face.corner2 == face.corner3 || face.corner3 == face.corner1)
            DeleteMeshFace(scene, f);
    }
}

// Changes only the vertices; the object's position field stays as it was.
void TransformMeshObject(Scene& scene, int n, const Matrix4& m)
{
    const IndexRange block = scene.object(n).vertices;
    for (int v = block.first; v <= RangeLast(block); ++v)
        scene.MeshVertices[v] = TransformPoint(scene.MeshVertices[v], m);
}

void MoveMeshObjectTo(Scene& scene, int n, Vec3 p)
{
    TransformMeshObject(scene, n, TranslationMatrix4(SubtractVec3(scene.object(n).position, p)));
    scene.object(n).position = p;
}

Vec3 MeshObjectBoundsMax(const Scene& scene, int n)
{
    const IndexRange block = scene.object(n).vertices;
    // Starting from a real vertex instead of zero gives the right bound for an object lying wholly
    // on the negative side.
    Vec3 bound = scene.MeshVertices[block.first];
    for (int v = block.first; v <= RangeLast(block); ++v) {
        const Vec3& p = scene.MeshVertices[v];
        bound = { std::max(bound.x, p.x), std::max(bound.y, p.y), std::max(bound.z, p.z) };
    }
    return bound;
}

Vec3 MeshObjectBoundsMin(const Scene& scene, int n)
{
    const IndexRange block = scene.object(n).vertices;
    Vec3 bound = scene.MeshVertices[block.first];
    for (int v = block.first; v <= RangeLast(block); ++v) {
        const Vec3& p = scene.MeshVertices[v];
        bound = { std::min(bound.x, p.x), std::min(bound.y, p.y), std::min(bound.z, p.z) };
    }
    return bound;
}

Vec3 MeshObjectCentre(const Scene& scene, int n)
{
    // The middle of the bounding box, not the mean of the vertices: x values 0, 0, 0 and 4 give 2,
    // not 1.
    return ScaleVec3(AddVec3(MeshObjectBoundsMax(scene, n), MeshObjectBoundsMin(scene, n)), 0.5f);
}

void CentreMeshObject(Scene& scene, int n)
{
    TransformMeshObject(scene, n, TranslationMatrix4(ScaleVec3(MeshObjectCentre(scene, n), -1)));
}

void SetMeshObjectColour(Scene& scene, int n, MeshColour c, float shade)
{
    const IndexRange block = scene.object(n).faces;
    for (int f = block.first; f <= RangeLast(block); ++f) {
        scene.MeshFaces[f].colour = c;
        scene.MeshFaces[f].shade = shade;
    }
}

}
