#pragma once
// The handlers of the database statements, each on the engine's one database state.

#include <filesystem>
#include <string>

namespace database {
class Database;
}

namespace kiv {

class Engine;

namespace database_statements {

void execBASEKIV(Engine& engine, database::Database& database);
void execBASEKIVField(Engine& engine, database::Database& database, char option);
void execENRBASE(Engine& engine, database::Database& database);
void execENRBASEValue(Engine& engine, database::Database& database, char option);
void execENRBASERecord(Engine& engine, database::Database& database, char option);
void execENRBASEList(Engine& engine, database::Database& database, char option);
void execOBJBASE(Engine& engine, database::Database& database);
void execTBLBASE(Engine& engine, database::Database& database);
void execGESBASE(Engine& engine, database::Database& database);

// The folders the statements build on: the install folder and the package
// folder of the running program.
std::filesystem::path installFolder(const Engine& engine);
std::string runningProgramPath(const Engine& engine);

}
}
