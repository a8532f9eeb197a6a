// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/text/text_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/text/input_statements.h"
#include "runwindow/statements/text/label_statements.h"
#include "runwindow/statements/text/text_box_statements.h"

namespace runwindow {

void registerTextStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::LABEL, [](StatementIo& io, StatementHost& host) { execLabel(io, host, Layer::Sheet); });
    on(kiv::opcode::FLABEL, [](StatementIo& io, StatementHost& host) { execLabel(io, host, Layer::Fixed); });
    on(kiv::opcode::SAISIE, [](StatementIo& io, StatementHost& host) { execInputBox(io, host, Layer::Sheet); });
    on(kiv::opcode::FSAISIE, [](StatementIo& io, StatementHost& host) { execInputBox(io, host, Layer::Fixed); });
    on(kiv::opcode::TEXTE, [](StatementIo& io, StatementHost& host) { execTextBox(io, host, Layer::Sheet); });
    on(kiv::opcode::FTEXTE, [](StatementIo& io, StatementHost& host) { execTextBox(io, host, Layer::Fixed); });
}

}
