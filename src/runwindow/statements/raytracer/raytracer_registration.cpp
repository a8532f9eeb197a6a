// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/raytracer/raytracer_registration.h"

#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/raytracer/raytracer_statements.h"

namespace runwindow {

void registerRayTracerStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(opcodeSCENE3R, [](StatementIo& io, StatementHost& w) { execScene3r(io, w); });
    on(opcodeMATIERE3R, [](StatementIo& io, StatementHost& w) { execMatiere3r(io, w); });
    on(opcodeSPOT3R, [](StatementIo& io, StatementHost& w) { execSpot3r(io, w); });
    on(opcodeTEXTURE3R, [](StatementIo& io, StatementHost& w) { execTexture3r(io, w); });
    on(opcodeSPHERE3R, [](StatementIo& io, StatementHost& w) { execSphere3r(io, w); });
    on(opcodeCYLINDRE3R, [](StatementIo& io, StatementHost& w) { execCylindre3r(io, w); });
    on(opcodePOLYEDRE3R, [](StatementIo& io, StatementHost& w) { execPolyedre3r(io, w); });
    on(opcodeOBJET3R, [](StatementIo& io, StatementHost& w) { execObjet3r(io, w); });
    engine.registerRunResource({ [] { raytrace::initialiseRayTracerRun(); }, {}, {} });
}

}
