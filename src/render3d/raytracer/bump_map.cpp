/*
 * Tilts a surface normal as if the bright parts of a picture stood out. BumpWeights holds the
 * factors by distance, and applyBumpMap uses them to sum grey differences on both sides of the
 * point, along x and then y.
 */
#include "render3d/raytracer/bump_map.h"

#include "render3d/raytracer/pixel_source.h"

#include <cstdint>

namespace raytracer {

void BumpWeights::build(double factor, int n, double base)
{
    m_weights.clear();
    // Factor 8, base 0.5 and n 3 give 4, 2 and 1.
    for (int k = 1; k <= n; ++k)
        m_weights.push_back(std::pow(base, k) * factor);
}

static int toInt16Rounded(double v)
{
    const double r = std::nearbyint(v);
    return r < -32768 ? -32768 : r > 32767 ? 32767 : static_cast<int>(r);
}

void applyBumpMap(const PixelSource* picture, double u, double v, Vec3 alongU, Vec3 alongV, Vec3& n,
    const BumpWeights& weights)
{
    if (!picture)
        return;
    const int count = static_cast<int>(weights.weights().size());
    const int w = toInt16Rounded(picture->scaleWidth());
    const int h = toInt16Rounded(picture->scaleHeight());
    const double cx = std::floor(w * u), cy = std::floor(h * v);
    auto sample = [&](double x, double y) {
        // Picture points count from 1; outside them a middle grey stands in.
        if (x < 1 || x > w || y < 1 || y > h)
            return 128.0;
        return greyLevel(picture->point(x, y));
    };
    double slope[2] = { 0, 0 };
    for (int axis = 0; axis < 2; ++axis) {
        for (int k = 1; k <= count; ++k) {
            const double plus = axis == 0 ? sample(cx + k, cy) : sample(cx, cy + k);
            const double minus = axis == 0 ? sample(cx - k, cy) : sample(cx, cy - k);
            // Grey 100 before the point and 60 behind it, at weight 0.01, add 0.4.
            slope[axis] += (minus - plus) * weights.weights()[static_cast<std::size_t>(k - 1)];
        }
    }
    n = n + slope[0] * alongU - slope[1] * alongV;
    normalizeVector(n);
}

}
