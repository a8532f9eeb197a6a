#pragma once

// The database statements BASEKIV, ENRBASE, OBJBASE, TBLBASE and GESBASE on
// one database state per engine.

namespace kiv {

class Engine;

void registerDatabaseStatements(Engine& engine);

}
