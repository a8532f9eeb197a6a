/*
 * Looks up materials and lights by name and fills a Polyhedron with the corners and faces of a box
 * or frustum. buildBox works in local coordinates, and placePoint turns and moves each corner into
 * the scene.
 */
#include "render3d/raytracer/scene.h"

#include "base/text.h"

namespace raytracer {

bool nameMatches(const base::Text& stored, base::TextView name)
{
    // Only the stored side is folded: a stored " Glass " is found by "glass" but not by "Glass".
    return base::lowerCase(base::trimBlanks(stored)) == name;
}

template <class Element>
static int findByName(const std::vector<std::shared_ptr<Element>>& list, base::TextView name)
{
    // A blank stored name trims to nothing and would otherwise match.
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (nameMatches(list[i]->name, name))
            return static_cast<int>(i + 1);
    return 0;
}

int findMaterial(const Scene& scene, base::TextView name)
{
    return findByName(scene.materials, name);
}

int findLight(const Scene& scene, base::TextView name)
{
    return findByName(scene.lights, name);
}

Vec3 placePoint(const Matrix3& m, Vec3 p, Vec3 t)
{
    return { p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + t.x, p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + t.y,
        p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + t.z };
}

void buildBox(Polyhedron& box, BoxKind kind, Vec3 centre, Vec3 a, Vec3 b, Vec3 angles)
{
    box.resizeVertices(8);
    const Matrix3 m = buildRotationMatrix3(angles.x, angles.y, angles.z);
    // The top corners 2, 3, 6, 7 as x and z ranges of the top face.
    double x0 = -b.x / 2, x1 = b.x / 2, z0 = -b.z / 2, z1 = b.z / 2;
    switch (kind) {
    case BoxKind::Centred: break;
    // Bottom depth 4 and top depth 2 give z 0..2, so both faces end at z = 2.
    case BoxKind::FlushPlusZ: z0 = a.z / 2 - b.z; z1 = a.z / 2; break;
    case BoxKind::FlushMinusZ: z0 = -a.z / 2; z1 = b.z - a.z / 2; break;
    case BoxKind::FlushMinusX: x0 = -a.x / 2; x1 = b.x - a.x / 2; break;
    case BoxKind::FlushPlusX: x0 = a.x / 2 - b.x; x1 = a.x / 2; break;
    }
    const double yb = -a.y / 2, yt = b.y / 2;
    const Vec3 local[8] = { { a.x / 2, yb, -a.z / 2 }, { x1, yt, z0 }, { x1, yt, z1 }, { a.x / 2, yb, a.z / 2 },
        { -a.x / 2, yb, -a.z / 2 }, { x0, yt, z0 }, { x0, yt, z1 }, { -a.x / 2, yb, a.z / 2 } };
    for (int i = 0; i < 8; ++i)
        box.setVertex(i + 1, placePoint(m, local[i], centre));
    // Follows the vertices because setFace takes its plane from them, and because setVertex on a
    // box built before marks the bounding box unusable until this call resets it.
    box.resizeFaces(6);
    // The first three corners of each row give an outward normal, by which the tracer tells
    // entering from leaving.
    const int faces[6][4] = { { 1, 2, 3, 4 }, { 8, 7, 6, 5 }, { 3, 2, 6, 7 }, { 1, 4, 8, 5 }, { 4, 3, 7, 8 }, { 2, 1, 5, 6 } };
    for (int f = 0; f < 6; ++f)
        box.setFace(f + 1, faces[f][0], faces[f][1], faces[f][2], faces[f][3]);
}

}
