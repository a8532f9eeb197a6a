// The database files on any bytes: a base's schema file, the table file of its first table and
// the column and row files of a sub-table, read, searched and rewritten as the statements do.
// Nothing crashes, every count stays within what its file holds, and no file appears outside
// the database root.

#include "database/database.h"
#include "database/records.h"
#include "database/sub_tables.h"

#include "base/bare_name.h"
#include "fuzz_files.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

// A new attachment name waits a few milliseconds so that no two share a time; here that wait
// was most of the run, and no check depends on it.
extern "C" int nanosleep(const timespec*, timespec*)
{
    return 0;
}

namespace {

// False when the name cannot be a file here (too long, say).
bool writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return !error && out.good();
}

std::size_t entriesBelow(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder); it != std::filesystem::recursive_directory_iterator(); ++it)
        ++count;
    return count;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string schema = input.ConsumeRandomLengthString(4096);
    const std::string table = input.ConsumeRandomLengthString(4096);
    const std::string columns = input.ConsumeRandomLengthString(1024);
    const std::string rows = input.ConsumeRemainingBytesAsString();

    const fuzz::ScratchFolder outside;
    const std::filesystem::path root = outside.path() / "basekiv";
    if (!writeBytes(root / "b.bkv", schema))
        std::abort();

    database::Database db;
    db.DatabaseRoot = root;
    db.LoadDatabaseCatalogue();
    if (db.DatabaseCount() != 1)
        std::abort();
    auto& base = db.DatabaseCatalogue[0];
    const base::Text name = base.TableCount() > 0 ? base.Tables[0].Name : base::Text();
    if (name.empty() || !base::isBareName(name) || name.contains('\0'))
        return 0;
    if (!writeBytes(db.tableFile(0, 0), table) || !writeBytes(db.attachmentFolder(0, 0) / "s.dtl", columns)
        || !writeBytes(db.attachmentFolder(0, 0) / "s.tbl", rows))
        return 0;

    const std::int16_t count = db.LoadTableKeys(1, 0, 0);
    const auto& loaded = db.table(0, 0);
    if (static_cast<std::size_t>(std::max<int>(count, 0)) != loaded.KeyList.size() || loaded.KeyList.size() != loaded.SlotList.size())
        std::abort();
    if (count > 0) {
        const base::Text key = loaded.KeyList.front();
        if (db.FindRecordByKey(0, 0, key) == database::NotFound)
            std::abort();
        database::removeRecord(db, 0, 0, key);
    }
    database::addRecord(db, 0, 0, "cle");

    if (database::LoadSubTableDescription(db, 0, 0, 0, "s") != database::NotFound) {
        const std::int16_t rowCount = database::LoadSubTableRows(db, 0, 0, "s");
        // A negative count stored in the file reads as no row.
        if ((rowCount > 0 && rowCount != db.SubTables.RowCount()) || (rowCount <= 0 && db.SubTables.RowCount() != 0))
            std::abort();
        if (rowCount > 0)
            database::RemoveSubTableRow(db, db.SubTables.RowKeys.front(), 0, 0, "s");
    }
    db.CloseDatabaseFiles();

    // Everything written stays below the root, which sits alone in its folder.
    if (entriesBelow(outside.path()) != 1 + entriesBelow(root))
        std::abort();
    return 0;
}
