#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"

namespace kiv {

namespace {
constexpr int opcodeSysteme = 82;
constexpr int opcodeExecute = 94;
constexpr int opcodeInfoskiv = 125;
constexpr int opcodeApache = 231;
}

void registerSystemStatements(Engine& engine)
{
    engine.registerStatement(opcodeExecute, execExecute);
    engine.registerStatement(opcodeInfoskiv, execInfoskiv);
    engine.registerStatement(opcodeSysteme, execSysteme);
    engine.registerStatement(opcodeApache, execApache);
}

} // namespace kiv
