#pragma once

// The statements of programs and the system: APACHE, EXECUTE, INFOSKIV and SYSTEME.

namespace kiv {

class Engine;

void registerSystemStatements(Engine& engine);

void execApache(Engine& engine);
void execExecute(Engine& engine);
void execInfoskiv(Engine& engine);
void execSysteme(Engine& engine);

} // namespace kiv
