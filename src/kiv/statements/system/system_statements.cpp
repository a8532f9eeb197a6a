#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"

namespace kiv {

namespace {
constexpr int opcodeSysteme = 82;
constexpr int opcodeExecute = 94;
constexpr int opcodeInfoskiv = 125;
}

void registerSystemStatements(Engine& engine)
{
    engine.registerStatement(opcodeExecute, execExecute);
    engine.registerStatement(opcodeInfoskiv, execInfoskiv);
    engine.registerStatement(opcodeSysteme, execSysteme);
}

} // namespace kiv
