/*
 * Keeps the catalogue of bases and tables in memory, together with the table files open on them
 * and their key lists. Paths go through rootFolder, which follows DatabaseRoot. A table's
 * FileNumber is an index into m_files, so closing a file and resetting that number belong
 * together. Loading or reloading a schema replaces the tables, and with them their keys and
 * numbers. Record access starts at OpenTableFile, through TableAccess; LoadTableKeys reads the
 * keys from there, and FindRecordByKey and RenameListedKey then work on the lists in memory.
 */
#include "database/database.h"

#include "database/field_change.h"
#include "database/schema_file.h"

#include "base/bare_name.h"
#include "base/confined_path.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

namespace database {

namespace {

// The name without the spaces at its ends, in place.
base::TextView withoutEndSpaces(base::TextView name)
{
    // The result is a view into the caller's text and lives no longer than that. A name of spaces
    // alone must leave early, since substr throws when it starts at npos.
    const auto first = name.find_first_not_of(" ");
    if (first == std::string_view::npos)
        return {};
    return name.substr(first, name.find_last_not_of(" ") - first + 1);
}

// A catalogue name against a comparable one, without a copy of either.
bool matches(const base::Text& stored, const base::Text& wanted)
{
    // wanted must already come from comparableName; the stored name is trimmed here at each
    // comparison. A stored name that is not a bare name matches nothing.
    const base::TextView name = withoutEndSpaces(stored);
    return base::equalsIgnoringCase(name, wanted) && base::isBareName(name);
}

// A schema file as the root's listing gives it.
struct ListedSchema {
    base::Text name; // the base's name
    std::filesystem::path file;
};

void sayUnreadable(const ListedSchema& schema)
{
    std::fprintf(stderr, "Qaros : la base %s n'a pas pu être lue (%s).\n", base::toUtf8(schema.name).c_str(),
        base::pathUtf8(schema.file).c_str());
}

// The count stated in slot 1, held to the records that slots reach into.
std::int16_t heldCount(std::int16_t stated, std::int64_t slots, int fieldCount)
{
    // Records start at slot 2 and take one slot for the key and one per field. With 3 fields and
    // 10 slots they start at 2, 6 and 10, so at most 3 are counted, the last one even if just its
    // key slot is there. A negative stated count passes through, and callers test for it.
    const std::int64_t present = slots >= 2 ? (slots - 2) / (fieldCount + 1) + 1 : 0;
    return static_cast<std::int16_t>(std::min<std::int64_t>(stated, present));
}

void freshTables(std::vector<DatabaseTable>& tables)
{
    // Numbers and key lists that came with the schema content mean nothing for newly loaded
    // tables, so each table starts closed and without keys.
    for (auto& table : tables) {
        table.dropKeys();
        table.FileNumber = NoFile;
    }
}

}

std::filesystem::path Database::tableFile(int b, int t) const
{
    // b and t are not checked here; they must be positions the Find functions returned, not
    // NotFound.
    const auto& base = DatabaseCatalogue[static_cast<std::size_t>(b)];
    return tableFile(base.Name, base.Tables[static_cast<std::size_t>(t)].Name);
}

std::filesystem::path Database::attachmentFolder(int b, int t) const
{
    const auto& base = DatabaseCatalogue[static_cast<std::size_t>(b)];
    return attachmentFolder(base.Name, base.Tables[static_cast<std::size_t>(t)].Name);
}

std::filesystem::path Database::attachmentFile(int b, int t, base::TextView fileName) const
{
    const auto& base = DatabaseCatalogue[static_cast<std::size_t>(b)];
    return inRoot(base.Name + "/" + base.Tables[static_cast<std::size_t>(t)].Name + "/" + fileName);
}

void Database::holdRoot(std::filesystem::path root, base::FileDescriptor folder)
{
    // root is still needed to build the folder, so it is moved into DatabaseRoot afterwards. With
    // both equal, rootFolder keeps the descriptor given here as long as it is open.
    m_rootFolder = base::ConfinedFolder(std::move(folder), root);
    DatabaseRoot = std::move(root);
}

const base::ConfinedFolder& Database::rootFolder() const
{
    // Assigning DatabaseRoot is enough to change folders: the next call notices the difference and
    // opens the new root. A folder that could not be opened is tried again at each call.
    if (m_rootFolder.root() != DatabaseRoot || !m_rootFolder.isOpen())
        m_rootFolder = base::ConfinedFolder(DatabaseRoot);
    return m_rootFolder;
}

std::filesystem::path Database::inRoot(base::TextView relative) const
{
    return rootFolder().path({}, relative);
}

std::unique_ptr<SlotFile> Database::openSlotFile(const std::filesystem::path& path, int slotLength) const
{
    return SlotFile::open(rootFolder().openOnDisk(path, base::OpenFor::Updating), slotLength);
}

base::FileDescriptor Database::openFile(const std::filesystem::path& path) const
{
    return rootFolder().openOnDisk(path, base::OpenFor::Reading, base::IfMissing::Fail);
}

bool Database::readFile(const std::filesystem::path& path, std::string& bytes) const
{
    const base::FileDescriptor file = openFile(path);
    struct stat status {};
    // The kind is checked on the open descriptor, so the check and the reading concern the same
    // file even if the name changes hands in between. Folders and devices give false.
    return file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && base::readOpenFile(file, bytes);
}

bool Database::writeFile(const std::filesystem::path& path, std::string_view bytes) const
{
    base::ConfinedEntry entry = rootFolder().entryOnDisk(path);
    base::ReplacingFile file(std::move(entry.folder), std::move(entry.name), entry.path);
    // commit runs after a successful write only, so a partly written file is not put in place.
    return file.write(bytes) && file.commit();
}

base::ConfinedEntry Database::entryOf(const std::filesystem::path& path) const
{
    return rootFolder().entryOnDisk(path);
}

bool Database::exists(const std::filesystem::path& path) const
{
    return static_cast<bool>(rootFolder().openOnDisk(path, base::OpenFor::Facts, base::IfMissing::Fail));
}

bool Database::isFolder(const std::filesystem::path& path) const
{
    const base::FileDescriptor folder = rootFolder().openOnDisk(path, base::OpenFor::Facts, base::IfMissing::Fail);
    struct stat status {};
    return folder && ::fstat(folder.get(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Database::isFile(const std::filesystem::path& path) const
{
    const base::FileDescriptor file = rootFolder().openOnDisk(path, base::OpenFor::Facts, base::IfMissing::Fail);
    struct stat status {};
    return file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Database::makeFolder(const std::filesystem::path& path) const
{
    return rootFolder().makeFolderOnDisk(path);
}

bool Database::renameEntry(const std::filesystem::path& from, const std::filesystem::path& to) const
{
    return rootFolder().renameOnDisk(from, to) == 0;
}

bool Database::replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) const
{
    return rootFolder().replaceOnDisk(from, to) == 0;
}

bool Database::removeFile(const std::filesystem::path& path) const
{
    return rootFolder().removeFileOnDisk(path);
}

std::vector<base::ConfinedListing> Database::rootEntries() const
{
    return rootFolder().listOnDisk(DatabaseRoot);
}

std::int16_t Database::FindDatabaseBase(base::TextView name) const
{
    if (!usable())
        return NotFound;
    const base::Text wanted = comparableName(name);
    // The bound NotFound keeps each position within 16 bits and distinct from the answer for a
    // failed search. The first match in catalogue order wins.
    for (std::size_t b = 0; b < DatabaseCatalogue.size() && b < NotFound; ++b)
        if (matches(DatabaseCatalogue[b].Name, wanted))
            return static_cast<std::int16_t>(b);
    return NotFound;
}

std::int16_t Database::FindDatabaseTable(base::TextView base, base::TextView table) const
{
    const std::int16_t b = FindDatabaseBase(base);
    if (b == NotFound)
        return NotFound;
    const base::Text wanted = comparableName(table);
    const auto& tables = DatabaseCatalogue[static_cast<std::size_t>(b)].Tables;
    for (std::size_t t = 0; t < tables.size() && t < NotFound; ++t)
        if (matches(tables[t].Name, wanted))
            return static_cast<std::int16_t>(t);
    return NotFound;
}

std::int16_t Database::FindDatabaseField(base::TextView base, base::TextView table, base::TextView field) const
{
    const std::int16_t b = FindDatabaseBase(base);
    const std::int16_t t = FindDatabaseTable(base, table);
    // Both positions are tested before either is used as an index. FindDatabaseTable looks the
    // base up again, so an unknown base gives NotFound for both.
    if (b == NotFound || t == NotFound)
        return NotFound;
    const auto& fields = DatabaseCatalogue[static_cast<std::size_t>(b)].Tables[static_cast<std::size_t>(t)].Fields;
    for (std::size_t f = 0; f < fields.size() && f < NotFound; ++f)
        if (comparableName(fields[f].Name) == field)
            return static_cast<std::int16_t>(f);
    return NotFound;
}

void Database::LoadDatabaseCatalogue()
{
    // Files are closed while the old catalogue still exists, because its tables hold the file
    // numbers to reset.
    CloseDatabaseFiles();
    DatabaseCatalogue.clear();
    if (DatabaseRoot.empty())
        return;
    // This runs before the folder is listed, so the schemas are read as it leaves them.
    finishFieldChanges(*this);
    std::vector<ListedSchema> listed;
    std::error_code error;
    // The error code forms do not throw. An error ends the listing, and the schemas found until
    // then are still loaded.
    for (std::filesystem::directory_iterator it(DatabaseRoot, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code kindError;
        if (!entry.is_regular_file(kindError))
            continue;
        const base::Text name = base::fileNameText(entry.path().filename());
        // The extension counts in either case, so Clients.BKV gives the base Clients. A file
        // called just .bkv, or one whose name starts with a dot, is passed over.
        if (name.size() > 4 && base::lowerCase(name.substr(name.size() - 4)) == ".bkv" && name[0] != '.')
            listed.push_back({ kiv::trimSpaces(name.substr(0, name.size() - 4)), entry.path() });
    }
    // The listing order of the file system is not fixed; names keep one order.
    std::sort(listed.begin(), listed.end(), [](const ListedSchema& a, const ListedSchema& b) { return a.name < b.name; });
    for (const auto& schema : listed) {
        DatabaseBase base;
        base.Name = schema.name;
        // A schema that cannot be read leaves its base without tables; the others still load.
        if (const auto content = readSchemaFile(*this, schemaFile(base.Name))) {
            base.CreationDate = content->creationDate;
            base.Tables = content->tables;
            freshTables(base.Tables);
        } else {
            sayUnreadable(schema);
        }
        DatabaseCatalogue.push_back(std::move(base));
    }
}

// Saves the base and then reads it back, even when writing failed, so memory again shows what the
// file holds and unsaved changes are dropped. References into the base's tables are invalid
// afterwards, and their key lists are gone.
bool Database::WriteDatabaseSchema(int b)
{
    if (DatabaseRoot.empty() || b < 0 || b >= DatabaseCount())
        return false;
    const auto& base = DatabaseCatalogue[static_cast<std::size_t>(b)];
    const bool written = writeFile(schemaFile(base.Name), schemaBytes(base));
    ReloadDatabaseBase(b);
    return written;
}

void Database::ReloadDatabaseBase(int b)
{
    if (DatabaseRoot.empty() || b < 0 || b >= DatabaseCount())
        return;
    auto& base = DatabaseCatalogue[static_cast<std::size_t>(b)];
    // The numbers in these tables are the only link to their open files, so the files must be
    // closed before the tables are cleared.
    for (auto& table : base.Tables)
        if (table.FileNumber != NoFile)
            closeFile(table.FileNumber);
    base.Tables.clear();
    // A schema that cannot be read leaves the base in the catalogue without tables. The creation
    // date is not refreshed here.
    if (const auto content = readSchemaFile(*this, schemaFile(base.Name))) {
        base.Tables = content->tables;
        freshTables(base.Tables);
    }
}

// Clears both sides of the link. A number left in a table could later lead to a file opened for
// another table under the same number.
void Database::CloseDatabaseFiles()
{
    for (auto& base : DatabaseCatalogue)
        for (auto& table : base.Tables)
            table.FileNumber = NoFile;
    for (auto& open : m_files)
        open.reset();
}

// Leaves DatabaseRoot and SubTables as they are, unlike initRuntime, so the catalogue can be
// loaded again from the same folder.
void Database::endOfRun()
{
    CloseDatabaseFiles();
    DatabaseCatalogue.clear();
}

void Database::initRuntime()
{
    // Files a run left open go with the catalogue that knew their numbers.
    CloseDatabaseFiles();
    DatabaseRoot.clear();
    DatabaseCatalogue.clear();
    SubTables = SubTableCache {};
}

// Takes the lowest free number from 1 up; entry 0 is not used. NoFile means either that the file
// could not be opened or that no number was free, and OpenTableFile tells the two apart by looking
// at m_files.
std::int16_t Database::openTableFile(int b, int t)
{
    for (int number = 1; number <= FileNumbers; ++number) {
        if (m_files[static_cast<std::size_t>(number)])
            continue;
        // One lookup: the table's name opened inside the root, with no path made first.
        const auto& base = DatabaseCatalogue[static_cast<std::size_t>(b)];
        const base::Text name = tableName(base.Name, base.Tables[static_cast<std::size_t>(t)].Name);
        auto opened = SlotFile::open(rootFolder().open({}, name, base::OpenFor::Updating), table(b, t).SlotLength);
        if (!opened)
            return NoFile;
        m_files[static_cast<std::size_t>(number)] = std::move(opened);
        return static_cast<std::int16_t>(number);
    }
    return NoFile;
}

// Frees the number but does not touch the table that holds it, so the caller resets FileNumber.
// Numbers outside the range are ignored.
void Database::closeFile(std::int16_t fileNumber)
{
    if (fileNumber >= 1 && fileNumber <= FileNumbers)
        m_files[static_cast<std::size_t>(fileNumber)].reset();
}

// The pointer is valid until the file is closed, which OpenTableFile can also do to make room for
// another table. A number out of range or with no open file gives nullptr.
SlotFile* Database::file(std::int16_t fileNumber)
{
    if (fileNumber < 1 || fileNumber > FileNumbers)
        return nullptr;
    return m_files[static_cast<std::size_t>(fileNumber)].get();
}

std::int16_t Database::recordCount(const SlotFile& file, int fieldCount)
{
    return heldCount(file.readCount(1), file.standing().slots, fieldCount);
}

// Returns the number of the table's file and opens it when needed. A file that is already open
// costs one call to standing, whose result is handed on so the caller need not ask again.
std::int16_t Database::OpenTableFile(int b, int t, SlotFile::Standing* standing)
{
    DatabaseTable& entry = table(b, t);
    const SlotFile* held = file(entry.FileNumber);
    SlotFile::Standing seen = held ? held->standing() : SlotFile::Standing {};
    // A file replaced whole or deleted since it was opened (by a file statement, another
    // program) is not written or read again: the name gives the file it names now.
    if (!seen.linked) {
        closeFile(entry.FileNumber);
        entry.FileNumber = openTableFile(b, t);
        // With every number taken by the tables of a run, their files are closed to make room.
        if (entry.FileNumber == NoFile && std::none_of(m_files.begin() + 1, m_files.end(), [](const auto& open) { return !open; })) {
            // This resets the number of each table in the catalogue, so SlotFile pointers taken
            // earlier are no longer valid. The second attempt can still fail, and the table then
            // keeps NoFile.
            CloseDatabaseFiles();
            entry.FileNumber = openTableFile(b, t);
        }
        const SlotFile* opened = file(entry.FileNumber);
        // The state of a newly opened file is read only for a caller that wants it.
        seen = opened && standing ? opened->standing() : SlotFile::Standing {};
    }
    if (standing)
        *standing = seen;
    return entry.FileNumber;
}

void Database::CloseTableFile(int b, int t)
{
    DatabaseTable& entry = table(b, t);
    closeFile(entry.FileNumber);
    entry.FileNumber = NoFile;
}

bool Database::tableFileExists(int b, int t)
{
    // A file already open and still linked proves that the table exists, without a search by path.
    if (const SlotFile* held = file(table(b, t).FileNumber); held && held->standing().linked)
        return true;
    return exists(tableFile(b, t));
}

// Reads the trimmed key of each record into KeyList and its slot number into SlotList. Mode 1 also
// refills Lists.Records, which is emptied even when there is no file to read.
std::int16_t Database::LoadTableKeys(int mode, int b, int t)
{
    DatabaseTable& entry = table(b, t);
    entry.dropKeys();
    if (mode == 1)
        Lists.Records.clear();
    if (!tableFileExists(b, t))
        return 0;
    TableAccess access(*this, b, t);
    if (!access)
        return 0;
    const int stride = entry.FieldCount() + 1;
    const std::int16_t count = access.recordCount(entry.FieldCount());
    // KeyCount stays 0 here, which also means not loaded, so FindRecordByKey reads an empty table
    // again at each search.
    if (count <= 0)
        return count;
    entry.KeyCount = count;
    std::int32_t slot = 2;
    // With 3 fields the stride is 4 and the keys lie in slots 2, 6, 10 and so on.
    for (int i = 0; i < count; ++i, slot += stride) {
        base::Text key = kiv::trimSpaces(access->readText(slot));
        // The key has to be added here before it is moved into KeyList below.
        if (mode == 1)
            Lists.Records.add(key, slot);
        entry.KeyList.push_back(std::move(key));
        entry.SlotList.push_back(slot);
    }
    return count;
}

// Loads the keys at the first search and gives a position in KeyList, not a slot number. Case does
// not matter, but key is not trimmed here while the listed keys are.
std::int16_t Database::FindRecordByKey(int b, int t, base::TextView key)
{
    DatabaseTable& entry = table(b, t);
    int count = entry.KeyCount;
    if (count == 0)
        count = LoadTableKeys(0, b, t);
    if (count <= 0)
        return NotFound;
    // With at least one record the index cannot be empty once built, so empty means it has to be
    // made.
    if (entry.KeyIndex.empty()) {
        entry.KeysRepeat = false;
        // emplace keeps the first entry: Paul, PAUL, Anne gives paul at 0 and anne at 2, and the
        // refused second one sets KeysRepeat.
        for (int i = 0; i < count; ++i)
            if (!entry.KeyIndex.emplace(base::lowerCase(entry.KeyList[static_cast<std::size_t>(i)]), static_cast<std::int16_t>(i)).second)
                entry.KeysRepeat = true;
    }
    const auto found = entry.KeyIndex.find(base::lowerCase(base::Text(key)));
    return found == entry.KeyIndex.end() ? NotFound : found->second;
}

// Changes the key in memory, not in the file; i must be a position within KeyList.
void Database::RenameListedKey(int b, int t, std::int16_t i, base::TextView newKey)
{
    DatabaseTable& entry = table(b, t);
    base::Text& listed = entry.KeyList[static_cast<std::size_t>(i)];
    if (entry.KeysRepeat) {
        // The old key's entry may pass to a later record holding it too: the next lookup makes the index again.
        entry.KeyIndex.clear();
    } else if (!entry.KeyIndex.empty()) {
        // Erasing comes first: for a change from Paul to PAUL both have the same index key, and
        // adding before erasing would lose the record. The listed text is replaced last because it
        // is needed here.
        entry.KeyIndex.erase(base::lowerCase(listed));
        entry.KeyIndex.emplace(base::lowerCase(base::Text(newKey)), i);
    }
    listed = base::Text(newKey);
}

// OpenTableFile fills m_standing while m_file is being initialised, so m_standing has to be
// declared before m_file, or its own initialisation could wipe the result. A failed opening leaves
// m_file null.
TableAccess::TableAccess(Database& database, int b, int t)
    : m_file(database.file(database.OpenTableFile(b, t, &m_standing)))
{
}

std::int16_t TableAccess::recordCount(int fieldCount) const
{
    // Uses the slot count taken at opening, so records added since then through this access do not
    // raise the limit.
    return m_file ? heldCount(m_file->readCount(1), m_standing.slots, fieldCount) : 0;
}

}
