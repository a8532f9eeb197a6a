// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/raytracer/raytracer_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/raytracer/raytracer_statements.h"

namespace runwindow {

void registerRayTracerStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::SCENE3R, [](StatementIo& io, StatementHost& w) { execScene3r(io, w); });
    on(kiv::opcode::MATIERE3R, [](StatementIo& io, StatementHost& w) { execMatiere3r(io, w); });
    on(kiv::opcode::SPOT3R, [](StatementIo& io, StatementHost& w) { execSpot3r(io, w); });
    on(kiv::opcode::TEXTURE3R, [](StatementIo& io, StatementHost& w) { execTexture3r(io, w); });
    on(kiv::opcode::SPHERE3R, [](StatementIo& io, StatementHost& w) { execSphere3r(io, w); });
    on(kiv::opcode::CYLINDRE3R, [](StatementIo& io, StatementHost& w) { execCylindre3r(io, w); });
    on(kiv::opcode::POLYEDRE3R, [](StatementIo& io, StatementHost& w) { execPolyedre3r(io, w); });
    on(kiv::opcode::OBJET3R, [](StatementIo& io, StatementHost& w) { execObjet3r(io, w); });
    engine.registerRunResource({ [] { raytrace::initialiseRayTracerRun(); }, {}, {} });
}

}
