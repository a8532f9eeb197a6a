#pragma once

// The statements of the tables of a run: VARTABLE (the ten string tables and
// the slot table) and PILE (stacks, queues and the pile).

namespace kiv {

class Engine;
struct TablesState;

void registerTableStatements(Engine& engine);

void execVartable(Engine& engine, TablesState& state);
void execPile(Engine& engine, TablesState& state);

} // namespace kiv
