// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"

#include "runwindow/statements/layout/layout_statements.h"

#include "base/opcodes.h"
#include "layout/layout_state.h"
#include "runwindow/statements/engine_statement_io.h"
#include "runwindow/statements/statement_host.h"

#include <memory>

namespace runwindow {

void registerLayoutStatements(kiv::Engine& engine)
{
    // The pages shown on the boxes and the hidden layers outlive runs: the state lives with the engine.
    const auto state = std::make_shared<layout::LayoutState>();
    const auto withWindow = [&engine, state](int opcode, void (*handler)(StatementIo&, StatementHost&, layout::LayoutState&)) {
        engine.registerStatement(opcode, [state, handler](kiv::Engine& e) {
            auto* host = dynamic_cast<StatementHost*>(e.RunWindow);
            if (!host) {
                e.fail(1);
                return;
            }
            EngineStatementIo io(e);
            handler(io, *host, *state);
        });
    };
    const auto withoutWindow = [&engine, state](int opcode, void (*handler)(StatementIo&, layout::LayoutState&)) {
        engine.registerStatement(opcode, [state, handler](kiv::Engine& e) {
            EngineStatementIo io(e);
            handler(io, *state);
        });
    };
    withWindow(kiv::opcode::PAO, execPao);
    withWindow(kiv::opcode::DIRECTPAO, execDirectPao);
    withoutWindow(kiv::opcode::PAGEPAO, execPagePao);
    withoutWindow(kiv::opcode::ACTIVEPAO, execActivePao);
    withoutWindow(kiv::opcode::BANQUEPAO, execBanquePao);
    engine.registerRunResource({ [state] { state->resetRun(); }, {}, [state] { state->resetRun(); } });
}

}
