/*
 * Turns a colour function into a stored picture that answers colour queries at fractional
 * positions, so a test can state its pixels as a formula.
 */
#pragma once

// Small pictures for the tracer's tests, a colour per pixel (red in the low byte).

#include "render3d/raytracer/pixel_source.h"

#include <cmath>
#include <functional>
#include <vector>

namespace raytracer::test {

class TestPicture : public PixelSource {
public:
    TestPicture(int width, int height, const std::function<std::int32_t(int x, int y)>& colour)
        : m_width(width)
        , m_height(height)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                m_pixels.push_back(colour(x, y));
    }
    double scaleWidth() const override { return m_width; }
    double scaleHeight() const override { return m_height; }
    std::int32_t point(double x, double y) const override
    {
        const double px = std::floor(x), py = std::floor(y);
        // Bounds are checked after flooring, so -0.5 is outside and not pixel 0. The -1 returned
        // there differs from each grey of level 0 to 255.
        if (px < 0 || py < 0 || px >= m_width || py >= m_height)
            return -1;
        // Row by row, as the constructor filled it: at width 4, (2.7, 1.2) reads index 6.
        return m_pixels[static_cast<std::size_t>(py * m_width + px)];
    }

private:
    int m_width, m_height;
    std::vector<std::int32_t> m_pixels;
};

inline std::int32_t grey(int level)
{
    // Holds for levels 0 to 255; a larger one spills into the next byte. 16 gives 0x101010.
    return level | level << 8 | level << 16;
}

}
