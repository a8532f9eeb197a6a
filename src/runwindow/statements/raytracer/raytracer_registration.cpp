// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/raytracer/raytracer_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/raytracer/raytracer_statements.h"

namespace runwindow {

// Binds eight opcodes to their statement functions and adds the reset of the ray tracer's state to
// the engine's run resources.
void registerRayTracerStatements(kiv::Engine& engine)
{
    // Holds the engine by reference, which is enough because the helper is used only within this
    // function.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::SCENE3R, [](StatementIo& io, StatementHost& host) { execScene3r(io, host); });
    on(kiv::opcode::MATIERE3R, [](StatementIo& io, StatementHost& host) { execMatiere3r(io, host); });
    on(kiv::opcode::SPOT3R, [](StatementIo& io, StatementHost& host) { execSpot3r(io, host); });
    on(kiv::opcode::TEXTURE3R, [](StatementIo& io, StatementHost& host) { execTexture3r(io, host); });
    on(kiv::opcode::SPHERE3R, [](StatementIo& io, StatementHost& host) { execSphere3r(io, host); });
    on(kiv::opcode::CYLINDRE3R, [](StatementIo& io, StatementHost& host) { execCylindre3r(io, host); });
    on(kiv::opcode::POLYEDRE3R, [](StatementIo& io, StatementHost& host) { execPolyedre3r(io, host); });
    on(kiv::opcode::OBJET3R, [](StatementIo& io, StatementHost& host) { execObjet3r(io, host); });
    // Only the first of the three entries is filled. The state belongs to the process, so without
    // this reset a scene left open by one run would still be open in the next.
    engine.registerRunResource({ [] { raytrace::initialiseRayTracerRun(); }, {}, {} });
}

}
