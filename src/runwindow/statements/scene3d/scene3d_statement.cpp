/*
 * Runs one SCENE3D statement: the option letter picks the action, operands are read through the
 * StatementIo, and the outcome lands in the shared scene state, in the picture or back in the
 * program through storeNumber. Opening creates camera 1 and light 1, which the orbit, render mode
 * and switch options index directly, so those check first that a scene is open. Orbit changes move
 * the camera without drawing; the picture follows at the next redraw.
 */
#include "runwindow/statements/scene3d/scene3d_statement.h"

#include "base/number_text.h"
#include "render3d/cameras_lights.h"
#include "render3d/pipeline.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/scene3d/scene3d_state.h"
#include "runwindow/statements/statement_io.h"

#include "forms/picture_box.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace runwindow {

namespace {

constexpr double twoPi = 2 * 3.14159265358979323846;

// NaN is caught first because std::clamp would hand it back unchanged, and it would then spread
// into the camera position.
double clampedNumber(double value, double low, double high) { return std::isnan(value) ? 0 : std::clamp(value, low, high); }

// Above pi loses a turn once, below -pi gains one; the result is single precision.
double wrappedOnce(double angle)
{
    // For example 270 degrees is 4.712, above pi, and becomes 4.712 - 6.283 = -1.571, the same
    // direction.
    const float single = static_cast<float>(angle);
    if (single > 3.1415927f)
        return static_cast<float>(single - twoPi);
    if (single < -3.1415927f)
        return static_cast<float>(single + twoPi);
    return single;
}

// Camera 1 on the orbit kept in the state, and light 1 at the camera.
void placeCameraOnOrbit(Scene3DState& state)
{
    // Needs camera 1 and light 1 to exist already. The light is copied from the camera after the
    // move, so what faces the viewer stays lit.
    render3d::PlaceSceneCamera(state.scene, 1, {}, static_cast<float>(state.SceneOrbitDistance),
        static_cast<float>(state.SceneOrbitAzimuth), static_cast<float>(state.SceneOrbitElevation));
    state.scene.SceneLights[1].position = state.scene.SceneCameras[1].position;
}

std::int16_t& cameraSwitch(render3d::SceneCamera& camera, int which)
{
    switch (which) {
    case 0:
        return camera.drawBackFaces;
    case 1:
        return camera.useSpecular;
    case 2:
        return camera.useDistanceFade;
    default:
        return camera.useFaceColourDiffuse;
    }
}

void clearFrame(StatementHost& host, int n)
{
    if (forms::PictureBox* frame = pictureFrame(host, n))
        frame->cls();
}

void openScene(StatementIo& io, StatementHost& host, Scene3DState& state, int n)
{
    // An open scene has to be closed before the new one is set up, since closing releases the
    // tables and sets the picture number back to 255.
    if (state.open())
        state.close();
    render3d::Scene& scene = state.scene;
    scene.size(state.limits);
    // Set before the render at the end, which finds its frame through this number.
    state.Scene3DPicture = static_cast<std::int16_t>(n);
    state.SceneWireColour = 0;
    render3d::ResetSceneRanges(scene);
    render3d::NewSceneCamera(scene, io.angleToRadians());
    render3d::SceneCamera& camera = scene.SceneCameras[1];
    camera.orthoScale = 1.0f;
    camera.renderMode = 2;
    camera.name = base::Text("CAMERA");
    render3d::NewSceneLight(scene);
    scene.SceneLights[1].name = base::Text("SPOT");
    // The orbit outlasts a closed scene, so each new scene starts again from angles 0 and distance
    // 400.
    state.SceneOrbitAzimuth = 0;
    state.SceneOrbitElevation = 0;
    state.SceneOrbitDistance = 400;
    placeCameraOnOrbit(state);
    clearFrame(host, n);
    renderScene3D(host);
}

}

void execScene3D(StatementIo& io, StatementHost& host)
{
    Scene3DState& state = scene3DState();
    render3d::Scene& scene = state.scene;
    const char letter = io.option();
    switch (letter) {
    case 'A': {
        const auto n = io.number();
        if (!n)
            return;
        // Held to 0..24, so a stored frame number cannot equal the 255 that marks a closed scene.
        openScene(io, host, state, kiv::wholeInRange(*n, 0, 24));
        return;
    }
    case 'B':
        if (state.open())
            state.close();
        return;
    case 'C':
        if (!state.open())
            return;
        clearFrame(host, state.Scene3DPicture);
        renderScene3D(host);
        // Lets Qt handle pending events, repaints among them, so the new image can appear while
        // the program is still running. Handlers may run inside this call, so nothing after it
        // relies on the scene.
        QCoreApplication::processEvents();
        return;
    case 'D': {
        // The operands are read before the open check, so they are taken from the statement even
        // when there is no scene to move.
        const auto values = io.numbers(3, false);
        if (!values || !state.open())
            return;
        const double factor = io.angleToRadians();
        // Elevation is the first operand here and azimuth the second, the reverse of the order in
        // which option F reports them.
        state.SceneOrbitElevation = wrappedOnce(clampedNumber((*values)[0], -360, 360) * factor);
        state.SceneOrbitAzimuth = wrappedOnce(clampedNumber((*values)[1], -360, 360) * factor);
        state.SceneOrbitDistance = static_cast<float>(clampedNumber((*values)[2], 0, 65535));
        placeCameraOnOrbit(state);
        return;
    }
    case 'E': {
        const auto values = io.numbers(2, false);
        if (!values || !state.open())
            return;
        const int mode = kiv::wholeInRange((*values)[0], 0, 2);
        const double amount = (*values)[1];
        // Modes 0, 1 and 2 add to azimuth, elevation and distance. The distance stops at zero: 300
        // with an amount of -500 gives 0, not -200.
        if (mode == 0)
            state.SceneOrbitAzimuth = wrappedOnce(state.SceneOrbitAzimuth + clampedNumber(amount, -360, 360) * io.angleToRadians());
        else if (mode == 1)
            state.SceneOrbitElevation
                = wrappedOnce(state.SceneOrbitElevation + clampedNumber(amount, -360, 360) * io.angleToRadians());
        else
            state.SceneOrbitDistance = std::max(0.0, state.SceneOrbitDistance + clampedNumber(amount, -65535, 65535));
        placeCameraOnOrbit(state);
        return;
    }
    case 'F':
        if (!state.open()) {
            // Zeros are stored so the targets get defined values without a scene; the && chain
            // stops at the first store that fails.
            io.storeNumber(0) && io.storeNumber(0) && io.storeNumber(0);
            return;
        }
        // Dividing by the factor undoes the conversion made on input, so angles come back in the
        // program's current unit.
        io.storeNumber(state.SceneOrbitAzimuth / io.angleToRadians())
            && io.storeNumber(state.SceneOrbitElevation / io.angleToRadians()) && io.storeNumber(state.SceneOrbitDistance);
        return;
    case 'G': {
        const auto mode = io.number();
        if (mode && state.open())
            scene.SceneCameras[1].renderMode = static_cast<std::int16_t>(kiv::wholeInRange(*mode, 0, 5));
        return;
    }
    case 'H':
        io.storeNumber(state.open() ? scene.SceneCameras[1].renderMode : 0);
        return;
    case 'I': {
        const auto values = io.numbers(2, true);
        if (!values || !state.open())
            return;
        const int which = kiv::wholeInRange((*values)[0], 0, 3);
        const bool on = kiv::wholeInRange((*values)[1], 0, 1) == 1;
        cameraSwitch(scene.SceneCameras[1], which) = on ? render3d::True : render3d::False;
        return;
    }
    case 'J': {
        const auto which = io.number();
        if (!which || !state.open())
            return;
        io.storeNumber(cameraSwitch(scene.SceneCameras[1], kiv::wholeInRange(*which, 0, 3)) == render3d::True ? 1 : 0);
        return;
    }
    case 'K': {
        const auto colour = io.number();
        if (colour && state.open())
            state.SceneWireColour = static_cast<std::int32_t>(kiv::clampedWhole(*colour, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        return;
    }
    case 'L': {
        const auto values = io.numbers(3, true);
        // Refused while a scene is open, because its tables were sized from these limits when it
        // was opened. Values below the minimum are raised: 50 vertices become 100, and 3 objects
        // become 10.
        if (!values || state.open())
            return;
        state.limits.MeshVertexLimit = static_cast<std::int32_t>(kiv::wholeInRange((*values)[0], 100, 65535));
        state.limits.MeshFaceLimit = static_cast<std::int32_t>(kiv::wholeInRange((*values)[1], 100, 65535));
        state.limits.MeshObjectLimit = static_cast<std::int32_t>(kiv::wholeInRange((*values)[2], 10, 65535));
        return;
    }
    case 'M':
        io.storeNumber(state.limits.MeshVertexLimit) && io.storeNumber(state.limits.MeshFaceLimit)
            && io.storeNumber(state.limits.MeshObjectLimit);
        return;
    default:
        return;
    }
}

}
