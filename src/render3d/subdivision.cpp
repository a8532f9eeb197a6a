/*
 * Recolours the faces of one object and splits them into smaller ones. Both subdivisions run
 * through subdivide, which moves the object to the end of the table, checks the room before each
 * split, records the grown blocks after each pass and then relocates the object. What differs is
 * the callback, which writes the new vertices and faces of one face at the indexes it is given.
 * The object's index may change on the way, so callers must go on with the returned one.
 */
#include "render3d/subdivision.h"

#include "render3d/object_editing.h"
#include "render3d/object_table.h"

namespace render3d {

namespace {

// Any axis but 1 and 2 reads z, so a caller must check the axis first.
float along(Vec3 p, int axis) { return axis == 1 ? p.x : (axis == 2 ? p.y : p.z); }

MeshFace withCorners(MeshFace face, int a, int b, int c)
{
    face.corner1 = static_cast<std::int16_t>(a);
    face.corner2 = static_cast<std::int16_t>(b);
    face.corner3 = static_cast<std::int16_t>(c);
    return face;
}

// Takes the last indexes about to be written. They must fit the tables and also the 16-bit corners
// and ranges that will hold them.
bool roomFor(const Scene& scene, int lastVertex, int lastFace)
{
    return lastVertex <= scene.vertexBound() && lastVertex <= HighestIndex && lastFace <= scene.faceBound()
        && lastFace <= HighestIndex;
}

// Splits every face of the object `passes` times; `split` appends the new vertices and
// faces of one face and rewrites it. newVertices and newFaces: what one face adds.
template <class Split>
int subdivide(Scene& scene, int n, int passes, int newVertices, int newFaces, bool clean, Split split)
{
    // From here on n may name another object, so the rest uses the returned index. With passes at
    // 0 or below the object is still moved and relocated, just not split.
    const int object = MoveMeshObjectToEnd(scene, n);
    if (object == 0)
        return 0;
    for (int pass = 0; pass < passes; ++pass) {
        // A reference to the slot, so each pass starts from the ranges that setObjectBlocks stored
        // at the end of the one before.
        const MeshObject& o = scene.object(object);
        int nextVertex = RangeLast(o.vertices) + 1, nextFace = RangeLast(o.faces) + 1;
        // The last face is fixed before the loop, so faces appended in this pass wait for the next
        // one. At midpoints each face becomes four: 12 faces grow to 48 after one pass and 192
        // after two.
        const int firstFace = o.faces.first, lastFace = RangeLast(o.faces);
        for (int f = firstFace; f <= lastFace; ++f) {
            if (!roomFor(scene, nextVertex + newVertices - 1, nextFace + newFaces - 1)) {
                // Some faces may be split already while the object's ranges still have their old
                // counts, so the half-done object is deleted rather than kept.
                DeleteMeshObject(scene, object);
                return 0;
            }
            split(f, nextVertex, nextFace);
            nextVertex += newVertices;
            nextFace += newFaces;
        }
        scene.setObjectBlocks(object, { o.vertices.first, static_cast<std::int16_t>(nextVertex - o.vertices.first) },
            { o.faces.first, static_cast<std::int16_t>(nextFace - o.faces.first) });
    }
    if (clean)
        CleanMeshObject(scene, object);
    const int moved = RelocateMeshObject(scene, object);
    // No room for the copy: the object as grown stays, still last, under its index.
    return moved != 0 ? moved : object;
}

}

void ApplyMeshColourGradient(Scene& scene, int n, int axis, MeshColour a, MeshColour b, float shade)
{
    const IndexRange faces = scene.object(n).faces;
    const bool known = axis >= 1 && axis <= 3;
    const float low = known ? along(MeshObjectBoundsMin(scene, n), axis) : 0;
    const float extent = known ? along(MeshObjectBoundsMax(scene, n), axis) - low : 0;
    for (int f = faces.first; f <= RangeLast(faces); ++f) {
        MeshFace& face = scene.MeshFaces[f];
        face.colour = a;
        face.shade = shade;
        // An object flat along the axis has extent 0 and would divide by zero below; its faces
        // keep colour a.
        if (!known || extent == 0)
            continue;
        // The face's place along the axis is the mean of its three corners. With low -5 and extent
        // 10, a centre at 0 gives the ratio 0.5, halfway from a to b.
        const float centre = (along(scene.MeshVertices[face.corner1], axis) + along(scene.MeshVertices[face.corner2], axis)
                                 + along(scene.MeshVertices[face.corner3], axis))
            / 3;
        face.colour = LerpMeshColour(a, b, (centre - low) / extent);
    }
}

void BlendMeshObjectColour(Scene& scene, int n, MeshColour c, float shade, float ratio)
{
    const IndexRange faces = scene.object(n).faces;
    for (int f = faces.first; f <= RangeLast(faces); ++f) {
        MeshFace& face = scene.MeshFaces[f];
        face.colour = LerpMeshColour(face.colour, c, ratio);
        // The same blend as the colour's: ratio 0 keeps the old shade and 1 gives the new one.
        // From 0.2 towards 0.6 at 0.5 it becomes 0.4.
        face.shade = face.shade + (shade - face.shade) * ratio;
    }
}

void RandomizeMeshColours(Scene& scene, int n)
{
    const IndexRange faces = scene.object(n).faces;
    for (int f = faces.first; f <= RangeLast(faces); ++f) {
        scene.MeshFaces[f].colour = RandomMeshColour();
        scene.MeshFaces[f].shade = RandomUnit();
    }
}

int SubdivideMeshAtMidpoints(Scene& scene, int n, int passes)
{
    // Each face makes its own three midpoints, so an edge shared by two faces gets two vertices at
    // the same place; this is the subdivision that asks for the cleaning step.
    return subdivide(scene, n, passes, 3, 3, true, [&](int f, int v, int g) {
        // A copy, since slot f is rewritten below; it also hands the colour and shade on to all
        // the new faces.
        const MeshFace face = scene.MeshFaces[f];
        const int a = face.corner1, b = face.corner2, c = face.corner3;
        scene.MeshVertices[v] = LerpVec3(scene.MeshVertices[a], scene.MeshVertices[b], 0.5f);
        scene.MeshVertices[v + 1] = LerpVec3(scene.MeshVertices[b], scene.MeshVertices[c], 0.5f);
        scene.MeshVertices[v + 2] = LerpVec3(scene.MeshVertices[c], scene.MeshVertices[a], 0.5f);
        const int m1 = v, m2 = v + 1, m3 = v + 2;
        // Three corner triangles, then the middle one in the old slot. Each lists its corners in
        // the same turning direction as a, b, c, so the new faces look the same way as the old
        // one.
        scene.MeshFaces[g] = withCorners(face, a, m1, m3);
        scene.MeshFaces[g + 1] = withCorners(face, b, m2, m1);
        scene.MeshFaces[g + 2] = withCorners(face, c, m3, m2);
        scene.MeshFaces[f] = withCorners(face, m2, m3, m1);
    });
}

int SubdivideMeshAtCentroids(Scene& scene, int n, int passes)
{
    return subdivide(scene, n, passes, 1, 2, false, [&](int f, int v, int g) {
        const MeshFace face = scene.MeshFaces[f];
        const int a = face.corner1, b = face.corner2, c = face.corner3;
        const Vec3 pa = scene.MeshVertices[a], pb = scene.MeshVertices[b], pc = scene.MeshVertices[c];
        // One new vertex at the mean of the corners. Each edge of the old face forms a triangle
        // with it, in the old turning direction, so a face becomes three per pass: 1, 3, 9.
        scene.MeshVertices[v] = { (pa.x + pb.x + pc.x) / 3, (pa.y + pb.y + pc.y) / 3, (pa.z + pb.z + pc.z) / 3 };
        scene.MeshFaces[g] = withCorners(face, b, c, v);
        scene.MeshFaces[g + 1] = withCorners(face, c, a, v);
        scene.MeshFaces[f] = withCorners(face, a, b, v);
    });
}

}
