/*
 * Sizes the scene's tables from the limits and keeps the vertex and face block indexes in step
 * with the object table. The vertex tables share one size and the face tables another, so an index
 * that fits one table of a side fits the others. The object count sizes both block indexes, so
 * MeshObjects is sized before them.
 */
#include "render3d/scene.h"

#include <algorithm>
#include <utility>

namespace render3d {

namespace {

// The highest index plus one, as index 0 is kept free: a limit of 100 gives 101 entries, a
// negative one gives a single entry.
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
    VertexBlocks.reset(static_cast<int>(MeshObjects.size()), static_cast<int>(vertices));
    FaceBlocks.reset(static_cast<int>(MeshObjects.size()), static_cast<int>(faces));
    SceneCameras.assign(2, {});
    SceneLights.assign(2, {});
}

void Scene::setObjectBlocks(int n, IndexRange vertices, IndexRange faces)
{
    MeshObject& o = object(n);
    o.vertices = vertices;
    o.faces = faces;
    VertexBlocks.set(n, { vertices.first, vertices.count });
    FaceBlocks.set(n, { faces.first, faces.count });
}

void Scene::eraseObject(int n)
{
    // SceneObjectRange is read here but not changed: lowering its count is left to the caller.
    const int last = lastObject();
    std::move(MeshObjects.begin() + n + 1, MeshObjects.begin() + last + 1, MeshObjects.begin() + n);
    object(last) = {};
    VertexBlocks.erase(n);
    FaceBlocks.erase(n);
}

void Scene::release()
{
    *this = Scene {};
}

}
