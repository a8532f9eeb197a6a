// Adds point objects (one vertex each) to a scene whose object limit is raised,
// up to the most a scene holds, and prints the time per object at each size:
// with blocks back to back, and with a gap left by every tenth object, which
// later small objects fill. Only the additions are timed; each size runs at
// least three times and some 100,000 additions in all, and the fastest run is shown.

#include "render3d/cameras_lights.h"
#include "render3d/object_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The time per object of one run; 0 when an object does not fit.
double microsecondsPerObject(int count, bool withGaps)
{
    render3d::Scene scene;
    scene.size({ render3d::HighestIndex, render3d::HighestIndex, count });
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
        for (const int count : { 1000, 4000, 16000, render3d::HighestIndex }) {
            double fastest = microsecondsPerObject(count, withGaps);
            for (int run = 1; run < std::max(3, 100000 / count); ++run)
                fastest = std::min(fastest, microsecondsPerObject(count, withGaps));
            std::printf("%6d point objects%s: %7.3f us per object\n", count, withGaps ? ", with gaps" : "          ", fastest);
        }
}
