#pragma once

// The render: object matrices, camera space, projection, culling and depth sort,
// then the faces painted far to near. The work tables keep the last render's data,
// which face picking reads.

#include "render3d/scene.h"

namespace render3d {

class FacePainter;

// wireColour: the edge colour of the wire-frame and flat modes.
void RenderScene3D(Scene& scene, FacePainter& picture, int camera, std::int32_t wireColour);

void UpdateObjectMatrices(Scene& scene);
void TransformToCameraSpace(Scene& scene, int camera);
Matrix4 ProjectionMatrix4(float k, float n, float f, float sx, float sy, float cx, float cy, bool orthographic, float o);
void ProjectVertices(Scene& scene, int width, int height, int camera);
// Returns the number of faces listed in FaceDrawOrder.
int CullAndSortFaces(Scene& scene, int camera);

// Puts the camera on an orbit round the target; angles in radians.
void PlaceSceneCamera(Scene& scene, int camera, Vec3 target, float distance, float azimuth, float elevation);
// Deletes every object, camera and light but the ones kept (0 keeps none).
void ClearScene3D(Scene& scene, int keepObject, int keepCamera, int keepLight);

}
