// BASEKIV A to L: the database root, bases and tables.

#include "kiv/engine/script_path.h"
#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/file_steps.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/slot_file.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"

#include <ctime>
#include <utility>

#include <sys/stat.h>

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

bool writeNewSchema(Database& db, const base::Text& name)
{
    return db.writeFile(db.schemaFile(name), (name + "\r\n" + base::TextView(today()) + "\r\n0\r\n").bytes());
}

bool writeEmptyTableFile(const Database& db, const std::filesystem::path& path, int slotLength)
{
    return db.writeFile(path, database::countSlot(0, slotLength));
}

// A: the root: the running program's package folder (1) or the common folder (0).
void chooseRoot(StatementOperands& in, Database& db)
{
    const auto where = in.whole(0, 1);
    if (!where)
        return;
    Engine& engine = in.engine();
    // A restricted program reaches only its own package root.
    if (*where == 0 && refusedInRestrictedMode(engine))
        return;
    base::Text folder;
    if (*where == 1) {
        folder = trimSpaces(base::TextView(runningProgramPath(engine)));
        folder = folder.size() >= 4 ? folder.substr(0, folder.size() - 4) + "-rla" : base::Text();
    } else {
        folder = base::Text(pathText(installFolder(engine) / "ressources" / "commun"));
    }
    if (folder.empty()) {
        in.storeNumber(db.DatabaseCount());
        return;
    }
    // The folders are found whatever their letter case; the missing ones are made. A root whose
    // real location lies outside the install folder holds no base.
    const auto root = scriptPath(engine, folder + "/basekiv");
    db.CloseDatabaseFiles();
    if (root.empty()) {
        db.DatabaseRoot.clear();
        in.storeNumber(0);
        return;
    }
    // Each missing folder made, then the root opened, beneath the install folder held open.
    const base::ConfinedFolder& install = scriptRoot(engine);
    const std::filesystem::path below = root.lexically_relative(install.root());
    std::filesystem::path made = install.root();
    for (const auto& part : below)
        install.makeFolderOnDisk(made /= part);
    base::FileDescriptor held = openFoundFile(engine, root, base::OpenFor::Facts);
    struct stat status {};
    if (!held || ::fstat(held.get(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        db.DatabaseRoot.clear();
        in.storeNumber(0);
        return;
    }
    db.holdRoot(root, std::move(held));
    db.LoadDatabaseCatalogue();
    in.storeNumber(db.DatabaseCount());
}

// B: 0 creates a base, 1 deletes it, 2 empties it.
void changeBase(StatementOperands& in, Database& db)
{
    const auto mode = in.whole(0, 2);
    const auto name = in.name();
    if (!mode || !name)
        return;
    if (*mode != 0 && refusedInRestrictedMode(in.engine()))
        return;
    if (db.DatabaseRoot.empty() || !pathName(*name)) {
        in.storeNumber(0);
        return;
    }
    db.CloseDatabaseFiles();
    const auto folder = db.baseFolder(*name);
    const auto schema = db.schemaFile(*name);
    bool done = false;
    if (*mode == 0) {
        if (!isFolder(db, folder))
            done = db.makeFolder(folder) && writeNewSchema(db, *name);
    } else if (isFolder(db, folder)) {
        removeTree(db, folder);
        removeFile(db, schema);
        done = !pathExists(db, folder) && !pathExists(db, schema);
        if (*mode == 2)
            done = done && writeNewSchema(db, *name) && db.makeFolder(folder);
    }
    db.LoadDatabaseCatalogue();
    in.storeNumber(done ? 1 : 0);
}

// C: a new name for a base.
void renameBase(StatementOperands& in, Database& db)
{
    base::Text from, to;
    if (!readNames(in, { &from, &to }))
        return;
    if (!db.usable() || !pathName(from) || !pathName(to) || from == to) {
        in.storeNumber(0);
        return;
    }
    const std::int16_t b = db.FindDatabaseBase(from);
    if (b == NotFound || !isFolder(db, db.baseFolder(from)) || pathExists(db, db.baseFolder(to)) || pathExists(db, db.schemaFile(to))) {
        in.storeNumber(0);
        return;
    }
    db.CloseDatabaseFiles();
    db.DatabaseCatalogue[static_cast<std::size_t>(b)].Name = to;
    bool done = db.WriteDatabaseSchema(b);
    done = done && db.renameEntry(db.baseFolder(from), db.baseFolder(to));
    if (done)
        removeFile(db, db.schemaFile(from));
    else
        removeFile(db, db.schemaFile(to)); // the base keeps its old name whole
    db.LoadDatabaseCatalogue();
    in.storeNumber(done ? 1 : 0);
}

// G: 0 creates a table, 1 deletes it, 2 empties it.
void changeTable(StatementOperands& in, Database& db)
{
    const auto modeRead = in.whole(0, 2);
    const auto baseRead = in.name();
    const auto tableRead = in.name();
    const auto slotRead = in.whole(20, 255);
    if (!modeRead || !baseRead || !tableRead || !slotRead)
        return;
    const std::int64_t mode = *modeRead, slot = *slotRead;
    const base::Text& baseName = *baseRead;
    const base::Text& tableName = *tableRead;
    if (mode != 0 && refusedInRestrictedMode(in.engine()))
        return;
    if (!db.usable() || !pathName(baseName) || !pathName(tableName)) {
        in.storeNumber(0);
        return;
    }
    const std::int16_t b = db.FindDatabaseBase(baseName);
    if (b == NotFound) {
        in.storeNumber(0);
        return;
    }
    db.CloseDatabaseFiles();
    const std::int16_t t = db.FindDatabaseTable(baseName, tableName);
    const auto tab = db.tableFile(baseName, tableName);
    const auto folder = db.attachmentFolder(baseName, tableName);
    removeFile(db, tab);
    removeTree(db, folder);
    auto& tables = db.DatabaseCatalogue[static_cast<std::size_t>(b)].Tables;
    if (mode == 0 && t == NotFound) {
        database::DatabaseTable table;
        table.Name = tableName;
        table.SlotLength = static_cast<std::int16_t>(slot);
        tables.push_back(std::move(table));
    } else if (mode == 1 && t != NotFound) {
        tables[static_cast<std::size_t>(t)].Name = base::Text(database::DeletedTableMark);
        tables[static_cast<std::size_t>(t)].Fields.clear();
    } else if (mode == 2 && t != NotFound) {
        tables[static_cast<std::size_t>(t)].dropKeys();
        tables[static_cast<std::size_t>(t)].SlotLength = static_cast<std::int16_t>(slot);
    }
    bool done = true;
    if (mode == 0 || mode == 2) {
        ensureFolder(db, folder);
        done = isFolder(db, folder) && writeEmptyTableFile(db, tab, static_cast<int>(slot));
    } else {
        done = !pathExists(db, tab) && !pathExists(db, folder);
    }
    done = db.WriteDatabaseSchema(b) && done;
    in.storeNumber(done ? 1 : 0);
}

// H: a new name for a table.
void renameTable(StatementOperands& in, Database& db)
{
    base::Text baseName, from, to;
    if (!readNames(in, { &baseName, &from, &to }))
        return;
    if (!db.usable() || !pathName(baseName) || !pathName(from) || !pathName(to) || from == to) {
        in.storeNumber(0);
        return;
    }
    const std::int16_t b = db.FindDatabaseBase(baseName);
    const std::int16_t t = db.FindDatabaseTable(baseName, from);
    if (b == NotFound || t == NotFound || db.FindDatabaseTable(baseName, to) != NotFound) {
        in.storeNumber(0);
        return;
    }
    db.CloseDatabaseFiles();
    db.table(b, t).Name = to;
    const auto oldFolder = db.attachmentFolder(baseName, from);
    const auto newFolder = db.attachmentFolder(baseName, to);
    if (isFolder(db, oldFolder) && !pathExists(db, newFolder))
        db.renameEntry(oldFolder, newFolder);
    const auto oldFile = db.tableFile(baseName, from);
    const auto newFile = db.tableFile(baseName, to);
    if (pathExists(db, oldFile) && !pathExists(db, newFile))
        db.renameEntry(oldFile, newFile);
    in.storeNumber(db.WriteDatabaseSchema(b) ? 1 : 0);
}

}

void execBASEKIV(Engine& engine, Database& db)
{
    engine.FixArgsFlag = 1;
    const char option = static_cast<char>(engine.ReadOptionLetter());
    StatementOperands in(engine);
    switch (option) {
    case 'A':
        return chooseRoot(in, db);
    case 'B':
        return changeBase(in, db);
    case 'C':
        return renameBase(in, db);
    case 'D':
        in.storeNumber(db.DatabaseCount());
        return;
    case 'E': {
        const auto index = in.whole(0, db.DatabaseCount());
        if (!index)
            return;
        const bool found = !db.DatabaseRoot.empty() && *index < db.DatabaseCount();
        in.storeTextResult(found ? db.DatabaseCatalogue[static_cast<std::size_t>(*index)].Name : base::Text());
        return;
    }
    case 'F': {
        const auto baseName = in.name();
        if (!baseName)
            return;
        const std::int16_t b = db.FindDatabaseBase(*baseName);
        in.storeNumber(b == NotFound ? -1 : b);
        return;
    }
    case 'G':
        return changeTable(in, db);
    case 'H':
        return renameTable(in, db);
    case 'I': {
        const auto baseName = in.name();
        if (!baseName)
            return;
        const std::int16_t b = db.FindDatabaseBase(*baseName);
        in.storeNumber(b == NotFound ? 0 : db.DatabaseCatalogue[static_cast<std::size_t>(b)].TableCount());
        return;
    }
    case 'J': {
        const auto baseName = in.name();
        const auto index = in.whole(0, 32000);
        if (!baseName || !index)
            return;
        const std::int16_t b = db.FindDatabaseBase(*baseName);
        base::Text name;
        if (b != NotFound && *index < db.DatabaseCatalogue[static_cast<std::size_t>(b)].TableCount())
            name = db.table(b, static_cast<int>(*index)).Name;
        in.storeTextResult(name);
        return;
    }
    case 'K':
    case 'L': {
        base::Text baseName, tableName;
        if (!readNames(in, { &baseName, &tableName }))
            return;
        const std::int16_t b = db.FindDatabaseBase(baseName);
        const std::int16_t t = db.FindDatabaseTable(baseName, tableName);
        if (option == 'K')
            in.storeNumber(t == NotFound ? -1 : t);
        else
            in.storeNumber(b == NotFound || t == NotFound || baseName.empty() || tableName.empty() ? 0 : db.table(b, t).SlotLength);
        return;
    }
    default:
        if (option >= 'M' && option <= 'Z')
            execBASEKIVField(engine, db, option);
        return;
    }
}

}
