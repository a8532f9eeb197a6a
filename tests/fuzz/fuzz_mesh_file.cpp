// The mesh object file reader on any bytes, into a small scene: an accepted file gives one
// more object whose faces use only its own vertices, and a small object writes back to
// bytes that load again; a refused file leaves the scene as it was.

#include "render3d/cameras_lights.h"
#include "render3d/mesh_file.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    render3d::Scene scene;
    scene.size({ 200, 200, 10 });
    render3d::ResetSceneRanges(scene);
    const int n = render3d::LoadMeshObjectBytes(scene, bytes);
    if (n == 0) {
        if (scene.SceneObjectRange.count != 0)
            std::abort();
        return 0;
    }
    const render3d::MeshObject& o = scene.object(n);
    for (int f = o.faces.first; f <= render3d::RangeLast(o.faces); ++f) {
        const render3d::MeshFace& face = scene.MeshFaces[f];
        for (int c : { face.corner1, face.corner2, face.corner3 })
            if (c < o.vertices.first || c > render3d::RangeLast(o.vertices))
                std::abort();
    }
    // Room for a second copy and its relocation is there while the object is small.
    const bool small = o.vertices.count <= 60 && o.faces.count <= 60;
    if (render3d::LoadMeshObjectBytes(scene, render3d::MeshObjectFileBytes(scene, n)) == 0 && small)
        std::abort();
    return 0;
}
