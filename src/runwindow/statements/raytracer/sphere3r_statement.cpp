/*
 * Edits a shared table of sphere definitions by option letter and turns a definition into a sphere
 * of the open scene. Option A clears the table without reading an argument, while B to K read a
 * slot number first and then whatever else they need. A slot holds names and plain numbers, so
 * editing it later does not alter a sphere already built from it.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

namespace runwindow {

namespace raytrace {
namespace {

bool makeSphere(StatementHost& host, const SphereSlot& slot)
{
    RayTracerState& s = rayTracer();
    const int material = findMaterial(slot.material);
    // findMaterial counts from 1 and a result below 1 means no match, so material 1 is
    // materials[0] below. A closed scene or an unknown material answers false before the scene is
    // touched.
    if (!s.open() || material < 1)
        return false;
    auto sphere = std::make_shared<raytracer::Sphere>();
    sphere->centre = { slot.x, slot.y, slot.z };
    sphere->radius = slot.radius;
    sphere->material = s.scene->materials[static_cast<std::size_t>(material - 1)];
    sphere->texture = textureNamed(host, slot.texture);
    // A missing texture does not stop the sphere: it is added untextured and keeps its default map
    // values.
    if (sphere->texture) {
        sphere->mapTheta = slot.theta;
        sphere->mapPhi = slot.phi;
    }
    s.scene->shapes.push_back(std::move(sphere));
    return true;
}

}
}

void execSphere3r(StatementIo& io, StatementHost& host)
{
    using namespace raytrace;
    auto& table = rayTracer().spheres;
    const char option = io.option();
    if (option == 'A') {
        table.fill({});
        return;
    }
    if (option < 'B' || option > 'K')
        return;
    const auto n = io.number();
    if (!n)
        return;
    // The number is forced into the table's index range, so the reference is valid for whatever
    // was passed.
    SphereSlot& slot = table[static_cast<std::size_t>(kiv::wholeInRange(*n, 0, definitionSlotLast))];
    switch (option) {
    case 'B': slot = {}; return;
    case 'C':
        if (const auto v = io.numbers(3, false)) {
            slot.x = (*v)[0];
            slot.y = (*v)[1];
            slot.z = (*v)[2];
        }
        return;
    case 'D': storeNumbers(io, { slot.x, slot.y, slot.z }); return;
    case 'E':
        if (const auto r = io.number())
            slot.radius = *r;
        return;
    case 'F': io.storeNumber(slot.radius); return;
    case 'G':
        if (const auto text = io.text()) {
            const base::Text name = rayName(*text);
            const bool found = findMaterial(name) > 0;
            if (found)
                slot.material = name;
            io.storeNumber(found ? 1 : 0);
        }
        return;
    case 'H': io.storeText(slot.material); return;
    case 'I':
        if (const auto text = io.text()) {
            // Unlike a material in G, a texture name is kept even when no slot has it yet; the
            // answer only reports whether one does now. The name is stored before the two numbers
            // are read.
            slot.texture = rayName(*text);
            const auto v = io.numbers(2, false);
            if (!v)
                return;
            slot.theta = (*v)[0];
            slot.phi = (*v)[1];
            io.storeNumber(findTextureSlot(host, slot.texture) ? 1 : 0);
        }
        return;
    case 'J':
        // Stops at the first store that fails, so the later targets are then left alone.
        if (io.storeNumber(slot.theta) && io.storeNumber(slot.phi))
            io.storeText(slot.texture);
        return;
    case 'K': io.storeNumber(makeSphere(host, slot) ? 1 : 0); return;
    default: return;
    }
}

}
