#pragma once
// Restricted mode: a statement option that writes files, runs programs, reaches
// the network or changes the system is refused while RestrictedMode is 1.

namespace kiv {

class Engine;

// Ends the run at the next fetch and lets the host tell the user that the
// function is not allowed. The calling handler returns at once afterwards.
void stopScriptNotAllowed(Engine& engine);

// The one check a refused option makes, before it reads any operand:
// in restricted mode it stops the run as above and answers true.
bool refusedInRestrictedMode(Engine& engine);

} // namespace kiv
