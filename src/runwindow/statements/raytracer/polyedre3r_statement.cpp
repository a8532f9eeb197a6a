/*
 * Keeps a table of box definitions and builds polyhedra from them in the open scene. Options other
 * than A read a slot number first, then act on that slot's points, angles or names. M passes the
 * slot to makeBox, which resolves the names and has the engine build the geometry for the
 * requested kind. The slot itself is left unchanged, so one definition can produce several boxes.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

namespace runwindow {

namespace raytrace {
namespace {

// Needs an open scene and a known material, otherwise nothing is added and the answer is false. A
// missing texture is accepted as null. The kind must already be within the range of BoxKind, since
// the cast does not check it; option M passes a value limited to 0 to 4.
bool makeBox(StatementHost& host, const BoxSlot& slot, int kind)
{
    RayTracerState& s = rayTracer();
    const int material = findMaterial(slot.material);
    if (!s.open() || material < 1)
        return false;
    auto box = std::make_shared<raytracer::Polyhedron>();
    box->material = s.scene->materials[static_cast<std::size_t>(material - 1)];
    box->texture = textureNamed(host, slot.texture);
    raytracer::buildBox(*box, static_cast<raytracer::BoxKind>(kind), slot.centre, slot.bottom, slot.top, slot.angles);
    s.scene->shapes.push_back(std::move(box));
    return true;
}

// Gives a point only when all three numbers were read, so callers leave their field as it was on
// failure.
std::optional<raytracer::Vec3> boxPoint(StatementIo& io)
{
    const auto v = io.numbers(3, false);
    if (!v)
        return std::nullopt;
    return raytracer::Vec3 { (*v)[0], (*v)[1], (*v)[2] };
}

void storeBoxPoint(StatementIo& io, raytracer::Vec3 p)
{
    storeNumbers(io, { p.x, p.y, p.z });
}

}
}

void execPolyedre3r(StatementIo& io, StatementHost& host)
{
    using namespace raytrace;
    auto& table = rayTracer().boxes;
    const char option = io.option();
    if (option == 'A') {
        table.fill({});
        return;
    }
    if (option < 'B' || option > 'M')
        return;
    const auto n = io.number();
    if (!n)
        return;
    // The table has definitionSlotLast + 1 entries, so both 0 and 64 are valid slots.
    BoxSlot& slot = table[static_cast<std::size_t>(kiv::wholeInRange(*n, 0, definitionSlotLast))];
    switch (option) {
    case 'B': slot = {}; return;
    case 'C':
        if (const auto p = boxPoint(io))
            slot.centre = *p;
        return;
    case 'D': storeBoxPoint(io, slot.centre); return;
    case 'E':
        if (const auto which = io.number()) {
            const auto p = boxPoint(io);
            if (!p)
                return;
            // 0 sets both points, 1 the bottom alone and 2 the top alone. With 1, the first test
            // passes and the second fails.
            const int w = kiv::wholeInRange(*which, 0, 2);
            if (w != 2)
                slot.bottom = *p;
            if (w != 1)
                slot.top = *p;
        }
        return;
    case 'F':
        // The selector differs from that of E: here 0 reads the bottom and 1 the top.
        if (const auto which = io.number())
            storeBoxPoint(io, kiv::wholeInRange(*which, 0, 1) == 0 ? slot.bottom : slot.top);
        return;
    case 'G':
        if (const auto p = boxPoint(io))
            slot.angles = *p;
        return;
    case 'H': storeBoxPoint(io, slot.angles); return;
    case 'I':
    case 'K':
        if (const auto text = io.text()) {
            base::Text& field = option == 'I' ? slot.material : slot.texture;
            field = rayName(*text);
            io.storeNumber((option == 'I' ? findMaterial(field) : findTextureSlot(host, field)) ? 1 : 0);
        }
        return;
    case 'J': io.storeText(slot.material); return;
    case 'L': io.storeText(slot.texture); return;
    case 'M':
        if (const auto kind = io.number())
            io.storeNumber(makeBox(host, slot, kiv::wholeInRange(*kind, 0, 4)) ? 1 : 0);
        return;
    default: return;
    }
}

}
