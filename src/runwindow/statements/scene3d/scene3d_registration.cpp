// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/scene3d/scene3d_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/scene3d/face3d_statement.h"
#include "runwindow/statements/scene3d/objet3d_statement.h"
#include "runwindow/statements/scene3d/scene3d_state.h"
#include "runwindow/statements/scene3d/scene3d_statement.h"

namespace runwindow {

// Each opcode gets a small lambda that forwards to the statement's exec function, so all three go
// through the same window-statement registration.
void registerScene3DStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::SCENE3D, [](StatementIo& io, StatementHost& host) { execScene3D(io, host); });
    on(kiv::opcode::OBJET3D, [](StatementIo& io, StatementHost& host) { execObjet3D(io, host); });
    on(kiv::opcode::FACE3D, [](StatementIo& io, StatementHost& host) { execFace3D(io, host); });
    // The first callback puts the scene state back to its defaults, capacities included. The last
    // one closes an open scene and leaves the capacities alone; its check skips clearing and
    // releasing when no scene is open.
    engine.registerRunResource({ [] { scene3DState().resetForRun(); }, {}, [] {
                                    if (scene3DState().open())
                                        scene3DState().close();
                                } });
}

}
