#pragma once

// The statements of programs and the system: EXECUTE.

namespace kiv {

class Engine;

void registerSystemStatements(Engine& engine);

void execExecute(Engine& engine);

} // namespace kiv
