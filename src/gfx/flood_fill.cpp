/*
 * Fills outwards from a start pixel with an explicit stack of seeds instead of recursion. Each
 * seed popped grows into a full horizontal run, which is marked in the mask, widens the bounding
 * box and seeds the rows above and below. The mask is also the visited set, so a marked pixel
 * stops matching and the loop ends.
 */
#include "gfx/flood_fill.h"

#include <algorithm>
#include <utility>

namespace gfx {

FloodArea floodArea(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, int x, int y,
    std::uint32_t seed)
{
    FloodArea area;
    area.width = width;
    area.height = height;
    area.inside.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    // The box starts inside out, with right and bottom at -1, so the first run sets each edge.
    area.left = width;
    area.top = height;
    constexpr std::uint32_t colourBits = 0xFFFFFF;
    auto matches = [&](int px, int py) {
        return (pixels[py * stride + px] & colourBits) == (seed & colourBits)
            && !area.inside[static_cast<std::size_t>(py) * width + px];
    };
    if (x < 0 || y < 0 || x >= width || y >= height || !matches(x, y))
        return area;
    // Scan-line fill: each run of a row is marked whole, then the rows above and below are seeded.
    std::vector<std::pair<int, int>> pending { { x, y } };
    while (!pending.empty()) {
        const auto [sx, sy] = pending.back();
        pending.pop_back();
        // Another run may have covered this seed since it was pushed.
        if (!matches(sx, sy))
            continue;
        int from = sx;
        while (from > 0 && matches(from - 1, sy))
            --from;
        int to = sx;
        while (to + 1 < width && matches(to + 1, sy))
            ++to;
        std::fill_n(area.inside.begin() + static_cast<std::ptrdiff_t>(sy) * width + from, to - from + 1, 1);
        area.left = std::min(area.left, from);
        area.right = std::max(area.right, to);
        area.top = std::min(area.top, sy);
        area.bottom = std::max(area.bottom, sy);
        for (const int ny : { sy - 1, sy + 1 }) {
            if (ny < 0 || ny >= height)
                continue;
            // One seed per matching stretch: matches of 1 1 0 1 push the first and fourth columns.
            bool inRun = false;
            for (int nx = from; nx <= to; ++nx) {
                const bool m = matches(nx, ny);
                if (m && !inRun)
                    pending.emplace_back(nx, ny);
                inRun = m;
            }
        }
    }
    return area;
}

}
