/*
 * Shades a path pixel by pixel. The path is flattened into edges and drawn once as an anti-aliased
 * mask; each pixel the mask touches then sends a ray from the centre through itself, and edgeReach
 * tells how far along it the edge lies. The inverse of that reach picks the colour between centre
 * and surround, and the finished ink is laid over the image in one draw. The work grows with
 * pixels times edges.
 */
#include "gfx/path_gradient.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gfx {

namespace {

struct Edge {
    QPointF a;
    QPointF b;
};

// The ray centre + s (p - centre) meets the edges at some s; the first crossing at or beyond p
// (s >= 1) is where the path's edge lies in that direction.
double edgeReach(const std::vector<Edge>& edges, QPointF centre, QPointF p)
{
    const QPointF d = p - centre;
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = 0;
    for (const Edge& e : edges) {
        const QPointF f = e.b - e.a;
        const double denominator = d.x() * f.y() - d.y() * f.x();
        // An edge parallel to the ray has no single crossing. A pixel exactly on the centre has d
        // = 0, so it skips every edge here and ends with reach 0, the centre colour.
        if (std::abs(denominator) < 1e-12)
            continue;
        const QPointF w = e.a - centre;
        // Solves centre + s d = a + u f by cross products. With the centre at (0, 0), p at (2, 0)
        // and an edge from (4, -1) to (4, 1), s is 8 / 4 = 2 and u is 2 / 4 = 0.5: the edge is
        // twice as far as p.
        const double s = (w.x() * f.y() - w.y() * f.x()) / denominator;
        const double u = (w.x() * d.y() - w.y() * d.x()) / denominator;
        if (u < 0 || u > 1 || s <= 0)
            continue;
        farthest = std::max(farthest, s);
        if (s >= 1 - 1e-9)
            nearest = std::min(nearest, s);
    }
    // A partly covered pixel can have its middle just outside the path, with no crossing beyond
    // it; the farthest one before it then gives 1 / s above 1, which ends as the surround colour.
    return std::isfinite(nearest) ? nearest : farthest;
}

int mix(int a, int b, double t)
{
    return static_cast<int>(std::lround(a + (b - a) * t));
}

}

void fillPathGradient(QImage& image, const QPainterPath& path, QPointF centre, const QColor& centreColour,
    const QColor& surroundColour, double focus)
{
    const QRect bounds = path.boundingRect().toAlignedRect().intersected(image.rect());
    if (bounds.isEmpty())
        return;
    std::vector<Edge> edges;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        // The modulo joins the last point to the first; if they coincide, the zero-length edge is
        // skipped as parallel.
        for (qsizetype i = 0; i < polygon.size(); ++i)
            edges.push_back({ polygon[i], polygon[(i + 1) % polygon.size()] });
    }
    // Coverage of each pixel, anti-aliased at the edge.
    QImage coverage(bounds.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(path, Qt::black);
    }
    QImage ink(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    for (int y = 0; y < bounds.height(); ++y) {
        const uchar* cover = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < bounds.width(); ++x) {
            if (cover[x] == 0)
                continue;
            const QPointF p(bounds.left() + x + 0.5, bounds.top() + y + 0.5);
            const double reach = edgeReach(edges, centre, p);
            double t = reach > 0 ? 1 / reach : 0;
            // With focus 0.5 a reach of 1.25 gives t = 0.8, then 0.3 / 0.5 = 0.6. A focus of 1 or
            // more is taken apart, as 1 - focus would divide by zero.
            t = focus >= 1 ? (t >= 1 ? 1 : 0) : std::clamp((t - focus) / (1 - focus), 0.0, 1.0);
            const int alpha = mix(centreColour.alpha(), surroundColour.alpha(), t) * cover[x] / 255;
            const QColor c(mix(centreColour.red(), surroundColour.red(), t), mix(centreColour.green(), surroundColour.green(), t),
                mix(centreColour.blue(), surroundColour.blue(), t), alpha);
            out[x] = qPremultiply(c.rgba());
        }
    }
    QPainter painter(&image);
    painter.drawImage(bounds.topLeft(), ink);
}

}
