#pragma once

// A picture the tracer reads: its size in pixels and the colour of a point,
// red in the low byte, -1 outside. Textures and bump maps are read through it
// while rows render on several threads, so reading must not change it.

#include <cstdint>

namespace raytracer {

class PixelSource {
public:
    virtual ~PixelSource() = default;
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // The pixel holding (x, y), coordinates from 0 at the top-left corner.
    virtual std::int32_t point(double x, double y) const = 0;
};

}
