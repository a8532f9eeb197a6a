/*
 * Meets a ray with a sphere and turns the hit into a texture point, which Shape::mapTexture later
 * looks up for the colour.
 */
#include "render3d/raytracer/shape.h"

#include "render3d/raytracer/pixel_source.h"

namespace raytracer {

bool Shape::mapTexture(const MapPoint& map, Rgb8& colour) const
{
    if (!texture)
        return false;
    splitRgb(texture->point(map.u, map.v), colour);
    // True even if splitRgb wrote nothing; colour then keeps what the caller put in.
    return true;
}

// A distance that improves on the best so far.
static bool accepted(double t, double tMin)
{
    return t > 0 && (tMin < 0 || t < tMin);
}

bool Sphere::trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights&) const
{
    const Vec3 w = centre - ray.origin;
    const double b = dot(ray.direction, w);
    // Needs a unit direction. A centre 5 ahead and radius 1 give b = 5, disc = 1 and roots 6 and
    // 4, so 4 is taken; from the centre itself the roots are 1 and -1.
    const double disc = b * b + radius * radius - dot(w, w);
    if (disc < 0)
        return false;
    const double s = std::sqrt(disc);
    const double t = nearestPositiveRoot(b + s, b - s);
    if (!accepted(t, tMin))
        return false;
    tMin = t;
    hit.point = ray.origin + t * ray.direction;
    const Vec3 n = hit.point - centre;
    hit.normal = { n.x / radius, n.y / radius, n.z / radius };
    if (texture) {
        const Spherical angles = vectorToSpherical(hit.normal);
        const double phi = wrapAngle2Pi(angles.phi + mapPhi);
        const double theta = wrapAnglePi(angles.theta + mapTheta);
        // With mapPhi 0, azimuth -pi/2 wraps to 3pi/2, which is 150 on a width of 200.
        map.u = static_cast<float>(texture->scaleWidth() * phi / (2 * ShortPi));
        map.v = static_cast<float>(texture->scaleHeight() * theta / ShortPi);
    }
    return true;
}

}
