#pragma once

// The statements of programs and the system: EXECUTE and INFOSKIV.

namespace kiv {

class Engine;

void registerSystemStatements(Engine& engine);

void execExecute(Engine& engine);
void execInfoskiv(Engine& engine);

} // namespace kiv
