#pragma once
// The file and folder steps the database statements share. Failures are
// answered, never thrown.

#include <filesystem>
#include <string>

namespace database {
class Database;
}

namespace kiv::database_statements {

// A base, table or archive name that may become part of a path: a bare name
// without the comma and double quote that the schema file cannot carry back.
bool pathName(const std::string& name);

bool pathExists(const std::filesystem::path& path);
bool isFolder(const std::filesystem::path& path);
// A visible regular file.
bool isFile(const std::filesystem::path& path);
void removeFile(const std::filesystem::path& path);
// A file of the bases' root copied to another, both opened inside the root held
// open; the target is replaced only by a complete copy.
bool copyFile(const database::Database& db, const std::filesystem::path& from, const std::filesystem::path& to);
// Every file and folder of the tree and the folder itself.
void removeTree(const std::filesystem::path& folder);
// The folder made when missing (one level).
void ensureFolder(const std::filesystem::path& folder);

}
