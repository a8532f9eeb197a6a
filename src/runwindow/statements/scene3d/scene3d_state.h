#pragma once

// The one polygon scene of a run and what SCENE3D keeps beside it: the picture frame
// it paints into (255 while no scene is open), the edge colour, the camera's orbit and
// the capacities for the next scene. The orbit and edge colour outlast a run; the
// capacities and the open scene do not.

#include "render3d/scene.h"

#include <cstdint>

namespace runwindow {

class StatementHost;
constexpr std::int16_t noScenePicture = 255;

struct Scene3DState {
    render3d::Scene scene;
    render3d::Scene3DLimits limits;
    std::int16_t Scene3DPicture = noScenePicture;
    std::int32_t SceneWireColour = 0;
    double SceneOrbitAzimuth = 0;
    double SceneOrbitElevation = 0;
    double SceneOrbitDistance = 0;

    bool open() const { return Scene3DPicture != noScenePicture; }
    // Removes every object, camera and light and releases the tables; the picture keeps its image.
    void close();
    // The run-time initialisation: no scene, the default capacities.
    void resetForRun();
    // An object number of a program truncated and clamped to low..65535; 0 when it names
    // no object of the open scene.
    int objectNumber(double value, int low = 1) const;
};

Scene3DState& scene3DState();

// Renders the open scene through camera 1 into its picture frame (which is not cleared here).
void renderScene3D(StatementHost& host);

}
