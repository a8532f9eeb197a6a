/*
 * Ties the opcodes of this statement family to their handlers; each must be registered before a
 * program using it runs.
 */
#include "kiv/statements/system/system_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"

namespace kiv {

namespace {
}

void registerSystemStatements(Engine& engine)
{
    engine.registerStatement(opcode::EXECUTE, execExecute);
    engine.registerStatement(opcode::INFOSKIV, execInfoskiv);
    engine.registerStatement(opcode::SYSTEME, execSysteme);
    engine.registerStatement(opcode::APACHE, execApache);
}

} // namespace kiv
