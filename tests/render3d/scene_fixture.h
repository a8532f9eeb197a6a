#pragma once

// A scene opened as a program opens one: tables sized, camera 1 on its orbit at
// (0, 0, -400) looking along +z, light 1 at the camera.

#include "render3d/cameras_lights.h"
#include "render3d/pipeline.h"
#include "render3d/scene.h"

#include <numbers>

namespace render3d::test {

inline Scene openScene(Scene3DLimits limits = {})
{
    Scene scene;
    scene.size(limits);
    ResetSceneRanges(scene);
    NewSceneCamera(scene, std::numbers::pi / 180);
    scene.SceneCameras[1].orthoScale = 1;
    scene.SceneCameras[1].renderMode = 2;
    NewSceneLight(scene);
    PlaceSceneCamera(scene, 1, {}, 400, 0, 0);
    scene.SceneLights[1].position = scene.SceneCameras[1].position;
    return scene;
}

// Vertex number k of object n counted from its first vertex.
inline Vec3 vertexOf(const Scene& scene, int n, int k) { return scene.MeshVertices[scene.object(n).vertices.first + k]; }

// The corners of face number k of object n, counted from the object's first vertex.
inline std::array<int, 3> cornersOf(const Scene& scene, int n, int k)
{
    const MeshFace& face = scene.MeshFaces[scene.object(n).faces.first + k];
    const int first = scene.object(n).vertices.first;
    return { face.corner1 - first, face.corner2 - first, face.corner3 - first };
}

}
