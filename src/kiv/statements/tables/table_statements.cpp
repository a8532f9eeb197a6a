#include "kiv/statements/tables/table_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/statements/tables/tables_state.h"

#include <memory>

namespace kiv {

namespace {
constexpr int opcodeMicrobase = 90;
constexpr int opcodePile = 91;
constexpr int opcodeVartable = 225;
}

void registerTableStatements(Engine& engine)
{
    const auto state = std::make_shared<TablesState>();
    const auto handler = [state](void (*exec)(Engine&, TablesState&)) {
        return [state, exec](Engine& e) { exec(e, *state); };
    };
    engine.registerStatement(opcodePile, handler(execPile));
    engine.registerStatement(opcodeVartable, handler(execVartable));
    engine.registerStatement(opcodeMicrobase, execMicrobase);
    // The memory reset before a program is loaded empties the slot table and leaves the pile.
    engine.registerRunResource({ [state] { *state = TablesState {}; }, [state] {
        state->slots.clear();
        state->slotTexts.settle(0);
    }, {} });
}

} // namespace kiv
