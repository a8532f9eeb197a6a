#include "render3d/raytracer/shape.h"

#include "render3d/raytracer/pixel_source.h"

namespace raytracer {

void Polyhedron::resizeVertices(int count)
{
    m_vertices.assign(static_cast<std::size_t>(std::max(count, 0)), Vec3 {});
}

void Polyhedron::resizeFaces(int count)
{
    m_faces.assign(static_cast<std::size_t>(std::max(count, 0)), Face {});
}

void Polyhedron::setVertex(int index, Vec3 p)
{
    if (index >= 1 && index <= vertexCount())
        m_vertices[static_cast<std::size_t>(index - 1)] = p;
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

// Barycentric alpha and beta of p in the triangle (a, b, c); inside strictly.
bool insideTriangle(Plane2 a, Plane2 b, Plane2 c, Plane2 p, double& alpha, double& beta)
{
    const double e1u = b.u - a.u, e1v = b.v - a.v, e2u = c.u - a.u, e2v = c.v - a.v;
    const double pu = p.u - a.u, pv = p.v - a.v;
    const double det = e1u * e2v - e1v * e2u;
    alpha = (e2v * pu - e2u * pv) / det;
    beta = (e1u * pv - e1v * pu) / det;
    return alpha > 0 && beta > 0 && alpha + beta < 1;
}

}

bool Polyhedron::trace(const Ray& ray, double& tMin, Hit& hit, MapPoint& map, const BumpWeights& bump) const
{
    bool found = false;
    for (const Face& f : m_faces) {
        const Vec3 n = f.normal;
        const double dn = dot(ray.direction, n);
        if (std::fabs(dn) <= 0.0001)
            continue;
        const double t = -(dot(ray.origin, n) + f.d) / dn;
        if (!(t > 0 && (tMin < 0 || t < tMin)))
            continue;
        const Vec3 p = ray.origin + t * ray.direction;
        const Vec3 a = vertex(f.corners[0]);
        const Vec3 c = vertex(f.corners[2]);
        Vec3 b = vertex(f.corners[1]);
        double alpha = 0, beta = 0;
        bool second = false;
        if (!insideTriangle(project(a, n), project(b, n), project(c, n), project(p, n), alpha, beta)) {
            if (f.corners[3] <= 0)
                continue;
            b = vertex(f.corners[3]);
            if (!insideTriangle(project(a, n), project(b, n), project(c, n), project(p, n), alpha, beta))
                continue;
            second = true;
        }
        found = true;
        tMin = t;
        Vec3 tangent = a - b;
        normalizeVector(tangent);
        const Vec3 across = cross(tangent, n);
        const double u = second ? 1 - beta : 1 - alpha - beta;
        const double v = second ? alpha + beta : beta;
        Vec3 normal = n;
        if (second)
            applyBumpMap(bumpMap.get(), u, v, across, tangent, normal, bump);
        else
            applyBumpMap(bumpMap.get(), u, v, tangent, -1 * across, normal, bump);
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
