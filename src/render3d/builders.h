#pragma once

// The standard shapes. Each adds one object last in the table and returns its index,
// 0 with nothing left behind when the tables have no room. Vertices and faces come in
// a fixed order that programs rely on to number faces. Angles are radians.

#include "render3d/scene.h"

namespace render3d {

int BuildMeshBox(Scene& scene, Vec3 size);
// bothSides: each cell also gets its two faces reversed.
int BuildMeshGrid(Scene& scene, float width, float depth, int cellsAcross, int cellsDeep, bool bothSides);
int BuildMeshSphere(Scene& scene, float radius, int slices, int stacks);
int BuildMeshHemisphere(Scene& scene, float radius, int slices, int stacks);
int BuildMeshCylinder(Scene& scene, float radius, float height, int segments);
int BuildMeshCone(Scene& scene, float radius, float height, int segments);
int BuildMeshCylinderSector(Scene& scene, float radius, float height, float startAngle, float endAngle, int segments);
int BuildMeshTetrahedron(Scene& scene, float size);
int BuildMeshGeodesicSphere(Scene& scene, float radius, int level);
int BuildMeshTorus(Scene& scene, float ringRadius, float tubeRadius, int ringSegments, int tubeSegments);
int BuildMeshPoint(Scene& scene, Vec3 position);
int BuildMeshLine(Scene& scene, Vec3 start, Vec3 end);
int BuildMeshNamedPoint(Scene& scene, base::TextView name, Vec3 position);

}
