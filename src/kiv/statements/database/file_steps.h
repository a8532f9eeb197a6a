#pragma once
// The file and folder steps the database statements share. Failures are
// answered, never thrown.

#include "base/text_encoding.h"

#include <filesystem>

namespace database {
class Database;
}

namespace kiv::database_statements {

// A base, table or archive name that may become part of a path: a bare name
// without the comma and double quote that the schema file cannot carry back.
bool pathName(base::TextView name);

// Each path is one of the database's (Database::inRoot and the like), reached
// inside the bases' root held open: a link leading outside names nothing.
bool pathExists(const database::Database& db, const std::filesystem::path& path);
bool isFolder(const database::Database& db, const std::filesystem::path& path);
// A visible regular file.
bool isFile(const database::Database& db, const std::filesystem::path& path);
void removeFile(const database::Database& db, const std::filesystem::path& path);
// A file of the bases' root copied to another, both opened inside the root held
// open; the target is replaced only by a complete copy.
bool copyFile(const database::Database& db, const std::filesystem::path& from, const std::filesystem::path& to);
// Every file and folder of the tree and the folder itself, walked by the folders held open.
void removeTree(const database::Database& db, const std::filesystem::path& folder);
// The folder made when missing (one level).
void ensureFolder(const database::Database& db, const std::filesystem::path& folder);

}
