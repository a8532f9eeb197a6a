#pragma once

// Cardinal splines through points, as Bézier segments: between P(i) and P(i + 1) the control
// points are P(i) + (P(i + 1) - P(i - 1)) x tension / 3 and P(i + 1) - (P(i + 2) - P(i)) x
// tension / 3. An open curve repeats its end points; a closed one wraps around.

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace gfx {

constexpr double defaultCurveTension = 0.5;

QPainterPath cardinalCurve(const std::vector<QPointF>& points, bool closed, double tension = defaultCurveTension);

}
