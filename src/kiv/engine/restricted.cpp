/*
 * Refusals go through Engine::StopScriptNotAllowed, which zeroes ProgramCounter and sets StopFlag;
 * only RestrictedMode 1 refuses.
 */
#include "kiv/engine/restricted.h"

#include "kiv/engine/engine.h"

namespace kiv {

void stopScriptNotAllowed(Engine& engine)
{
    engine.StopScriptNotAllowed();
}

bool refusedInRestrictedMode(Engine& engine)
{
    if (engine.RestrictedMode != 1)
        return false;
    engine.StopScriptNotAllowed();
    return true;
}

} // namespace kiv
