/*
 * Hands out the one MemoryDcs kept in the host's family states.
 */
#include "runwindow/statements/surfaces/memory_dcs.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

namespace runwindow {

MemoryDcs& memoryDcs(StatementHost& host)
{
    return host.familyStates().get<MemoryDcs>();
}

}
