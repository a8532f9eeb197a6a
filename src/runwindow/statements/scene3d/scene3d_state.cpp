/*
 * Holds the single scene that the 3D statements share, and empties, resets and draws it.
 * Scene3DPicture doubles as the open flag, so closing must set it back to 255.
 */
#include "runwindow/statements/scene3d/scene3d_state.h"

#include "base/number_text.h"
#include "render3d/pipeline.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/scene3d/scene_painter.h"

#include "forms/picture_box.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

void Scene3DState::close()
{
    render3d::ClearScene3D(scene, 0, 0, 0);
    scene.release();
    Scene3DPicture = noScenePicture;
}

void Scene3DState::resetForRun()
{
    if (open())
        close();
    limits = {};
}

int Scene3DState::objectNumber(double value, int low) const
{
    if (!open() || std::isnan(value))
        return 0;
    // Clamping comes before the lookup: with three objects and low 1, -5 gives 1, 2.9 gives 2 and
    // 7 gives 0.
    const int number = kiv::wholeInRange(value, low, 65535);
    return number <= scene.lastObject() ? number : 0;
}

Scene3DState& scene3DState()
{
    static Scene3DState state;
    return state;
}

void renderScene3D(StatementHost& host)
{
    Scene3DState& state = scene3DState();
    forms::PictureBox* frame = pictureFrame(host, state.Scene3DPicture);
    if (!frame)
        return;
    ScenePainter painter(frame->surface());
    render3d::RenderScene3D(state.scene, painter, 1, state.SceneWireColour);
}

}
