#pragma once

// The drawing stage: the picture's settings for the camera's render mode, the colours
// the mode needs, the listed faces far to near, then the point, label, line and curve
// objects on top. Modes: 0 wire frame, 1 flat colours, 2 lit faces, 3 lit faces merged,
// 4 inverted wire frame, 5 smooth.

#include "render3d/face_painter.h"
#include "render3d/scene.h"

namespace render3d {

// Draws the faces the last CullAndSortFaces listed, lit from the normals and centres it kept.
void DrawSceneFaces(Scene& scene, FacePainter& picture, int camera, std::int32_t wireColour = 0);
// A corner of the gradient fill: component c of 0..255 becomes c x 256, any other 0.
GradientVertex GradientCorner(Vec3 screen, MeshColour colour);

}
