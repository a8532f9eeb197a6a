// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"

#include "runwindow/statements/window_statement.h"

#include "runwindow/statements/engine_statement_io.h"
#include "runwindow/statements/statement_host.h"

namespace runwindow {

void registerWindowStatement(kiv::Engine& engine, int opcode, WindowStatement run)
{
    engine.registerStatement(opcode, [run](kiv::Engine& e) {
        auto* host = dynamic_cast<StatementHost*>(e.RunWindow);
        if (!host) {
            e.fail(1);
            return;
        }
        EngineStatementIo io(e);
        run(io, *host);
    });
}

}
