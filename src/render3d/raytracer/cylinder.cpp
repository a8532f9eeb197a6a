/*
 * Intersects a ray with a finite cylinder, open or capped, and supplies the normal and texture
 * position of the hit. The work is done in a frame centred on the cylinder with its axis along z,
 * so rotation must be called before trace can find anything. A distance of -1 marks a missing
 * intersection, and a map position of -1 marks a cap, for which mapTexture gives no texture
 * colour.
 */
#include "render3d/raytracer/shape.h"

#include "render3d/raytracer/pixel_source.h"

namespace raytracer {

void Cylinder::rotation(double theta, double phi)
{
    m_frame = buildRotationMatrix3(theta, phi, 0);
    m_axis = { std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta) };
    m_hasAxis = true;
}

bool Cylinder::mapTexture(const MapPoint& map, Rgb8& colour) const
{
    if (texture && (map.u == -1 || map.v == -1))
        return false;
    return Shape::mapTexture(map, colour);
}

bool Cylinder::trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const
{
    if (!m_hasAxis)
        return false;
    const Vec3& d = ray.direction;
    const Vec3 w = ray.origin - centre;
    const double half = height / 2;
    // Both early tests take a unit direction. This one never exceeds the distance between ray and
    // axis, so it rejects only true misses.
    if (std::fabs(dot(cross(m_axis, d), w)) > radius)
        return false;
    // Bounding sphere: radius 3 and height 8 give a sphere of radius 5.
    const Vec3 dw = cross(d, w);
    if (dot(dw, dw) > radius * radius + half * half)
        return false;

    const Vec3 q = intoFrame(m_frame, w);
    const Vec3 e = intoFrame(m_frame, d);

    double tSide = -1;
    const double a = e.x * e.x + e.y * e.y;
    // With a at 0 the ray runs parallel to the axis and can meet only the caps.
    if (a > 0) {
        const double offAxis = q.y * e.x - q.x * e.y;
        const double disc = radius * radius * a - offAxis * offAxis;
        if (disc >= 0) {
            const double s = std::sqrt(disc) / a;
            const double m = -(q.x * e.x + q.y * e.y) / a;
            double t1 = m + s, t2 = m - s;
            // A root beyond the ends is dropped by itself, so the far wall can still be hit
            // through an open end.
            if (std::fabs(t1 * e.z + q.z) > half)
                t1 = -1;
            if (std::fabs(t2 * e.z + q.z) > half)
                t2 = -1;
            tSide = nearestPositiveRoot(t1, t2);
        }
    }
    double tCap = -1;
    if (closedEnds && e.z != 0) {
        double t3 = (half - q.z) / e.z;
        double t4 = -(half + q.z) / e.z;
        auto outside = [&](double t) {
            const double x = t * e.x + q.x, y = t * e.y + q.y;
            return x * x + y * y > radius * radius;
        };
        if (outside(t3))
            t3 = -1;
        if (outside(t4))
            t4 = -1;
        tCap = nearestPositiveRoot(t3, t4);
    }
    const double t = nearestPositiveRoot(tSide, tCap);
    if (!(t > 0 && (tMin < 0 || t < tMin)))
        return false;

    const Vec3 h = q + t * e;
    const double alpha = wrapAngle2Pi(planeAngle(h.x, h.y) + phase);
    const double along = half - h.z;
    Vec3 n;
    // The comparison is exact because t is a copy of tSide or tCap; on a tie the side wins.
    const bool side = t == tSide;
    if (side) {
        n = { h.x / radius, h.y / radius, 0 };
        applyBumpMap(bumpMap.get(), alpha / (2 * ShortPi), along / height, { -n.y, n.x, 0 }, { 0, 0, 1 }, n, bump);
    } else {
        n = { 0, 0, h.z > 0 ? 1.0 : h.z < 0 ? -1.0 : 0.0 };
    }
    tMin = t;
    if (texture) {
        if (side) {
            map.u = static_cast<float>(texture->scaleWidth() * alpha / (2 * ShortPi));
            map.v = static_cast<float>(texture->scaleHeight() * along / height);
        } else {
            map.u = map.v = -1;
        }
    }
    hit.normal = outOfFrame(m_frame, n);
    hit.point = outOfFrame(m_frame, h) + centre;
    return true;
}

}
