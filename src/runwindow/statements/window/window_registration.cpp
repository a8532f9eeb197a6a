// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/window/window_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/engine_statement_io.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/window/box_statement.h"
#include "runwindow/statements/window/calculator_statement.h"
#include "runwindow/statements/window/menu_statement.h"
#include "runwindow/statements/window/message_statement.h"
#include "runwindow/statements/window/page_statement.h"
#include "runwindow/statements/window/qaros_statement.h"
#include "runwindow/statements/window/sheet_book_statement.h"

namespace runwindow {

namespace {

// The window's own statements take the whole window; without a run window they fail with error 1.
using WholeWindowStatement = void (*)(StatementIo& io, RunWindow& window);

// Registers a statement that is given the whole RunWindow. The window is looked up each time the
// statement runs, not when it is registered, so the engine's window of that moment is used.
void registerWholeWindowStatement(kiv::Engine& engine, int opcode, WholeWindowStatement run)
{
    engine.registerStatement(opcode, [run](kiv::Engine& e) {
        // The cast gives null both when the engine has no window and when its window is of another
        // type; either way the statement fails before any operand is read.
        auto* window = dynamic_cast<RunWindow*>(e.RunWindow);
        if (!window) {
            e.fail(1);
            return;
        }
        EngineStatementIo io(e);
        run(io, *window);
    });
}

}

void registerWindowStatements(kiv::Engine& engine)
{
    // The reference to the engine is used only during this call; the stored handlers keep just the
    // function pointer. The lambdas below capture nothing, which is what lets them convert to that
    // pointer.
    const auto on = [&engine](int opcode, WholeWindowStatement run) { registerWholeWindowStatement(engine, opcode, run); };
    on(kiv::opcode::PAGE, [](StatementIo& io, RunWindow& w) { execPage(io, w); });
    on(kiv::opcode::MENU, [](StatementIo& io, RunWindow& w) { execMenu(io, w); });
    on(kiv::opcode::BOX, [](StatementIo& io, RunWindow& w) { execBox(io, w); });
    on(kiv::opcode::QAROS, [](StatementIo& io, RunWindow& w) { execQaros(io, w); });
    on(kiv::opcode::CALCULATRICE, [](StatementIo& io, RunWindow& w) { execCalculator(io, w); });
    on(kiv::opcode::MESSAGE, [](StatementIo& io, RunWindow& w) { execMessage(io, w); });
    on(kiv::opcode::FEUILLE, [](StatementIo& io, RunWindow& w) { execSheetBook(io, w); });
}

}
