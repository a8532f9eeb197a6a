#pragma once

// The area a surface flood fill covers: the pixels 4-connected to a start pixel that have the
// seed colour (blue, green and red compared; the fourth byte is ignored).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

struct FloodArea {
    int width = 0;
    int height = 0;
    // width x height, 1 for a pixel of the area.
    std::vector<std::uint8_t> inside;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
    bool contains(int x, int y) const { return inside[static_cast<std::size_t>(y) * width + x] != 0; }
};

// Rows of width pixels, stride pixels apart. An empty area when (x, y) lies outside or its pixel
// is not the seed colour.
FloodArea floodArea(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, int x, int y,
    std::uint32_t seed);

}
