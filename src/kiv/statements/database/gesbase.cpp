// GESBASE: archives of whole bases, their export and import, and copies of
// the structure of bases and tables inside the database root.

#include "kiv/engine/script_path.h"
#include "kiv/statements/database/database_handlers.h"
#include "kiv/statements/database/file_steps.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/database.h"
#include "database/slot_file.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/zim_archive.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_window.h"

#include <algorithm>
#include <random>

#include <fcntl.h>

namespace kiv::database_statements {

using database::Database;
using database::NotFound;

namespace {

// archiveBase packs the schema under this name and restoreBase looks for it under the same one, so
// changing it would leave the schema in existing archives unfound.
const char* const SchemaCopy = "-base-.bkv";

std::filesystem::path archiveFolder(const Database& db) { return db.inRoot("-Archives-"); }
// The name goes into the path as it stands, so callers check it with pathName first.
std::filesystem::path archiveFile(const Database& db, const base::Text& name) { return archiveFolder(db) / base::fileNamePath(name + ".zim"); }

// The folder at path, opened (O_PATH) inside the root held open; none when it is no folder.
base::FileDescriptor openFolder(const Database& db, const std::filesystem::path& path)
{
    // With O_PATH, O_NOFOLLOW alone would open a symbolic link itself; O_DIRECTORY makes that
    // fail, so a link in the last place gives no folder.
    const base::ConfinedEntry entry = db.entryOf(path);
    return base::FileDescriptor(entry.folder
            ? ::openat(entry.folder.get(), entry.name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
            : -1);
}

// Rebuilds the list that option C reads by index and that listed searches.
void listArchives(Database& db)
{
    db.BaseArchiveNames.clear();
    // The old names are already gone at this point, so a missing root or archive folder leaves an
    // empty list.
    if (db.DatabaseRoot.empty() || !isFolder(db, archiveFolder(db)))
        return;
    for (const auto& entry : base::entriesOf(openFolder(db, archiveFolder(db)))) {
        const base::Text name = trimSpaces(base::fileNameText(std::filesystem::path(entry.name)));
        // The length test comes first because the cuts below need more than four characters; it
        // also drops a file called just ".zim". The ending may be in any case: "stock.zim" and
        // "stock.ZIM" are both listed as "stock".
        if (S_ISREG(entry.facts.st_mode) && name.size() > 4 && base::lowerCase(name.substr(name.size() - 4)) == ".zim" && name[0] != '.')
            db.BaseArchiveNames.push_back(name.substr(0, name.size() - 4));
    }
    // Folder entries come in no fixed order, so sorting gives C stable indices. The cut to 32767
    // comes afterwards and therefore drops the names that sort last.
    std::sort(db.BaseArchiveNames.begin(), db.BaseArchiveNames.end());
    if (db.BaseArchiveNames.size() > 32767)
        db.BaseArchiveNames.resize(32767);
}

// Looks in the list in memory, not in the folder, so an archive added since the list was built is
// not found. Only the stored name is lower-cased; name has to be in lower case already to match.
int listed(const Database& db, const base::Text& name)
{
    for (std::size_t i = 0; i < db.BaseArchiveNames.size(); ++i)
        if (base::lowerCase(trimSpaces(db.BaseArchiveNames[i])) == name)
            return static_cast<int>(i);
    return -1;
}

// Builds a hidden, random name in the same parent folder, such as ".stock.restore-123" for
// "stock". Sharing the parent lets the unpacked folder take its final place by a rename.
std::filesystem::path besideFolder(const std::filesystem::path& folder)
{
    static std::mt19937 generator { std::random_device {}() };
    std::filesystem::path beside = ".";
    beside += folder.filename();
    beside += ".restore-" + std::to_string(generator());
    return folder.parent_path() / beside;
}

// A: the base's folder, with a copy of its schema, packed into its archive.
bool archiveBase(Database& db, const base::Text& name)
{
    // A base consists of a schema file and a folder beside it; both must be there before packing.
    if (!db.usable() || !pathName(name) || !pathExists(db, db.schemaFile(name)) || !isFolder(db, db.baseFolder(name)))
        return false;
    db.CloseDatabaseFiles();
    ensureFolder(db, archiveFolder(db));
    const auto copy = db.baseFolder(name) / SchemaCopy;
    // A failed schema copy makes done false and so skips the packing, but the clean-up and the new
    // listing below still run.
    bool done = copyFile(db, db.schemaFile(name), copy);
    // Packed from the base's folder opened inside the root; the archive is replaced only by a
    // complete new one, written beside it there.
    const base::ConfinedFolder files(openFolder(db, db.baseFolder(name)), db.baseFolder(name));
    base::ConfinedEntry target = db.entryOf(archiveFile(db, name));
    base::ReplacingFile out(std::move(target.folder), std::move(target.name), target.path);
    // An archive into which nothing was written counts as a failure.
    done = done && files.isOpen() && base::zim::writeArchive(files, db.baseFolder(name), out).written > 0;
    // The copy is removed whatever the outcome, so it does not stay among the base's own files.
    removeFile(db, copy);
    listArchives(db);
    return done;
}

// D: the base replaced by what its archive holds; the former base stays
// until the archive is unpacked whole.
bool restoreBase(Database& db, const base::Text& name)
{
    if (db.DatabaseRoot.empty() || !pathName(name) || listed(db, name) < 0 || !isFolder(db, archiveFolder(db)) || !pathExists(db, archiveFile(db, name)))
        return false;
    const base::FileDescriptor archive = db.openFile(archiveFile(db, name));
    // An archive whose index cannot be read is refused before anything on disk changes.
    if (!base::zim::readIndex(archive, name))
        return false;
    db.CloseDatabaseFiles();
    const auto folder = db.baseFolder(name);
    const auto fresh = besideFolder(folder);
    db.makeFolder(fresh);
    // Unpacked into the new folder opened inside the root.
    const auto into = openFolder(db, fresh);
    const auto result = into ? base::zim::extractArchive(archive, name, into, fresh) : base::zim::ExtractResult {};
    // All entries must have been unpacked. If 11 of 12 came out, the new folder is removed and the
    // former base is still untouched.
    if (!result.readable || result.unpacked == 0 || result.unpacked < result.entries) {
        removeTree(db, fresh);
        return false;
    }
    // From here on the former base is given up; its folder has to go first so that its name is
    // free for the rename.
    removeTree(db, folder);
    removeFile(db, db.schemaFile(name));
    if (!db.renameEntry(fresh, folder))
        return false;
    // The schema file has its place outside the base's folder, so the packed copy is put back
    // there and then taken out of the folder.
    if (pathExists(db, folder / SchemaCopy)) {
        copyFile(db, folder / SchemaCopy, db.schemaFile(name));
        removeFile(db, folder / SchemaCopy);
    }
    // The catalogue is reloaded last, when folder and schema are both in place.
    db.LoadDatabaseCatalogue();
    return true;
}

// An empty table file is a single slot holding the record count 0, in the length of the table's
// slots.
bool writeEmptyTable(const Database& db, const std::filesystem::path& path, int slotLength)
{
    return db.writeFile(path, database::countSlot(0, slotLength));
}

// K: a new empty base with the tables and fields of another.
bool copyBaseStructure(Database& db, const base::Text& from, const base::Text& to)
{
    if (!db.usable() || !pathName(from) || !pathName(to) || from == to)
        return false;
    // The folder test also catches a leftover folder of that name which the catalogue does not
    // know.
    if (db.FindDatabaseBase(from) == NotFound || db.FindDatabaseBase(to) != NotFound || pathExists(db, db.baseFolder(to)))
        return false;
    db.CloseDatabaseFiles();
    copyFile(db, db.schemaFile(from), db.schemaFile(to));
    ensureFolder(db, db.baseFolder(to));
    // The new base enters the catalogue through its copied schema, so its index can be looked up
    // only after this reload. If the schema copy failed, the lookup finds nothing and the answer
    // is false.
    db.LoadDatabaseCatalogue();
    const std::int16_t b = db.FindDatabaseBase(to);
    if (b == NotFound)
        return false;
    bool done = true;
    for (const auto& table : db.DatabaseCatalogue[static_cast<std::size_t>(b)].Tables) {
        if (!pathName(table.Name))
            continue;
        ensureFolder(db, db.attachmentFolder(to, table.Name));
        // The write stands before "&& done" so that the remaining tables are still made after one
        // has failed.
        done = writeEmptyTable(db, db.tableFile(to, table.Name), table.SlotLength) && done;
    }
    // A source without tables answers false, although the new schema and folder have been made.
    return done && db.DatabaseCatalogue[static_cast<std::size_t>(b)].TableCount() > 0;
}

// Takes over only the slot length and the fields. Loaded keys and counts stay behind, as the new
// table must not list records of the source.
database::DatabaseTable structureOf(const database::DatabaseTable& source, const base::Text& name)
{
    database::DatabaseTable table;
    table.Name = name;
    table.SlotLength = source.SlotLength;
    table.Fields = source.Fields;
    return table;
}

// L: a new empty table with the fields of another, in the same base.
bool copyTableStructure(Database& db, const base::Text& baseName, const base::Text& from, const base::Text& to)
{
    if (!db.usable() || !pathName(baseName) || !pathName(from) || !pathName(to) || from == to)
        return false;
    const std::int16_t b = db.FindDatabaseBase(baseName);
    const std::int16_t t = db.FindDatabaseTable(baseName, from);
    // Source base and table must exist and the new name must still be free in that base.
    if (b == NotFound || t == NotFound || db.FindDatabaseTable(baseName, to) != NotFound)
        return false;
    db.CloseDatabaseFiles();
    auto& tables = db.DatabaseCatalogue[static_cast<std::size_t>(b)].Tables;
    // structureOf builds a separate object before push_back can move the vector's elements, so
    // reading from the same vector is fine here. Afterwards the new table is reached through
    // back().
    tables.push_back(structureOf(tables[static_cast<std::size_t>(t)], to));
    ensureFolder(db, db.attachmentFolder(baseName, to));
    const bool written = writeEmptyTable(db, db.tableFile(baseName, to), tables.back().SlotLength);
    // The schema is written even when the empty table file could not be, because the call stands
    // first in the condition.
    return db.WriteDatabaseSchema(b) && written;
}

// M: a table with its records and attachments copied into another base.
bool copyTable(Database& db, const base::Text& from, const base::Text& tableName, const base::Text& to)
{
    if (!db.usable() || !pathName(from) || !pathName(tableName) || !pathName(to) || from == to)
        return false;
    const std::int16_t s = db.FindDatabaseBase(from);
    const std::int16_t d = db.FindDatabaseBase(to);
    const std::int16_t t = db.FindDatabaseTable(from, tableName);
    if (s == NotFound || d == NotFound || t == NotFound || db.FindDatabaseTable(to, tableName) != NotFound)
        return false;
    db.CloseDatabaseFiles();
    // Copied from the catalogue, so the new table and its paths keep the spelling stored there and
    // not that of the operand.
    const base::Text name = db.table(s, t).Name;
    db.DatabaseCatalogue[static_cast<std::size_t>(d)].Tables.push_back(structureOf(db.table(s, t), name));
    // A source without a table file is no failure: only its structure is copied then.
    bool done = !pathExists(db, db.tableFile(from, name)) || copyFile(db, db.tableFile(from, name), db.tableFile(to, name));
    // The attachment folder is copied as a whole into the target base's folder. The call stands
    // before "&& done" so that it runs even if the table file failed.
    if (isFolder(db, db.attachmentFolder(from, name)))
        done = base::copyIntoHeld(db.entryOf(db.attachmentFolder(from, name)), db.entryOf(db.baseFolder(to))) && done;
    return db.WriteDatabaseSchema(d) && done;
}

// Sets up the window's XArchiv control from nine numbers: 0 to 3 are left, top, width and height,
// 4 appearance, 5 border, 6 orientation, 7 and 8 the colours. Without a window it does nothing.
void placeProgressBar(Engine& engine, const StatementOperands& in)
{
    ScriptWindow* window = engine.RunWindow;
    if (!window)
        return;
    const auto number = [&](int i) { return wholeNumberText(in.arg(i)); };
    const std::pair<const char*, std::string> settings[] = {
        { "Orientation", number(6) }, { "Appearance", number(4) }, { "BorderStyle", number(5) },
        { "Left", number(0) }, { "Top", number(1) }, { "Width", number(2) }, { "Height", number(3) },
        { "Max", "1" }, { "Min", "0" }, { "Value", "0" }, { "BackColor", number(7) }, { "ForeColor", number(8) },
        { "Visible", "True" },
    };
    // The pairs are applied in the order listed, with Visible last, so the bar has its place and
    // colours before it is shown.
    for (const auto& [property, value] : settings)
        window->setControlText("XArchiv", 0, property, value);
}

}

void execGESBASE(Engine& engine, Database& db)
{
    engine.FixArgsFlag = 1;
    const char option = static_cast<char>(engine.ReadOptionLetter());
    StatementOperands in(engine);
    base::Text first, second, third;
    switch (option) {
    case 'A':
        if (readNames(in, { &first }))
            in.storeNumber(archiveBase(db, first) ? 1 : 0);
        return;
    // Scripts usually need B before C, since it refreshes the list and tells how many indices
    // there are.
    case 'B':
        listArchives(db);
        in.storeNumber(static_cast<double>(db.BaseArchiveNames.size()));
        return;
    case 'C': {
        // The bound is the size itself: with 2 archives, index 2 gets through and is answered with
        // an empty text and 0.
        const auto index = in.whole(0, static_cast<std::int64_t>(db.BaseArchiveNames.size()));
        if (!index)
            return;
        const bool found = *index < static_cast<std::int64_t>(db.BaseArchiveNames.size()) && !db.DatabaseRoot.empty();
        if (in.storeTextResult(found ? db.BaseArchiveNames[static_cast<std::size_t>(*index)] : base::Text()))
            in.storeNumber(found ? 1 : 0);
        return;
    }
    case 'D':
        // The operand is read first; in restricted mode the statement then ends before any file is
        // touched and stores no result here.
        if (!readNames(in, { &first }) || refusedInRestrictedMode(engine))
            return;
        in.storeNumber(restoreBase(db, first) ? 1 : 0);
        return;
    case 'E':
        if (in.numbers(9, true))
            placeProgressBar(engine, in);
        return;
    case 'F':
        if (engine.RunWindow)
            engine.RunWindow->setControlText("XArchiv", 0, "Visible", "False");
        return;
    case 'G': {
        if (!readNames(in, { &first }) || refusedInRestrictedMode(engine))
            return;
        // The name is checked before it is used in a path. Deleting does not shorten the list, so
        // indices handed out for C stay valid; pathExists then keeps the deleted name from being
        // used again.
        bool done = !db.DatabaseRoot.empty() && pathName(first) && listed(db, first) >= 0 && pathExists(db, archiveFile(db, first));
        done = done && db.removeFile(archiveFile(db, first));
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'H': {
        if (!readNames(in, { &first, &second }))
            return;
        const int i = listed(db, first);
        // The checks run from left to right and the rename comes last, so it happens only when the
        // source exists and the target name is free.
        bool done = !db.DatabaseRoot.empty() && pathName(first) && pathName(second) && first != second && i >= 0
            && pathExists(db, archiveFile(db, first)) && !pathExists(db, archiveFile(db, second))
            && db.renameEntry(archiveFile(db, first), archiveFile(db, second));
        // The new name takes the old one's place without sorting, so the other indices stay as
        // they are until the list is rebuilt.
        if (done)
            db.BaseArchiveNames[static_cast<std::size_t>(i)] = second;
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'I': {
        if (!readNames(in, { &first }) || !readTrimmed(in, second) || refusedInRestrictedMode(engine))
            return;
        bool done = !db.DatabaseRoot.empty() && pathName(first) && !second.empty() && listed(db, first) >= 0 && pathExists(db, archiveFile(db, first));
        if (done) {
            // A target shorter than four characters is compared whole, which avoids a cut before
            // its start. "a" becomes "a.zim", while "x.ZIM" is left alone.
            if (base::lowerCase(second.size() >= 4 ? second.substr(second.size() - 4) : second) != ".zim")
                second += ".zim";
            std::string bytes;
            // The archive is copied byte for byte through memory; writeScriptFile runs only if the
            // read succeeded.
            done = db.readFile(archiveFile(db, first), bytes) && writeScriptFile(engine, second, bytes);
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'J': {
        if (!readTrimmed(in, first) || !readNames(in, { &second }) || refusedInRestrictedMode(engine))
            return;
        // An import never replaces an archive: the name must be missing from the list here and
        // from the folder further down.
        bool done = !db.DatabaseRoot.empty() && !first.empty() && pathName(second) && listed(db, second) < 0;
        if (done) {
            ensureFolder(db, archiveFolder(db));
            if (base::lowerCase(first.size() >= 4 ? first.substr(first.size() - 4) : first) != ".zim")
                first += ".zim";
            std::string bytes;
            // The outside file is read only once the target is known to be free.
            done = !pathExists(db, archiveFile(db, second)) && readScriptFile(engine, first, bytes);
            if (done) {
                db.CloseDatabaseFiles();
                // The bytes are stored without a look at their content; whether they form a
                // readable archive shows when D reads the index.
                done = db.writeFile(archiveFile(db, second), bytes);
                if (done)
                    db.LoadDatabaseCatalogue();
            }
        }
        in.storeNumber(done ? 1 : 0);
        return;
    }
    case 'K':
        if (readNames(in, { &first, &second }))
            in.storeNumber(copyBaseStructure(db, first, second) ? 1 : 0);
        return;
    case 'L':
        if (readNames(in, { &first, &second, &third }))
            in.storeNumber(copyTableStructure(db, first, second, third) ? 1 : 0);
        return;
    // The operands are source base, table and target base, whereas L takes the base first and then
    // the two tables.
    case 'M':
        if (readNames(in, { &first, &second, &third }))
            in.storeNumber(copyTable(db, first, second, third) ? 1 : 0);
        return;
    default:
        return;
    }
}

}
