#pragma once

// The camera and light tables: slot 1 of each is the only usable one.

#include "render3d/scene.h"

namespace render3d {

void ResetSceneRanges(Scene& scene);
int NextSceneCameraSlot(const Scene& scene);
int NextSceneLightSlot(const Scene& scene);
// A camera with a field of view of 60 in the script's angle unit (60 x angleToRadians).
int NewSceneCamera(Scene& scene, double angleToRadians);
void SetCameraFieldOfView(SceneCamera& camera, float fov);
int NewSceneLight(Scene& scene);
void DeleteSceneCamera(Scene& scene, int n);
void DeleteSceneLight(Scene& scene, int n);
void DeleteSceneCamerasExcept(Scene& scene, int keep);
void DeleteSceneLightsExcept(Scene& scene, int keep);

}
