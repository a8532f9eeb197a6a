#pragma once

// Face colouring and subdivision of one object. Subdivisions move the object last in
// the table, append in a fixed order and return its new index; 0 when it could not be
// moved (object unchanged) or the tables filled up (object deleted).

#include "render3d/scene.h"

namespace render3d {

// Axis 1 = X, 2 = Y, 3 = Z; any other gives every face colour a.
void ApplyMeshColourGradient(Scene& scene, int n, int axis, MeshColour a, MeshColour b, float shade);
void BlendMeshObjectColour(Scene& scene, int n, MeshColour c, float shade, float ratio);
void RandomizeMeshColours(Scene& scene, int n);
int SubdivideMeshAtMidpoints(Scene& scene, int n, int passes);
int SubdivideMeshAtCentroids(Scene& scene, int n, int passes);

}
