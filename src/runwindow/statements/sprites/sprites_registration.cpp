// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/sprites/sprites_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/sprites/deplacex_statement.h"
#include "runwindow/statements/sprites/interruption_statement.h"
#include "runwindow/statements/sprites/sprite_statement.h"

namespace runwindow {

// Connects three opcodes to their exec functions. These share one signature, taking the
// StatementIo for operands and results and the StatementHost for the window's state, so one helper
// can register them all.
void registerSpriteStatements(kiv::Engine& engine)
{
    // Capturing the engine by reference is enough because the helper is not used after this
    // function returns.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::SPRITE, [](StatementIo& io, StatementHost& host) { execSprite(io, host); });
    on(kiv::opcode::DEPLACEX, [](StatementIo& io, StatementHost& host) { execDeplacex(io, host); });
    on(kiv::opcode::INTERRUPTION, [](StatementIo& io, StatementHost& host) { execInterruption(io, host); });
}

}
