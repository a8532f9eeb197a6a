#include "kiv/statements/tables/table_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/tables/tables_state.h"

#include <memory>

namespace kiv {

namespace {
}

void registerTableStatements(Engine& engine)
{
    const auto state = std::make_shared<TablesState>();
    const auto handler = [state](void (*exec)(Engine&, TablesState&)) {
        return [state, exec](Engine& e) { exec(e, *state); };
    };
    engine.registerStatement(opcode::PILE, handler(execPile));
    engine.registerStatement(opcode::VARTABLE, handler(execVartable));
    engine.registerStatement(opcode::MICROBASE, execMicrobase);
    // The memory reset before a program is loaded empties the slot table and leaves the pile.
    engine.registerRunResource({ [state] { *state = TablesState {}; }, [state] {
        state->slots.clear();
        state->slotTexts.settle(0);
    }, {} });
}

} // namespace kiv
