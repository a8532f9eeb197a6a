#include "database/field_change.h"

#include "database/database.h"
#include "database/schema_file.h"
#include "database/table_maintenance.h"

#include "base/bare_name.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <string>
#include <system_error>
#include <vector>

namespace database {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view PendingSuffix = ".pending";

fs::path pendingFile(const fs::path& file)
{
    fs::path pending = file;
    pending += PendingSuffix;
    return pending;
}

// Puts a committed change in place: the table file first, then the schema,
// whose pending file stands for the commit until it is gone.
bool putInPlace(const fs::path& schema, const fs::path& table)
{
    std::error_code error;
    if (fs::exists(pendingFile(table), error))
        fs::rename(pendingFile(table), table, error);
    if (error)
        return false;
    fs::rename(pendingFile(schema), schema, error);
    return !error;
}

template <typename WriteTable>
bool changeFields(Database& database, int b, int t, WriteTable writeTable, const std::vector<fs::path>& dropped)
{
    const fs::path schema = database.schemaFile(database.DatabaseCatalogue[static_cast<std::size_t>(b)].Name);
    const fs::path table = database.tableFile(b, t);
    // A table file that names no file inside the root (a link leading out) is not rebuilt.
    if (schema.empty() || table.empty())
        return false;
    std::error_code ignored;
    fs::remove(pendingFile(table), ignored);
    const bool committed = writeTable(pendingFile(table))
        && database.writeFile(pendingFile(schema), schemaBytes(database.DatabaseCatalogue[static_cast<std::size_t>(b)]));
    const bool placed = committed && putInPlace(schema, table);
    if (!committed)
        fs::remove(pendingFile(table), ignored);
    database.ReloadDatabaseBase(b);
    if (placed)
        deleteFiles(dropped);
    return placed;
}

}

bool addField(Database& database, int b, int t, DatabaseField field)
{
    database.CloseDatabaseFiles();
    const std::int16_t slotLength = database.table(b, t).SlotLength;
    if (field.Name.size() >= static_cast<std::size_t>(slotLength))
        field.Name.resize(static_cast<std::size_t>(slotLength - 1));
    // The records are read with the old fields; the schema then lists the new one.
    const auto writeTable = [&](const fs::path& target) {
        if (!AddFieldToTableFile(database, field.FieldType, b, t, target))
            return false;
        DatabaseTable& entry = database.table(b, t);
        entry.dropKeys();
        entry.Fields.push_back(field);
        return true;
    };
    return changeFields(database, b, t, writeTable, {});
}

bool removeField(Database& database, int b, int t, int f)
{
    database.CloseDatabaseFiles();
    // Filled by the rewrite; the files go once the new table file is in place.
    std::vector<fs::path> attachments;
    const auto writeTable = [&](const fs::path& target) {
        if (!RemoveFieldFromTableFile(database, f, b, t, target, attachments))
            return false;
        DatabaseTable& entry = database.table(b, t);
        entry.dropKeys();
        entry.Fields[static_cast<std::size_t>(f)] = { RemovedFieldMark, 0, 0, 0 };
        return true;
    };
    return changeFields(database, b, t, writeTable, attachments);
}

void finishFieldChanges(const Database& database)
{
    const fs::path root = database.DatabaseRoot;
    if (root.empty())
        return;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        files.push_back(entry.path());
    }
    const std::string schemaSuffix = ".bkv";
    for (const fs::path& file : files) {
        const std::string name = base::fileNameText(file.filename());
        const std::string lower = base::lowerCase(name);
        const bool pending = lower.ends_with(schemaSuffix + std::string(PendingSuffix));
        if (!pending && !(lower.ends_with(schemaSuffix) && lower.size() > schemaSuffix.size()))
            continue;
        const std::string schemaName = pending ? name.substr(0, name.size() - PendingSuffix.size()) : name;
        const std::string baseName = schemaName.substr(0, schemaName.size() - schemaSuffix.size());
        std::string bytes;
        if (!base::isBareName(baseName) || !database.readFile(file, bytes))
            continue;
        std::error_code ignored;
        // A schema with no pending one beside it is in place: a pending table file is a change not committed.
        if (!pending && fs::exists(pendingFile(file), ignored))
            continue;
        for (const DatabaseTable& table : parseSchema(bytes).tables) {
            if (!base::isBareName(kiv::trimSpaces(table.Name)))
                continue;
            const fs::path tableFile = database.tableFile(baseName, table.Name);
            if (!pending)
                fs::remove(pendingFile(tableFile), ignored);
            else if (fs::exists(pendingFile(tableFile), ignored))
                fs::rename(pendingFile(tableFile), tableFile, ignored);
        }
        if (pending)
            fs::rename(file, file.parent_path() / file.stem(), ignored);
    }
}

}
