// Adds point objects (one vertex each) to a scene whose object limit is raised,
// and prints the time per object at each size: with blocks back to back, and with
// a gap left by every tenth object, which later small objects fill.

#include "render3d/cameras_lights.h"
#include "render3d/object_table.h"

#include <chrono>
#include <cstdio>

namespace {

double microsecondsPerObject(int count, bool withGaps)
{
    render3d::Scene scene;
    scene.size({ 32767, 32767, count + 1 });
    render3d::ResetSceneRanges(scene);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        const bool gap = withGaps && i % 10 == 0;
        const int n = render3d::NewMeshObject(scene, gap ? 2 : 1, 0);
        if (n == 0) {
            std::fprintf(stderr, "object %d does not fit\n", i);
            return 0;
        }
        if (gap)
            scene.setObjectBlocks(n, { scene.object(n).vertices.first, 1 }, scene.object(n).faces); // one entry free behind it
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

}

int main()
{
    for (const bool withGaps : { false, true })
        for (const int count : { 1000, 4000, 16000, 30000 })
            std::printf("%6d point objects%s: %7.3f us per object\n", count, withGaps ? ", with gaps" : "          ",
                microsecondsPerObject(count, withGaps));
}
