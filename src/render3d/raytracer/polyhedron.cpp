#include "render3d/raytracer/shape.h"

#include "render3d/raytracer/pixel_source.h"

#include <algorithm>
#include <limits>

namespace raytracer {

void Polyhedron::resizeVertices(int count)
{
    m_vertices.assign(static_cast<std::size_t>(std::max(count, 0)), Vec3 {});
    if (m_facesSet)
        m_boxHoldsHits = false;
    // A face naming a vertex the list no longer holds is no face.
    for (Face& f : m_faces)
        if (std::any_of(std::begin(f.corners), std::end(f.corners), [this](int s) { return s > vertexCount(); }))
            f = Face {};
}

void Polyhedron::resizeFaces(int count)
{
    m_faces.assign(static_cast<std::size_t>(std::max(count, 0)), Face {});
    m_facesSet = false;
    m_boxHoldsHits = true;
    m_extent = 0;
}

void Polyhedron::setVertex(int index, Vec3 p)
{
    if (index < 1 || index > vertexCount())
        return;
    m_vertices[static_cast<std::size_t>(index - 1)] = p;
    // A face set before keeps its plane, which may no longer pass through its corners.
    if (m_facesSet)
        m_boxHoldsHits = false;
}

void Polyhedron::setFace(int index, int s1, int s2, int s3, int s4)
{
    auto valid = [this](int s) { return s >= 1 && s <= vertexCount(); };
    if (index < 1 || index > faceCount() || !valid(s1) || !valid(s2) || !valid(s3) || (s4 > 0 && !valid(s4)))
        return;
    Face& f = m_faces[static_cast<std::size_t>(index - 1)];
    f.corners[0] = s1;
    f.corners[1] = s2;
    f.corners[2] = s3;
    f.corners[3] = s4;
    const Vec3 p1 = vertex(s1);
    f.normal = cross(vertex(s2) - p1, vertex(s3) - p1);
    normalizeVector(f.normal);
    f.d = -(f.normal.x * p1.x + f.normal.y * p1.y + f.normal.z * p1.z);
    if (!m_facesSet)
        m_low = m_high = p1;
    m_facesSet = true;
    for (const int s : f.corners) {
        if (s <= 0)
            continue;
        const Vec3 p = vertex(s);
        m_low = { std::min(m_low.x, p.x), std::min(m_low.y, p.y), std::min(m_low.z, p.z) };
        m_high = { std::max(m_high.x, p.x), std::max(m_high.y, p.y), std::max(m_high.z, p.z) };
        m_extent = std::max({ m_extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z) });
    }
}

// Narrows near..far to the part of the ray between the planes at from and to across one axis;
// false when nothing is left.
static bool narrow(double origin, double direction, double from, double to, double& near, double& far)
{
    if (direction == 0)
        return !(origin < from || origin > to);
    const double t1 = (from - origin) / direction, t2 = (to - origin) / direction;
    near = std::max(near, std::min(t1, t2));
    far = std::min(far, std::max(t1, t2));
    return !(near > far);
}

bool Polyhedron::spanInBox(const Ray& ray, double tMin, double& near, double& far) const
{
    near = 0;
    far = tMin < 0 ? std::numeric_limits<double>::infinity() : tMin;
    if (!m_boxHoldsHits)
        return true;
    const Vec3 o = ray.origin, d = ray.direction;
    // Far wider than the rounding of a hit, even from a far origin or at a grazing angle.
    const double slack = 1e-6 * (1 + m_extent + std::max({ std::fabs(o.x), std::fabs(o.y), std::fabs(o.z) }));
    // The vertical first: floors and table tops are thinnest across it.
    return narrow(o.z, d.z, m_low.z - slack, m_high.z + slack, near, far)
        && narrow(o.x, d.x, m_low.x - slack, m_high.x + slack, near, far)
        && narrow(o.y, d.y, m_low.y - slack, m_high.y + slack, near, far);
}

namespace {

struct Plane2 {
    double u, v;
};

// The two coordinates kept of a point: the first normal component above the threshold is dropped.
Plane2 project(Vec3 p, Vec3 n)
{
    if (std::fabs(n.x) > 0.0001)
        return { p.y, p.z };
    if (std::fabs(n.y) > 0.0001)
        return { p.z, p.x };
    return { p.x, p.y };
}

// Whether p is strictly inside the triangle (a, b, c), and then its barycentric alpha and beta.
bool insideTriangle(Plane2 a, Plane2 b, Plane2 c, Plane2 p, double& alpha, double& beta)
{
    const double e1u = b.u - a.u, e1v = b.v - a.v, e2u = c.u - a.u, e2v = c.v - a.v;
    const double pu = p.u - a.u, pv = p.v - a.v;
    const double det = e1u * e2v - e1v * e2u;
    const double alphaDet = e2v * pu - e2u * pv, betaDet = e1u * pv - e1v * pu;
    // The signs settle most points outside without the slower divisions.
    if ((det > 0 && !(alphaDet > 0 && betaDet > 0)) || (det < 0 && !(alphaDet < 0 && betaDet < 0)))
        return false;
    alpha = alphaDet / det;
    beta = betaDet / det;
    return alpha > 0 && beta > 0 && alpha + beta < 1;
}

}

bool Polyhedron::trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const
{
    double near = 0, far = 0;
    if (!spanInBox(ray, tMin, near, far))
        return false;
    bool found = false;
    for (const Face& f : m_faces) {
        const Vec3 n = f.normal;
        const double dn = dot(ray.direction, n);
        if (std::fabs(dn) <= 0.0001)
            continue;
        const double towards = -(dot(ray.origin, n) + f.d);
        // A plane behind the origin, told by the signs alone.
        if (!(dn > 0 ? towards > 0 : towards < 0))
            continue;
        const double t = towards / dn;
        if (!(t > 0 && (tMin < 0 || t < tMin)) || t < near || t > far)
            continue;
        const Vec3 p = ray.origin + t * ray.direction;
        const Vec3 a = vertex(f.corners[0]);
        Vec3 b = vertex(f.corners[1]);
        const Plane2 pa = project(a, n), pc = project(vertex(f.corners[2]), n), pp = project(p, n);
        double alpha = 0, beta = 0;
        bool second = false;
        if (!insideTriangle(pa, project(b, n), pc, pp, alpha, beta)) {
            if (f.corners[3] <= 0)
                continue;
            b = vertex(f.corners[3]);
            if (!insideTriangle(pa, project(b, n), pc, pp, alpha, beta))
                continue;
            second = true;
        }
        found = true;
        tMin = t;
        const double u = second ? 1 - beta : 1 - alpha - beta;
        const double v = second ? alpha + beta : beta;
        Vec3 normal = n;
        if (bumpMap) {
            Vec3 tangent = a - b;
            normalizeVector(tangent);
            const Vec3 across = cross(tangent, n);
            if (second)
                applyBumpMap(bumpMap.get(), u, v, across, tangent, normal, bump);
            else
                applyBumpMap(bumpMap.get(), u, v, tangent, -1 * across, normal, bump);
        }
        hit.point = p;
        hit.normal = normal;
        map.u = static_cast<float>(u);
        map.v = static_cast<float>(v);
        if (texture) {
            map.u = static_cast<float>(map.u * texture->scaleWidth());
            map.v = static_cast<float>(map.v * texture->scaleHeight());
        }
    }
    return found;
}

}
