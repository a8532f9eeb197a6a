#pragma once

// A quarter of an axis-parallel ellipse as 13 points (12 segments), in fixed point with four
// decimals, as the quarter-ellipse figure draws it. Quadrant q runs from (q - 1) x 90 to
// q x 90 degrees, from the positive x axis toward the positive y axis.

#include <array>
#include <cstdint>
#include <numbers>

namespace gfx {

// A count of ten-thousandths.
using Fixed4 = std::int64_t;

// The nearest ten-thousandth of v, halves to even.
Fixed4 toFixed4(double v);
constexpr double fromFixed4(Fixed4 v) { return static_cast<double>(v) / 10000.0; }

struct QuarterPoints {
    std::array<Fixed4, 13> x {};
    std::array<Fixed4, 13> y {};
};

// radiansPerDegree: the factor the angles are turned into radians by, before their rounding.
QuarterPoints quarterEllipsePoints(Fixed4 cx, Fixed4 cy, Fixed4 rx, Fixed4 ry, int quadrant,
    double radiansPerDegree = std::numbers::pi / 180.0);

struct QuarterFigure {
    Fixed4 cx = 0;
    Fixed4 cy = 0;
    Fixed4 rx = 0;
    Fixed4 ry = 0;
    int quadrant = 1;
};

// The quarter between two points: mode 0 centres it on the corner level with the upper point,
// mode 1 on the corner level with the lower one.
QuarterFigure quarterBetween(Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2, int mode);

}
