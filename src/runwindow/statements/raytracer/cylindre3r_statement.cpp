/*
 * Keeps a table of cylinder definitions that statements fill in field by field, and turns a
 * finished one into a shape of the open scene. The option letter picks the action; apart from A,
 * which clears the whole table, each option first reads a slot number and then its own operands.
 * Slots hold the names of material and texture, which makeCylinder looks up when option Q runs.
 * Definitions can therefore be filled while no scene is open, but Q needs an open scene and a
 * known material.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace raytrace {
namespace {

bool makeCylinder(StatementHost& host, const CylinderSlot& slot)
{
    // findMaterial counts from 1 and gives 0 for an unknown name, hence the test below 1 and the
    // index less one.
    RayTracerState& s = rayTracer();
    const int material = findMaterial(slot.material);
    if (!s.open() || material < 1)
        return false;
    auto cylinder = std::make_shared<raytracer::Cylinder>();
    cylinder->centre = { slot.x, slot.y, slot.z };
    cylinder->radius = slot.radius;
    cylinder->height = slot.height;
    cylinder->rotation(slot.a, slot.b);
    cylinder->closedEnds = slot.closed != 0;
    // The shape receives the list's pointer, not a copy of the material.
    cylinder->material = s.scene->materials[static_cast<std::size_t>(material - 1)];
    cylinder->phase = slot.phase;
    // An unknown texture gives null and does not stop the cylinder, unlike an unknown material.
    cylinder->texture = textureNamed(host, slot.texture);
    s.scene->shapes.push_back(std::move(cylinder));
    return true;
}

// Reads numbers into the fields, or nothing after an operand error.
void readCylinderFields(StatementIo& io, std::initializer_list<double*> fields)
{
    // The number of fields sets the number of operands, and none is written until all have been
    // read.
    const auto v = io.numbers(static_cast<int>(fields.size()), false);
    if (!v)
        return;
    std::size_t i = 0;
    for (double* field : fields)
        *field = (*v)[i++];
}

}
}

void execCylindre3r(StatementIo& io, StatementHost& host)
{
    using namespace raytrace;
    auto& table = rayTracer().cylinders;
    const char option = io.option();
    if (option == 'A') {
        table.fill({});
        return;
    }
    if (option < 'B' || option > 'Q')
        return;
    const auto n = io.number();
    if (!n)
        return;
    CylinderSlot& slot = table[static_cast<std::size_t>(kiv::wholeInRange(*n, 0, definitionSlotLast))];
    switch (option) {
    case 'B': slot = {}; return;
    case 'C': readCylinderFields(io, { &slot.x, &slot.y, &slot.z }); return;
    case 'D': storeNumbers(io, { slot.x, slot.y, slot.z }); return;
    case 'E': readCylinderFields(io, { &slot.radius, &slot.height }); return;
    case 'F': storeNumbers(io, { slot.radius, slot.height }); return;
    case 'G': readCylinderFields(io, { &slot.a, &slot.b }); return;
    case 'H': storeNumbers(io, { slot.a, slot.b }); return;
    case 'I':
        // The self-comparison drops NaN, which clamp would let through. Clamping precedes
        // rounding, so 7 gives 1 and 0.5 gives 0.
        if (const auto c = io.number(); c && *c == *c)
            slot.closed = std::nearbyint(std::clamp(*c, 0.0, 1.0));
        return;
    case 'J': io.storeNumber(slot.closed); return;
    case 'K':
        if (const auto text = io.text()) {
            // The name is kept even when the stored answer is 0, so the material may be added
            // later, before Q.
            slot.material = rayName(*text);
            io.storeNumber(findMaterial(slot.material) ? 1 : 0);
        }
        return;
    case 'L': io.storeText(slot.material); return;
    case 'M': readCylinderFields(io, { &slot.phase }); return;
    case 'N': io.storeNumber(slot.phase); return;
    case 'O':
        if (const auto text = io.text()) {
            slot.texture = rayName(*text);
            io.storeNumber(findTextureSlot(host, slot.texture) ? 1 : 0);
        }
        return;
    case 'P': io.storeText(slot.texture); return;
    case 'Q': io.storeNumber(makeCylinder(host, slot) ? 1 : 0); return;
    default: return;
    }
}

}
