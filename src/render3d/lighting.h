#pragma once

// The colour of one point of a face seen through a camera: every light that is on,
// summed and clamped, blended with the face colour by its shade and faded with distance.

#include "render3d/scene.h"

#include <vector>

namespace render3d {

// The lights that are on and the camera's settings, read once for the many points of a render.
class SceneLighting {
public:
    SceneLighting(const Scene& scene, int camera);
    MeshColour at(Vec3 p, Vec3 n, int face) const;

private:
    struct Light {
        const SceneLight* light;
        // The spot's axis as a unit vector; zero when the axis is.
        Vec3 spotAxis;
    };

    const Scene& scene;
    const SceneCamera& camera;
    std::vector<Light> lights;
};

MeshColour LightScenePoint(const Scene& scene, Vec3 p, Vec3 n, int face, int camera);

}
