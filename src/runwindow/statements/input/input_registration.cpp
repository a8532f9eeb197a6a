// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/input/input_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/input/joystick_statement.h"
#include "runwindow/statements/input/keyboard_statement.h"

namespace runwindow {

void registerInputStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::JOYSTICK, [](StatementIo& io, StatementHost& host) { execJoystick(io, host); });
    on(kiv::opcode::CLAVIER, [](StatementIo& io, StatementHost& host) { execKeyboard(io, host); });
    engine.registerRunResource({ [] { clearKeyValues(); }, {}, {} });
}

}
