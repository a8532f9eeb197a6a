#pragma once

// A triangle filled with the colours of its corners blended by barycentric weight,
// over 32-bit pixels 0xAARRGGBB (the top byte is kept). Either winding fills;
// a pixel is filled when its centre lies inside or on a top or left edge.

#include "render3d/face_painter.h"

#include <array>
#include <cstdint>

namespace render3d {

struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // pixels from one row to the next
};

void FillGradientTriangle(PixelRows target, const std::array<GradientVertex, 3>& corners);

}
