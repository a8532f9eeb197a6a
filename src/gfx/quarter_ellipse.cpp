/*
 * Computes the 13 points of a quarter arc in four-decimal fixed point, and works out which quarter
 * joins two given points. The centre, radii and quadrant from quarterBetween are what
 * quarterEllipsePoints takes as input.
 */
#include "gfx/quarter_ellipse.h"

#include "gfx/rounding.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace gfx {

Fixed4 toFixed4(double v)
{
    return roundHalfEven(v * 10000.0);
}

QuarterPoints quarterEllipsePoints(Fixed4 cx, Fixed4 cy, Fixed4 rx, Fixed4 ry, int quadrant, double radiansPerDegree)
{
    QuarterPoints points;
    double angle = (quadrant - 1) * 90.0;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        // The radians are rounded to four decimals before cos and sin, so 90 degrees is taken as
        // 1.5708 and an end point can lie a few ten-thousandths off its axis.
        const double theta = fromFixed4(toFixed4(angle * radiansPerDegree));
        points.x[i] = toFixed4(fromFixed4(rx) * std::cos(theta)) + cx;
        points.y[i] = toFixed4(fromFixed4(ry) * std::sin(theta)) + cy;
        angle += 7.5;
    }
    return points;
}

QuarterFigure quarterBetween(Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2, int mode)
{
    std::pair upper { x1, y1 };
    std::pair lower { x2, y2 };
    if (y1 > y2)
        std::swap(upper, lower);
    QuarterFigure figure;
    const bool leftward = lower.first < upper.first;
    // From (0, 0) to (10, 5), mode 1 gives centre (0, 5), radii 10 and 5, quadrant 4; mode 0 gives
    // centre (10, 0), quadrant 2.
    if (mode == 1) {
        figure.cx = upper.first;
        figure.cy = lower.second;
        figure.quadrant = leftward ? 3 : 4;
    } else {
        figure.cx = lower.first;
        figure.cy = upper.second;
        figure.quadrant = leftward ? 1 : 2;
    }
    figure.rx = upper.first > lower.first ? upper.first - lower.first : lower.first - upper.first;
    figure.ry = lower.second - upper.second;
    return figure;
}

}
