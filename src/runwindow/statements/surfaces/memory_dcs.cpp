#include "runwindow/statements/surfaces/memory_dcs.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/family_state.h"

namespace runwindow {

MemoryDcs& memoryDcs(RunWindow& window)
{
    return window.familyStates().get<MemoryDcs>();
}

}
