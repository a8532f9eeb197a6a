#pragma once

// The colour of one point of a face seen through a camera: every light that is on,
// summed and clamped, blended with the face colour by its shade and faded with distance.

#include "render3d/scene.h"

namespace render3d {

MeshColour LightScenePoint(const Scene& scene, Vec3 p, Vec3 n, int face, int camera);

}
