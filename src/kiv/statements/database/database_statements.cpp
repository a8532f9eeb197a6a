/*
 * Ties the five statement opcodes to their handlers by wrapping each plain function pointer in a
 * closure that also holds one shared Database, so catalogue, record lists and table state carry
 * over from one statement to the next. A run resource calls initRuntime and endOfRun on that same
 * object. The two getters below hand engine paths to callers.
 */
#include "kiv/statements/database/database_statements.h"

#include "base/opcodes.h"
#include "kiv/statements/database/database_handlers.h"

#include "database/database.h"
#include "kiv/engine/engine.h"

#include <memory>

namespace kiv {

namespace {

}

void registerDatabaseStatements(Engine& engine)
{
    // The record lists outlive every run, so the state lives as long as the engine.
    const auto state = std::make_shared<database::Database>();
    // The shared pointer is captured by value, so the Database stays alive while a registered
    // closure exists.
    const auto on = [state](void (*handler)(Engine&, database::Database&)) {
        return [state, handler](Engine& e) { handler(e, *state); };
    };
    engine.registerStatement(opcode::BASEKIV, on(database_statements::execBASEKIV));
    engine.registerStatement(opcode::ENRBASE, on(database_statements::execENRBASE));
    engine.registerStatement(opcode::OBJBASE, on(database_statements::execOBJBASE));
    engine.registerStatement(opcode::TBLBASE, on(database_statements::execTBLBASE));
    engine.registerStatement(opcode::GESBASE, on(database_statements::execGESBASE));
    engine.registerRunResource({
        [state] { state->initRuntime(); },
        {},
        [state] { state->endOfRun(); },
    });
}

namespace database_statements {

std::filesystem::path installFolder(const Engine& engine)
{
    return engine.InstallFolder;
}

std::string runningProgramPath(const Engine& engine)
{
    return engine.RunningProgramPath;
}

}

}
