/*
 * Builds a smooth QPainterPath through the given points, one cubic segment per pair of neighbours;
 * fewer than two points give an empty path.
 */
#include "gfx/cardinal_curve.h"

#include <algorithm>

namespace gfx {

QPainterPath cardinalCurve(const std::vector<QPointF>& points, bool closed, double tension)
{
    QPainterPath path;
    // The count is signed because at(i - 1) asks for index -1 in the first segment: with four
    // points, a closed curve reads point 3, an open one point 0.
    const auto n = static_cast<long long>(points.size());
    if (n < 2)
        return path;
    auto at = [&](long long i) {
        if (closed)
            return points[static_cast<std::size_t>(((i % n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(i, 0LL, n - 1))];
    };
    const double k = tension / 3;
    path.moveTo(points[0]);
    const long long segments = closed ? n : n - 1;
    for (long long i = 0; i < segments; ++i) {
        const QPointF c1 = at(i) + (at(i + 1) - at(i - 1)) * k;
        const QPointF c2 = at(i + 1) - (at(i + 2) - at(i)) * k;
        path.cubicTo(c1, c2, at(i + 1));
    }
    if (closed)
        path.closeSubpath();
    return path;
}

}
