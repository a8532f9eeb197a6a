/*
 * Fills a triangle with colours blended between its corners, testing each pixel centre in the
 * clipped bounding box against the three edges. The same edge values serve as the blending
 * weights.
 */
#include "render3d/gradient_fill.h"

#include <algorithm>
#include <cmath>

namespace render3d {

namespace {

// Twice the signed area of (a, b, p); positive when p is left of a->b with y downwards.
double edgeValue(double ax, double ay, double bx, double by, double px, double py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}

void FillGradientTriangle(PixelRows target, const std::array<GradientVertex, 3>& corners)
{
    std::array<GradientVertex, 3> v = corners;
    double area = edgeValue(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y);
    // A triangle without area has no inside, and its area would be the divisor for the weights.
    if (area == 0 || !target.pixels)
        return;
    if (area < 0) {
        // Swapping two whole corners, colours included, turns the triangle round, so that a point
        // inside has three positive edge values whichever way the caller listed the corners.
        std::swap(v[1], v[2]);
        area = -area;
    }
    const double left = std::min({ v[0].x, v[1].x, v[2].x }), right = std::max({ v[0].x, v[1].x, v[2].x });
    const double top = std::min({ v[0].y, v[1].y, v[2].y }), bottom = std::max({ v[0].y, v[1].y, v[2].y });
    // The box is clipped to the target, with x1 and y1 inclusive. A triangle wholly outside leaves
    // x0 > x1 or y0 > y1, and the loops do not run.
    const int x0 = static_cast<int>(std::max(0.0, std::floor(left)));
    const int x1 = static_cast<int>(std::min(static_cast<double>(target.width) - 1, std::ceil(right)));
    const int y0 = static_cast<int>(std::max(0.0, std::floor(top)));
    const int y1 = static_cast<int>(std::min(static_cast<double>(target.height) - 1, std::ceil(bottom)));

    // A pixel on an edge belongs to the triangle only for a top or left edge, so that
    // triangles sharing an edge fill each pixel once.
    auto owns = [&](int i, double value) {
        if (value > 0)
            return true;
        if (value < 0)
            return false;
        // Value i belongs to the edge opposite corner i, which runs from corner i + 1 to i + 2.
        // Two triangles on either side of an edge run along it in opposite directions, so exactly
        // one of them passes the test for a centre lying on it.
        const GradientVertex& a = v[(i + 1) % 3];
        const GradientVertex& b = v[(i + 2) % 3];
        const bool topEdge = a.y == b.y && b.x < a.x;
        const bool leftEdge = b.y < a.y;
        return topEdge || leftEdge;
    };

    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
        const double py = y + 0.5;
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5;
            // The three values add up to area. For corners (0, 0), (10, 0), (0, 10) and pixel (1,
            // 1), whose centre is (1.5, 1.5), they are 70, 15 and 15 out of 100.
            const double w0 = edgeValue(v[1].x, v[1].y, v[2].x, v[2].y, px, py);
            const double w1 = edgeValue(v[2].x, v[2].y, v[0].x, v[0].y, px, py);
            const double w2 = edgeValue(v[0].x, v[0].y, v[1].x, v[1].y, px, py);
            if (!owns(0, w0) || !owns(1, w1) || !owns(2, w2))
                continue;
            auto channel = [&](std::uint16_t c0, std::uint16_t c1, std::uint16_t c2) {
                // With red 65280 at the first corner and 0 at the others, those weights give
                // 45696, and dropping the low byte leaves 178.
                const double value = (w0 * c0 + w1 * c1 + w2 * c2) / area;
                return static_cast<std::uint32_t>(std::clamp(value, 0.0, 65535.0)) >> 8;
            };
            const std::uint32_t red = channel(v[0].red, v[1].red, v[2].red);
            const std::uint32_t green = channel(v[0].green, v[1].green, v[2].green);
            const std::uint32_t blue = channel(v[0].blue, v[1].blue, v[2].blue);
            // The top byte of the pixel is kept as it was. Red goes into the third byte here,
            // unlike the colours given to FacePainter, which have it in the lowest.
            row[x] = (row[x] & 0xFF000000u) | (red << 16) | (green << 8) | blue;
        }
    }
}

}
