/*
 * Adds, removes, reads and changes the lights of the open scene, which are picked by name. B
 * answers the number of lights and takes no name; the other options read a name and look it up
 * once. Options that set numbers read them even when the light is missing, so the same arguments
 * are used up either way, and then answer 1 or 0 for found.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

namespace runwindow {

void execSpot3r(StatementIo& io, StatementHost&)
{
    using namespace raytrace;
    RayTracerState& s = rayTracer();
    const char option = io.option();
    if (option == 'B') {
        io.storeNumber(s.open() ? static_cast<double>(s.scene->lights.size()) : 0);
        return;
    }
    if (option < 'A' || option > 'L')
        return;
    const auto text = io.text();
    if (!text)
        return;
    const base::Text name = rayName(*text);
    // findLight counts from 1 and gives 0 for no match: position 3 is lights[2]. The scene is used
    // here without testing open(), so a nonzero position must imply an open scene.
    const int at = findLight(name);
    raytracer::Light* l = at ? s.scene->lights[static_cast<std::size_t>(at - 1)].get() : nullptr;
    // Worked out before the switch because D erases the light, after which l must not be used.
    const double found = l ? 1 : 0;
    // Options with numbers to set read them after the lookup.
    auto values = [&io](int count) { return io.numbers(count, false); };
    switch (option) {
    case 'A':
        // Names are not compared with the existing lights, so a repeated name adds another light.
        // The answer is the new count, or 0 for an empty name or a closed scene.
        if (s.open() && !name.empty()) {
            auto light = std::make_shared<raytracer::Light>();
            light->name = name;
            s.scene->lights.push_back(std::move(light));
            io.storeNumber(static_cast<double>(s.scene->lights.size()));
        } else {
            io.storeNumber(0);
        }
        return;
    case 'C': io.storeNumber(found); return;
    case 'D':
        if (l)
            s.scene->lights.erase(s.scene->lights.begin() + (at - 1));
        io.storeNumber(found);
        return;
    case 'E':
        if (const auto v = values(3)) {
            if (l)
                l->position = { (*v)[0], (*v)[1], (*v)[2] };
            io.storeNumber(found);
        }
        return;
    case 'F':
        // The fourth number is the found flag: it tells a light at 0, 0, 0 from a missing one.
        if (l)
            storeNumbers(io, { l->position.x, l->position.y, l->position.z, 1 });
        else
            storeNumbers(io, { 0, 0, 0, 0 });
        return;
    case 'G':
        if (const auto v = values(3)) {
            if (l) {
                l->ir = (*v)[0];
                l->ig = (*v)[1];
                l->ib = (*v)[2];
            }
            io.storeNumber(found);
        }
        return;
    case 'H':
        if (l)
            storeNumbers(io, { l->ir, l->ig, l->ib, 1 });
        else
            storeNumbers(io, { 0, 0, 0, 0 });
        return;
    case 'I':
        if (const auto v = values(1)) {
            if (l)
                l->k = (*v)[0];
            io.storeNumber(found);
        }
        return;
    case 'J': storeNumbers(io, { l ? l->k : 0, found }); return;
    case 'K':
        if (const auto v = values(1)) {
            // The argument is the reverse of the field: 0 makes the light transparent and 1 makes
            // it not. L reverses it again, so a 1 set here reads back as 1.
            if (l)
                l->transparent = kiv::wholeInRange((*v)[0], 0, 1) == 0;
            io.storeNumber(found);
        }
        return;
    case 'L': storeNumbers(io, { l && !l->transparent ? 1.0 : 0.0, found }); return;
    default: return;
    }
}

}
