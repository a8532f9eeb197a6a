#include "kiv/statements/engine_statements.h"

#include "kiv/statements/flow/flow_statements.h"

namespace kiv {

void registerEngineStatements(Engine& engine)
{
    registerFlowStatements(engine);
}

}
