#pragma once

// The statements of program flow: BLOC, REPETE, GROUPE, TERMINE, FIN, SI and SAUT.

namespace kiv {

class Engine;

void registerFlowStatements(Engine& engine);

// Makes the procedure of key run with argument in L0 as soon as the calling
// handler returns; its TERMINE comes back to the statement after the
// handler's. A handler calls it as its last step. Errors go to ScriptError.
void callProcedure(Engine& engine, int key, int argument);

}
