#include "kiv/statements/database/database_statements.h"

#include "kiv/statements/database/database_handlers.h"

#include "database/database.h"
#include "kiv/engine/engine.h"

#include <memory>

namespace kiv {

namespace {

constexpr int OpOBJBASE = 79;
constexpr int OpENRBASE = 114;
constexpr int OpGESBASE = 131;
constexpr int OpTBLBASE = 138;
constexpr int OpBASEKIV = 198;

}

void registerDatabaseStatements(Engine& engine)
{
    // The record lists outlive every run, so the state lives as long as the engine.
    const auto state = std::make_shared<database::Database>();
    const auto on = [state](void (*handler)(Engine&, database::Database&)) {
        return [state, handler](Engine& e) { handler(e, *state); };
    };
    engine.registerStatement(OpBASEKIV, on(database_statements::execBASEKIV));
    engine.registerStatement(OpENRBASE, on(database_statements::execENRBASE));
    engine.registerStatement(OpOBJBASE, on(database_statements::execOBJBASE));
    engine.registerStatement(OpTBLBASE, on(database_statements::execTBLBASE));
    engine.registerStatement(OpGESBASE, on(database_statements::execGESBASE));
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
