#pragma once

// The bump-map sampler: tilts a surface normal by the grey-level slope of a
// picture around a point, weighing the differences at distance 1..n.

#include "render3d/raytracer/maths.h"

#include <vector>

namespace raytracer {

class PixelSource;

class BumpWeights {
public:
    // Weight k = base^k * factor for k = 1..n; n <= 0 leaves none.
    void build(double factor, int n, double base);
    const std::vector<double>& weights() const { return m_weights; }

private:
    std::vector<double> m_weights;
};

// u and v: the point as fractions of the picture's width and height; along u the picture's
// x grows, along v its y falls. Without a picture n is left as it is; otherwise it is tilted
// and made unit again.
void applyBumpMap(const PixelSource* picture, double u, double v, Vec3 alongU, Vec3 alongV, Vec3& n,
    const BumpWeights& weights);

}
