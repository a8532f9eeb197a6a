#pragma once

// LIAISON: 65 call links, each a procedure, its argument, an enabled flag and
// the caller's locals copied to the procedure before the call and back after.

namespace kiv {

class Engine;

void registerLinkStatements(Engine& engine);

}
