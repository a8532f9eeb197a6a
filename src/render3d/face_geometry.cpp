/*
 * Answers questions about single faces from the positions the last render left in WorldVertices
 * and ScreenVertices. Every lookup first checks the face's corners, and a face with corners
 * outside the table gives a zero vector or a miss. PickMeshFaceAtPoint runs the point test over
 * the drawn faces and keeps the one with the smallest depth.
 */
#include "render3d/face_geometry.h"

namespace render3d {

namespace {

bool validCorners(const Scene& scene, const MeshFace& face)
{
    // The bound itself is a valid index, and so is 0, which the cornerless faces of marks use.
    const int bound = scene.vertexBound();
    for (int c : { face.corner1, face.corner2, face.corner3 })
        if (c < 0 || c > bound)
            return false;
    return true;
}

}

Vec3 FaceCentroid(const Scene& scene, int f)
{
    const MeshFace& face = scene.MeshFaces[f];
    if (!validCorners(scene, face))
        return {};
    return TriangleCentroid(scene.WorldVertices[face.corner1], scene.WorldVertices[face.corner2],
        scene.WorldVertices[face.corner3]);
}

Vec3 FaceNormal(const Scene& scene, int f)
{
    const MeshFace& face = scene.MeshFaces[f];
    if (!validCorners(scene, face))
        return {};
    return TriangleNormal(scene.WorldVertices[face.corner1], scene.WorldVertices[face.corner2],
        scene.WorldVertices[face.corner3]);
}

bool PointOnRightOfEdge(ScreenPoint a, ScreenPoint b, ScreenPoint c)
{
    // The products are taken in double, since two 32-bit differences multiplied could overflow an
    // int. A point exactly on the line gives 0 and counts as not right.
    const double z = static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x);
    return z < 0;
}

bool IsPointInMeshFace(const Scene& scene, ScreenPoint p, int f)
{
    const MeshFace& face = scene.MeshFaces[f];
    if (!validCorners(scene, face))
        return false;
    // Picture y grows downwards; negating it puts the inside of a clockwise triangle to the right
    // of every edge. For corners (0, 0), (10, 0), (0, 10) and point (2, 2) the three values are
    // -20, -60 and -20, so it is a hit. With the corners in the opposite order it would be a miss.
    auto flipped = [](ScreenPoint q) { return ScreenPoint { q.x, -q.y }; };
    const ScreenPoint p1 = flipped(Vec3ToScreenPoint(scene.ScreenVertices[face.corner1]));
    const ScreenPoint p2 = flipped(Vec3ToScreenPoint(scene.ScreenVertices[face.corner2]));
    const ScreenPoint p3 = flipped(Vec3ToScreenPoint(scene.ScreenVertices[face.corner3]));
    const ScreenPoint q = flipped(p);
    return PointOnRightOfEdge(p1, p2, q) && PointOnRightOfEdge(p2, p3, q) && PointOnRightOfEdge(p3, p1, q);
}

int PickMeshFaceAtPoint(const Scene& scene, ScreenPoint p)
{
    int best = 0;
    float bestKey = 0;
    for (const std::int16_t f : scene.FaceDrawOrder) {
        if (f == 0)
            break;
        if (!IsPointInMeshFace(scene, p, f))
            continue;
        const MeshFace& face = scene.MeshFaces[f];
        const float key = scene.ScreenVertices[face.corner1].z + scene.ScreenVertices[face.corner2].z
            + scene.ScreenVertices[face.corner3].z;
        // A best key of 0 stands for no hit yet. With depth sums 2.4 and then 1.8 the second face
        // wins.
        if (bestKey == 0 || key < bestKey) {
            bestKey = key;
            best = f;
        }
    }
    return best;
}

}
