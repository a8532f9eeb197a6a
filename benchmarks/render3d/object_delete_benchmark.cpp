// Fills scenes whose object limit is the count with point objects (one vertex
// each), 2,000, 8,000 and 32,000 of them, deletes them all as OBJET3D O 0 does,
// and prints the time per deleted point at each size and its ratio to the
// smallest size's: deletion should cost the same per point at any size. Only
// the deletions are timed; the median of several rounds is shown.

#include "median.h"
#include "per_item_time.h"

#include "render3d/cameras_lights.h"
#include "render3d/object_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The time per deleted point of one round; negative when a point does not fit.
double microsecondsPerDeletedPoint(int count)
{
    render3d::Scene scene;
    scene.size({ render3d::HighestIndex, render3d::HighestIndex, count });
    render3d::ResetSceneRanges(scene);
    for (int i = 0; i < count; ++i)
        if (render3d::NewMeshObject(scene, 1, 0) == 0)
            return -1;
    const auto start = benchmarks::Clock::now();
    render3d::DeleteMeshObjectsExcept(scene, 0);
    const double time = benchmarks::microsecondsPerItem(start, count);
    return scene.SceneObjectRange.count == 0 ? time : -1;
}

}

int main()
{
    double smallest = 0;
    for (const int count : { 2000, 8000, 32000 }) {
        std::vector<double> rounds;
        for (int round = 0; round < std::max(15, 256000 / count); ++round)
            rounds.push_back(microsecondsPerDeletedPoint(count));
        if (*std::min_element(rounds.begin(), rounds.end()) < 0) {
            std::fprintf(stderr, "%d points do not fit a scene\n", count);
            return 1;
        }
        const double time = benchmarks::median(rounds);
        if (smallest == 0)
            smallest = time;
        std::printf("%6d points deleted: %8.3f us per point, %5.2f x the time per point of %d\n", count, time,
            time / smallest, 2000);
    }
    return 0;
}
