/*
 * Adds, finds, deletes and edits the materials of the open scene, addressed by name. B stores
 * their count and needs no name; the other options read a name first, and the lookup gives both a
 * position and a pointer that the cases share. A null pointer means that the scene is closed or
 * the name unknown, and the statement then answers with zeros and changes nothing.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

#include <algorithm>

namespace runwindow {

void execMatiere3r(StatementIo& io, StatementHost&)
{
    using namespace raytrace;
    RayTracerState& s = rayTracer();
    const char option = io.option();
    if (option == 'B') {
        io.storeNumber(s.open() ? static_cast<double>(s.scene->materials.size()) : 0);
        return;
    }
    // Letters outside A to H leave before an operand is read.
    if (option < 'A' || option > 'H')
        return;
    const auto text = io.text();
    if (!text)
        return;
    const base::Text name = rayName(*text);
    const int at = findMaterial(name);
    // The position counts from 1, so position 3 is element 2. It is taken afresh for each
    // statement because D shifts the materials that follow.
    raytracer::Material* m = at ? s.scene->materials[static_cast<std::size_t>(at - 1)].get() : nullptr;
    switch (option) {
    case 'A': {
        // A name already in the list is not refused: it gets a second entry. An empty name is.
        const bool added = s.open() && !name.empty();
        if (added) {
            auto material = std::make_shared<raytracer::Material>();
            material->name = name;
            s.scene->materials.push_back(std::move(material));
        }
        io.storeNumber(added ? 1 : 0);
        return;
    }
    case 'C': io.storeNumber(m ? 1 : 0); return;
    case 'D':
        // Later materials move down one position: with three in the list, deleting the second
        // makes the third the second.
        if (m)
            s.scene->materials.erase(s.scene->materials.begin() + (at - 1));
        io.storeNumber(m ? 1 : 0);
        return;
    case 'E': {
        // The operands are read before the material is tested, so an unknown name still consumes
        // them and gets its 0.
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        if (m) {
            m->r = static_cast<std::uint8_t>(kiv::wholeInRange((*v)[0], 0, 255));
            m->g = static_cast<std::uint8_t>(kiv::wholeInRange((*v)[1], 0, 255));
            m->b = static_cast<std::uint8_t>(kiv::wholeInRange((*v)[2], 0, 255));
        }
        io.storeNumber(m ? 1 : 0);
        return;
    }
    case 'F':
        // The fourth value tells a found black material (0, 0, 0, 1) from an unknown one (0, 0, 0,
        // 0).
        if (m)
            storeNumbers(io, { static_cast<double>(m->r), static_cast<double>(m->g), static_cast<double>(m->b), 1 });
        else
            storeNumbers(io, { 0, 0, 0, 0 });
        return;
    case 'G': {
        const auto v = io.numbers(3, false);
        if (!v)
            return;
        if (m) {
            m->coefR = (*v)[0];
            m->coefT = (*v)[1];
            m->nRefrac = (*v)[2];
        }
        io.storeNumber(m ? 1 : 0);
        return;
    }
    case 'H':
        if (m)
            storeNumbers(io, { m->coefR, m->coefT, m->nRefrac, 1 });
        else
            storeNumbers(io, { 0, 0, 0, 0 });
        return;
    default: return;
    }
}

}
