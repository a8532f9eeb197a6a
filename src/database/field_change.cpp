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
bool putInPlace(const Database& database, const fs::path& schema, const fs::path& table)
{
    if (database.exists(pendingFile(table)) && !database.replaceFile(pendingFile(table), table))
        return false;
    return database.replaceFile(pendingFile(schema), schema);
}

template <typename WriteTable>
bool changeFields(Database& database, int b, int t, WriteTable writeTable, const std::vector<fs::path>& dropped)
{
    const fs::path schema = database.schemaFile(database.DatabaseCatalogue[static_cast<std::size_t>(b)].Name);
    const fs::path table = database.tableFile(b, t);
    // A table file that names no file inside the root (a link leading out) is not rebuilt.
    if (schema.empty() || table.empty())
        return false;
    database.removeFile(pendingFile(table));
    const bool committed = writeTable(pendingFile(table))
        && database.writeFile(pendingFile(schema), schemaBytes(database.DatabaseCatalogue[static_cast<std::size_t>(b)]));
    const bool placed = committed && putInPlace(database, schema, table);
    if (!committed)
        database.removeFile(pendingFile(table));
    database.ReloadDatabaseBase(b);
    if (placed)
        deleteFiles(database, dropped);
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
        entry.Fields[static_cast<std::size_t>(f)] = { base::Text(RemovedFieldMark), 0, 0, 0 };
        return true;
    };
    return changeFields(database, b, t, writeTable, attachments);
}

void finishFieldChanges(const Database& database)
{
    const fs::path root = database.DatabaseRoot;
    if (root.empty())
        return;
    const base::Text schemaSuffix(".bkv");
    for (const base::ConfinedListing& entry : database.rootEntries()) {
        const fs::path file = root / entry.name;
        const base::Text name = base::fileNameText(entry.name);
        const base::Text lower = base::lowerCase(name);
        const bool pending = lower.ends_with(schemaSuffix + PendingSuffix);
        if (!pending && !(lower.ends_with(schemaSuffix) && lower.size() > schemaSuffix.size()))
            continue;
        const base::Text schemaName = pending ? name.substr(0, name.size() - PendingSuffix.size()) : name;
        const base::Text baseName = schemaName.substr(0, schemaName.size() - schemaSuffix.size());
        std::string bytes;
        if (!base::isBareName(baseName) || !database.readFile(file, bytes))
            continue;
        // A schema with no pending one beside it is in place: a pending table file is a change not committed.
        if (!pending && database.exists(pendingFile(file)))
            continue;
        for (const DatabaseTable& table : parseSchema(bytes).tables) {
            const fs::path tableFile = base::isBareName(kiv::trimSpaces(table.Name)) ? database.tableFile(baseName, table.Name) : fs::path();
            if (tableFile.empty())
                continue;
            if (!pending)
                database.removeFile(pendingFile(tableFile));
            else if (database.exists(pendingFile(tableFile)))
                database.replaceFile(pendingFile(tableFile), tableFile);
        }
        if (pending)
            database.replaceFile(file, file.parent_path() / file.stem());
    }
}

}
