#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

namespace runwindow {

namespace raytrace {
namespace {

constexpr int objetCountMost = 32767;

}
}

void execObjet3r(StatementIo& io, StatementHost& host)
{
    using namespace raytrace;
    RayTracerState& s = rayTracer();
    raytracer::Polyhedron* shape = s.building.get();
    switch (io.option()) {
    case 'A':
        if (const auto flag = io.number()) {
            // Any unfinished polyhedron is dropped, whichever flag is given. The rotation goes
            // too, so F places no vertex until B has run again.
            s.building.reset();
            if (kiv::wholeInRange(*flag, 0, 1) == 1)
                s.building = std::make_shared<raytracer::Polyhedron>();
            s.buildingRotation.reset();
        }
        return;
    case 'B':
        if (const auto v = io.numbers(6, false); v && shape) {
            // Origin and rotation are set together, and F requires the rotation, so an origin left
            // from an earlier shape is not used.
            s.buildingOrigin = { (*v)[0], (*v)[1], (*v)[2] };
            s.buildingRotation = raytracer::buildRotationMatrix3((*v)[3], (*v)[4], (*v)[5]);
        }
        return;
    case 'C':
        if (const auto text = io.text()) {
            // A position other than 0 also proves that the scene is open, which the access to its
            // materials relies on.
            const int at = shape ? findMaterial(rayName(*text)) : 0;
            if (at)
                shape->material = s.scene->materials[static_cast<std::size_t>(at - 1)];
            io.storeNumber(at ? 1 : 0);
        }
        return;
    case 'D':
        if (const auto text = io.text()) {
            const auto texture = shape ? textureNamed(host, rayName(*text)) : nullptr;
            if (texture)
                shape->texture = texture;
            io.storeNumber(texture ? 1 : 0);
        }
        return;
    case 'E':
        if (const auto n = io.number(); n && shape)
            shape->resizeVertices(kiv::wholeInRange(*n, 1, objetCountMost));
        return;
    case 'F':
        // Each point is rotated and moved as it is stored. A later B affects only the vertices set
        // after it.
        if (const auto v = io.numbers(4, false); v && shape && s.buildingRotation)
            shape->setVertex(kiv::wholeInRange((*v)[0], 1, objetCountMost),
                raytracer::placePoint(*s.buildingRotation, { (*v)[1], (*v)[2], (*v)[3] }, s.buildingOrigin));
        return;
    case 'G':
        if (const auto n = io.number(); n && shape)
            shape->resizeFaces(kiv::wholeInRange(*n, 1, objetCountMost));
        return;
    case 'H':
        if (const auto v = io.numbers(5, true); v && shape) {
            const auto& c = *v;
            // The fraction is cut off: 2.9 gives corner 2, while 0.5 gives 0 and is refused below.
            // NaN fails both comparisons and gives -1.
            auto corner = [](double x) { return x >= -32768 && x <= 32767 ? static_cast<int>(x) : -1; };
            // A corner beyond 16 bits leaves the polyhedron as it is.
            if (corner(c[1]) >= 1 && corner(c[2]) >= 1 && corner(c[3]) >= 1 && (c[4] >= -32768 && c[4] <= 32767))
                shape->setFace(kiv::wholeInRange(c[0], 1, objetCountMost), corner(c[1]), corner(c[2]), corner(c[3]), static_cast<int>(c[4]));
        }
        return;
    case 'I':
        // The scene's list takes its own reference, so the resets below do not free the added
        // shape. With the scene closed, the polyhedron is discarded.
        if (shape && s.open())
            s.scene->shapes.push_back(s.building);
        s.building.reset();
        s.buildingRotation.reset();
        return;
    default: return;
    }
}

}
