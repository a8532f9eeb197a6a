#pragma once

// EVENEMENT: event rules, 33 a procedure, each a procedure to call with its
// argument when conditions on the owning procedure's locals hold.

namespace kiv {

class Engine;

void registerEventStatements(Engine& engine);

}
