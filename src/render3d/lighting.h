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
        Vec3 position;
        MeshColour colour;
        float fadeNear, fadeFar;
        float spotInnerCos, spotOuterCos;
        // The spot's axis as a unit vector; zero when the axis is.
        Vec3 spotAxis;
    };

    MeshColour general(Vec3 p, Vec3 n, const MeshFace& face) const;

    const Scene& scene;
    // One light on, it and the fade colour in 0..255, and none of specular, distance fade,
    // face colour diffuse and spot: `at` takes a short form for faces of colours in 0..255
    // and shades in 0..1, which gives what the general form does.
    bool plain = false;
    Vec3 cameraPosition;
    float fadeNear, fadeFar;
    MeshColour fadeColour;
    bool specular, distanceFade, faceColourDiffuse;
    std::vector<Light> lights;
};

MeshColour LightScenePoint(const Scene& scene, Vec3 p, Vec3 n, int face, int camera);

}
