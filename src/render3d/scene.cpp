#include "render3d/scene.h"

#include <algorithm>

namespace render3d {

namespace {

std::size_t tableSize(std::int32_t bound)
{
    return static_cast<std::size_t>(std::clamp(bound, 0, HighestIndex)) + 1;
}

}

void Scene::size(const Scene3DLimits& limits)
{
    release();
    const std::size_t vertices = tableSize(limits.MeshVertexLimit);
    const std::size_t faces = tableSize(limits.MeshFaceLimit);
    MeshVertices.assign(vertices, {});
    WorldVertices.assign(vertices, {});
    CameraVertices.assign(vertices, {});
    ScreenVertices.assign(vertices, {});
    VertexNormals.assign(vertices, {});
    VertexColours.assign(vertices, {});
    MeshFaces.assign(faces, {});
    FaceSortKeys.assign(faces, 0);
    FaceDrawOrder.assign(faces, 0);
    FaceNormals.assign(faces, {});
    FaceCentroids.assign(faces, {});
    FaceColours.assign(faces, {});
    MeshObjects.assign(tableSize(limits.MeshObjectLimit), {});
    SceneCameras.assign(2, {});
    SceneLights.assign(2, {});
}

void Scene::release()
{
    *this = Scene {};
}

}
