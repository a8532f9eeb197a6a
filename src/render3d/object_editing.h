#pragma once

// Changes to one object inside its own blocks: removing vertices and faces,
// cleaning, transforming, centring, bounds and colour. Nothing here allocates.

#include "render3d/scene.h"

namespace render3d {

// Two vertices strictly closer than this are the same vertex.
constexpr float MergeDistance = 0.0001f;

bool FaceUsesVertex(const Scene& scene, int v, int f);
void DeleteMeshFace(Scene& scene, int f);
// Removes vertex v; faces using it take r (numbered before the removal) or, with r 0, go.
void DeleteMeshVertex(Scene& scene, int v, int r);
// Merges duplicate vertices, drops unused vertices, then broken and degenerate faces.
void CleanMeshObject(Scene& scene, int n);
void TransformMeshObject(Scene& scene, int n, const Matrix4& m);
void MoveMeshObjectTo(Scene& scene, int n, Vec3 p);
Vec3 MeshObjectBoundsMax(const Scene& scene, int n);
Vec3 MeshObjectBoundsMin(const Scene& scene, int n);
Vec3 MeshObjectCentre(const Scene& scene, int n);
void CentreMeshObject(Scene& scene, int n);
void SetMeshObjectColour(Scene& scene, int n, MeshColour c, float shade);

}
