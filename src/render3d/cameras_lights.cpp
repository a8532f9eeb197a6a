/*
 * Keeps the cameras and lights as gapless runs of records, each run described by an IndexRange in
 * the scene. New records go directly behind the run and deletions close the gap, so a record's
 * index can change whenever a lower one is deleted. ResetSceneRanges has to set the starts to 1
 * before slots are handed out, since 0 is the answer for no free slot.
 */
#include "render3d/cameras_lights.h"

#include <cmath>

namespace render3d {

namespace {

// Later records move down one and the last slot is blanked. Deleting 2 from slots 1 to 3 copies 3
// into 2, clears 3 and leaves count 2. The slot n must lie in the range, as the count drops
// whatever n is.
template <class Record>
void deleteFromRange(std::vector<Record>& table, IndexRange& range, int n)
{
    const int last = RangeLast(range);
    for (int i = n; i <= last; ++i)
        table[i] = i < last ? table[i + 1] : Record {};
    --range.count;
}

template <class Record>
void deleteAllExcept(std::vector<Record>& table, IndexRange& range, int keep)
{
    // Going from the top down keeps the indices still to be visited valid. With slots 1 to 3 and
    // keep = 2, slot 3 goes, then slot 1, and the kept record ends in slot 1.
    for (int i = RangeLast(range); i >= range.first; --i)
        if (i != keep)
            deleteFromRange(table, range, i);
}

int nextSlot(IndexRange range, std::size_t tableSize)
{
    const int slot = RangeLast(range) + 1;
    return slot >= 1 && static_cast<std::size_t>(slot) < tableSize ? slot : 0;
}

}

void ResetSceneRanges(Scene& scene)
{
    scene.SceneObjectRange.first = 1;
    scene.SceneCameraRange.first = 1;
    scene.SceneLightRange.first = 1;
}

int NextSceneCameraSlot(const Scene& scene) { return nextSlot(scene.SceneCameraRange, scene.SceneCameras.size()); }
int NextSceneLightSlot(const Scene& scene) { return nextSlot(scene.SceneLightRange, scene.SceneLights.size()); }

void SetCameraFieldOfView(SceneCamera& camera, float fov)
{
    // The tangent of half the angle is stored, so fov must be in radians: pi/2 gives 1.
    camera.fovTan = static_cast<float>(std::tan(fov / 2.0));
}

int NewSceneCamera(Scene& scene, double angleToRadians)
{
    const int s = NextSceneCameraSlot(scene);
    if (s == 0)
        return 0;
    SceneCamera& camera = scene.SceneCameras[s];
    SetCameraFieldOfView(camera, static_cast<float>(60 * angleToRadians));
    camera.near = 1;
    camera.far = 1600;
    camera.fadeNear = 1;
    camera.fadeFar = 1600;
    camera.changed = True;
    // The count grows only once the record is filled; until then the slot is not part of the
    // range.
    ++scene.SceneCameraRange.count;
    return s;
}

int NewSceneLight(Scene& scene)
{
    const int s = NextSceneLightSlot(scene);
    if (s == 0)
        return 0;
    SceneLight& light = scene.SceneLights[s];
    light.colour = MeshColourFromLong(16777215);
    light.fadeNear = 1;
    light.fadeFar = 1600;
    light.on = True;
    ++scene.SceneLightRange.count;
    return s;
}

void DeleteSceneCamera(Scene& scene, int n) { deleteFromRange(scene.SceneCameras, scene.SceneCameraRange, n); }
void DeleteSceneLight(Scene& scene, int n) { deleteFromRange(scene.SceneLights, scene.SceneLightRange, n); }
void DeleteSceneCamerasExcept(Scene& scene, int keep) { deleteAllExcept(scene.SceneCameras, scene.SceneCameraRange, keep); }
void DeleteSceneLightsExcept(Scene& scene, int keep) { deleteAllExcept(scene.SceneLights, scene.SceneLightRange, keep); }

}
