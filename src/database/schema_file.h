#pragma once
// The schema file ".bkv" of a base: its name, creation date, then each table
// (name, slot length, field count) followed by its fields (name, type and the
// two limits), one value a line, CR LF, Windows-1252.

#include "database/catalogue.h"

#include <filesystem>
#include <optional>
#include <string>

namespace database {

class Database;

// The file's bytes for base, leaving out deleted tables and removed fields.
std::string schemaBytes(const DatabaseBase& base);

struct SchemaContent {
    std::string creationDate;
    std::vector<DatabaseTable> tables;
};

// Reads a schema file. A file that ends early keeps the tables and fields
// read whole before its end. Nothing when it cannot be read.
std::optional<SchemaContent> readSchemaFile(const Database& database, const std::filesystem::path& file);
SchemaContent parseSchema(const std::string& bytes);

// A limit as the schema and column files write it: rounded to 15 decimal
// places, up to 15 significant digits, "0.5", "-0.25", "1E+20".
std::string limitText(double value);
// A limit line read back: every "," taken as ".", then its leading number.
double readLimit(const std::string& line);

}
