#pragma once

// The statements of the tables of a run: VARTABLE (the ten string tables and
// the slot table), PILE (stacks, queues and the pile) and MICROBASE (the
// micro databases).

namespace kiv {

class Engine;
struct TablesState;

void registerTableStatements(Engine& engine);

void execVartable(Engine& engine, TablesState& state);
void execPile(Engine& engine, TablesState& state);
void execMicrobase(Engine& engine);

} // namespace kiv
