// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/text/text_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/text/input_statements.h"
#include "runwindow/statements/text/label_statements.h"
#include "runwindow/statements/text/text_box_statements.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// Enter in an input box runs its procedure and is still typed into the box; its other events are
// left to its class.
bool inputBoxEvent(StatementHost& host, forms::Control& box, int, const forms::Event& event)
{
    if (event.name != "KeyPress")
        return false;
    if (!event.args.empty() && event.args[0].toInt() == 13)
        host.runTagProcedure(box.tag());
    return true;
}

}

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

void registerTextEvents(ControlEventHandlers& handlers)
{
    handlers.on(kind::Saisie, inputBoxEvent);
    handlers.on(kind::SSaisie, inputBoxEvent);
}

}
