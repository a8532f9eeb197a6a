#pragma once

// A ray-traced scene: its shapes, materials and lights in the order they were
// added, positions counted from 1. Shapes share their material, so a material
// changed later changes every shape made of it.

#include "render3d/raytracer/shape.h"

#include <memory>
#include <vector>

namespace raytracer {

struct Scene {
    std::vector<std::shared_ptr<Shape>> shapes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Light>> lights;
};

// The first position whose stored name, trimmed and lower-cased, equals name exactly; 0 for
// none or an empty name.
int findMaterial(const Scene& scene, base::TextView name);
int findLight(const Scene& scene, base::TextView name);
// The comparison the lookups make of a stored name.
bool nameMatches(const base::Text& stored, base::TextView name);

// How the top face of a box sits on its bottom face.
enum class BoxKind { Centred, FlushPlusZ, FlushMinusZ, FlushMinusX, FlushPlusX };

// The eight corners and six quadrilateral faces of a box or frustum: the bottom face at local
// y = -bottom.y / 2 sized bottom.x by bottom.z, the top at y = top.y / 2 sized top.x by top.z,
// turned by the frame matrix of the angles and moved to the centre.
void buildBox(Polyhedron& box, BoxKind kind, Vec3 centre, Vec3 bottom, Vec3 top, Vec3 angles);

// p turned as a row vector by m and moved by t.
Vec3 placePoint(const Matrix3& m, Vec3 p, Vec3 t);

}
