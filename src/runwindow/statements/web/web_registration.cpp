// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/web/web_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/web/browser_statements.h"
#include "runwindow/statements/web/html_editor_statement.h"

namespace runwindow {

// Ties three opcodes to their statement functions. The two browser opcodes share execBrowser and
// differ only in the layer they pass, while WYSIWYG goes to execWysiwyg, which takes no layer. The
// helper below keeps the engine argument in one place.
void registerWebStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::NAVIGATEUR, [](StatementIo& io, StatementHost& host) { execBrowser(io, host, Layer::Sheet); });
    on(kiv::opcode::FNAVIGATEUR, [](StatementIo& io, StatementHost& host) { execBrowser(io, host, Layer::Fixed); });
    on(kiv::opcode::WYSIWYG, [](StatementIo& io, StatementHost& host) { execWysiwyg(io, host); });
}

}
