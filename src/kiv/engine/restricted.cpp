#include "kiv/engine/restricted.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"

namespace kiv {

void stopScriptNotAllowed(Engine& engine)
{
    engine.ProgramCounter = 0;
    engine.StopFlag = 1;
    if (engine.host())
        engine.host()->tellScriptNotAllowed();
}

bool refusedInRestrictedMode(Engine& engine)
{
    if (engine.RestrictedMode != 1)
        return false;
    stopScriptNotAllowed(engine);
    return true;
}

} // namespace kiv
