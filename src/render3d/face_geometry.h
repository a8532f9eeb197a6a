#pragma once

// Per-face helpers over the last render: centre and normal in world space, and
// the hit test of a picture point against the projected faces.

#include "render3d/scene.h"

namespace render3d {

inline Vec3 TriangleCentroid(Vec3 a, Vec3 b, Vec3 c)
{
    return { (a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3 };
}

// (b - a) x (c - a), not normalised.
inline Vec3 TriangleNormal(Vec3 a, Vec3 b, Vec3 c) { return CrossVec3(SubtractVec3(b, a), SubtractVec3(c, a)); }

Vec3 FaceCentroid(const Scene& scene, int f);
// (W2 - W1) x (W3 - W1) on the world corners, not normalised.
Vec3 FaceNormal(const Scene& scene, int f);
// True when the z of (b - a) x (c - a) is negative.
bool PointOnRightOfEdge(ScreenPoint a, ScreenPoint b, ScreenPoint c);
// Strictly inside the projected triangle whose corners run clockwise on the picture.
bool IsPointInMeshFace(const Scene& scene, ScreenPoint p, int f);
// The drawn face under p with the smallest depth sum, 0 when none.
int PickMeshFaceAtPoint(const Scene& scene, ScreenPoint p);

}
