#pragma once
// The state of the script database engine for one engine: the database root,
// the catalogue read from its schema files, the table files open under file
// numbers, the record lists of the record statement and the sub-table cache.
// A table's file is opened by its path on its first access and kept open
// under the table's FileNumber until the run ends, the catalogue is read
// again or CloseDatabaseFiles, which every change of a table's file by these
// statements calls first; reads and writes go straight to the file.

#include "database/catalogue.h"
#include "database/record_lists.h"
#include "database/slot_file.h"
#include "database/sub_tables.h"

#include "base/confined_path.h"
#include "base/text_encoding.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace database {

class Database {
public:
    // Root of all bases; empty while none is chosen.
    std::filesystem::path DatabaseRoot;
    std::vector<DatabaseBase> DatabaseCatalogue;
    RecordLists Lists;
    SubTableCache SubTables;
    // Names of the base archives at the last listing; kept from run to run.
    std::vector<base::Text> BaseArchiveNames;

    std::int32_t DatabaseCount() const { return static_cast<std::int32_t>(DatabaseCatalogue.size()); }
    // A root is chosen and holds at least one base.
    bool usable() const { return !DatabaseRoot.empty() && !DatabaseCatalogue.empty(); }
    // Chooses root as the root, held as folder (opened beforehand, beneath the install folder).
    void holdRoot(std::filesystem::path root, base::FileDescriptor folder);

    // --- paths (names as given; callers pass bare names) ----------------
    // Each is empty when it names no file: a name refused, or a real location
    // (links and ".." resolved) outside the root.
    std::filesystem::path schemaFile(base::TextView base) const { return inRoot(base::Text(base) + ".bkv"); }
    std::filesystem::path baseFolder(base::TextView base) const { return inRoot(base); }
    std::filesystem::path tableFile(base::TextView base, base::TextView table) const { return inRoot(tableName(base, table)); }
    // The table file's name relative to the root.
    static base::Text tableName(base::TextView base, base::TextView table) { return base::Text(base) + "/" + table + ".tab"; }
    std::filesystem::path attachmentFolder(base::TextView base, base::TextView table) const
    {
        return inRoot(base::Text(base) + "/" + table);
    }
    std::filesystem::path tableFile(int b, int t) const;
    std::filesystem::path attachmentFolder(int b, int t) const;
    // The file of a table's folder that a record names (an attachment, a sub-table).
    std::filesystem::path attachmentFile(int b, int t, base::TextView fileName) const;
    // A path relative to the root.
    std::filesystem::path inRoot(base::TextView relative) const;
    // The slot file at path (one of the paths above), opened inside the root
    // held open and made when missing; nothing when it cannot be opened there.
    std::unique_ptr<SlotFile> openSlotFile(const std::filesystem::path& path, int slotLength) const;
    // The file at path (one of the paths above) opened for reading inside the root held open;
    // no descriptor when it is missing or cannot be opened there.
    base::FileDescriptor openFile(const std::filesystem::path& path) const;
    // The whole file at path (one of the paths above), read inside the root held open;
    // false when it is missing, no regular file or cannot be read there.
    bool readFile(const std::filesystem::path& path, std::string& bytes) const;
    // bytes as the whole new file at path, written beside it inside the root held open and
    // renamed over it; false (the old file kept) when that fails.
    bool writeFile(const std::filesystem::path& path, std::string_view bytes) const;
    // The folder holding the file at path (one of the paths above), opened inside the root held
    // open, and the file's name there; no folder when path names no file.
    base::ConfinedEntry entryOf(const std::filesystem::path& path) const;
    // Something is at path (one of the paths above) inside the root held open / a folder is.
    bool exists(const std::filesystem::path& path) const;
    bool isFolder(const std::filesystem::path& path) const;
    bool isFile(const std::filesystem::path& path) const;
    // Makes the folder at path (one level) inside the root held open; false when it cannot be made.
    bool makeFolder(const std::filesystem::path& path) const;
    // Renames the entry at from to to inside the root held open, never replacing another; false when that fails.
    bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // The file at from put in the place of the one at to, inside the root held open; false when that fails.
    bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Removes the file at path inside the root held open; false when it is not there or is no file.
    bool removeFile(const std::filesystem::path& path) const;
    // The entries of the root, listed beneath it.
    std::vector<base::ConfinedListing> rootEntries() const;
    DatabaseTable& table(int b, int t) { return DatabaseCatalogue[static_cast<std::size_t>(b)].Tables[static_cast<std::size_t>(t)]; }

    // --- catalogue -------------------------------------------------------
    // Indexes, or NotFound; names are trimmed and lower-cased, except the
    // field name, which is compared as given.
    std::int16_t FindDatabaseBase(base::TextView name) const;
    std::int16_t FindDatabaseTable(base::TextView base, base::TextView table) const;
    std::int16_t FindDatabaseField(base::TextView base, base::TextView table, base::TextView field) const;
    void LoadDatabaseCatalogue();
    // Writes the base's schema file (replacing it whole), then reloads the base.
    bool WriteDatabaseSchema(int b);
    void ReloadDatabaseBase(int b);
    // Closes every open file; each table's FileNumber goes back to NoFile.
    void CloseDatabaseFiles();
    // The end of a run and the run-time reset.
    void endOfRun();
    void initRuntime();

    // --- table files -----------------------------------------------------
    // The record count of slot 1, held to the records the file reaches into.
    static std::int16_t recordCount(const SlotFile& file, int fieldCount);
    std::int16_t LoadTableKeys(int mode, int b, int t);
    std::int16_t FindRecordByKey(int b, int t, base::TextView key);
    // Gives record i of the loaded key list the key newKey, which no record
    // holds, in the list and in the key index.
    void RenameListedKey(int b, int t, std::int16_t i, base::TextView newKey);
    // The file number the table's file is kept open on, opened by its path when
    // it is not or when the file open was deleted or replaced; NoFile when it
    // cannot be opened. standing, when given, receives how that file stands.
    std::int16_t OpenTableFile(int b, int t, SlotFile::Standing* standing = nullptr);
    void CloseTableFile(int b, int t);
    // The table's file is open, or exists at its path.
    bool tableFileExists(int b, int t);
    SlotFile* file(std::int16_t fileNumber);
    // A free file number with the table's file opened on it (made when missing), or NoFile.
    std::int16_t openTableFile(int b, int t);
    void closeFile(std::int16_t fileNumber);

private:
    // The root, opened once and held while DatabaseRoot stays the same.
    const base::ConfinedFolder& rootFolder() const;

    static constexpr int FileNumbers = 511;
    mutable base::ConfinedFolder m_rootFolder;
    std::array<std::unique_ptr<SlotFile>, FileNumbers + 1> m_files;
};

// The table file of a table for one statement: its kept-open file.
class TableAccess {
public:
    TableAccess(Database& database, int b, int t);
    SlotFile* operator->() const { return m_file; }
    explicit operator bool() const { return m_file != nullptr; }
    // Database::recordCount of the file, its length as it stood when the access began.
    std::int16_t recordCount(int fieldCount) const;

private:
    SlotFile::Standing m_standing;
    SlotFile* m_file;
};

}
