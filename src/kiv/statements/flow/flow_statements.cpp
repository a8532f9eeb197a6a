/*
 * Installs the statements of program flow by passing one engine to the call, branch and jump
 * registrations in turn.
 */
#include "kiv/statements/flow/flow_statements.h"

#include "kiv/statements/flow/branches.h"
#include "kiv/statements/flow/calls.h"
#include "kiv/statements/flow/jumps.h"

namespace kiv {

void registerFlowStatements(Engine& engine)
{
    registerCallStatements(engine);
    registerBranchStatements(engine);
    registerJumpStatements(engine);
}

}
