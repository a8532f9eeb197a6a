#pragma once

// FONCTION: defines, reads back and clears the entries of the formula table,
// and evaluates one entry or a chain of them against a procedure's locals.

namespace kiv {

class Engine;

void registerFormulaStatements(Engine& engine);

}
