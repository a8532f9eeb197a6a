#include "database/records.h"

#include "database/attachments.h"
#include "database/database.h"
#include "database/sub_tables.h"
#include "database/table_maintenance.h"

#include "base/number_text.h"
#include "base/text.h"

#include <limits>

namespace database {

bool addRecord(Database& database, int b, int t, std::string key)
{
    DatabaseTable& entry = database.table(b, t);
    const int fields = entry.FieldCount();
    if (fields <= 0)
        return false;
    const auto capacity = static_cast<std::size_t>(entry.SlotLength - 2);
    if (key.size() > capacity)
        key = kiv::trimSpaces(key.substr(0, capacity));
    if (database.FindRecordByKey(b, t, key) != NotFound)
        return false;
    const std::int16_t number = database.openTableFile(b, t);
    SlotFile* file = database.file(number);
    if (!file)
        return false;
    const std::int16_t count = Database::recordCount(*file, fields);
    bool written = count < std::numeric_limits<std::int16_t>::max();
    if (written) {
        const auto n = static_cast<std::int16_t>(count + 1);
        std::int64_t slot = static_cast<std::int64_t>(n - 1) * (fields + 1) + 2;
        written = file->writeText(slot++, key);
        for (const auto& field : entry.Fields) {
            if (field.FieldType == SubTableField) {
                // The files are named as the slot holds the name.
                const std::string name = newObjectName({ b, t, SubTableField }).substr(0, capacity);
                written = file->writeText(slot, name) && written;
                createSubTableFiles(database, b, t, name);
            } else if (isNumberSlot(field.FieldType)) {
                written = file->writeNumber(slot, 0) && written;
            } else {
                written = file->writeText(slot, "") && written;
            }
            ++slot;
        }
        // The count goes last, so a record is counted only once it is whole.
        written = written && file->writeCount(1, n);
    }
    database.closeFile(number);
    // A key list that matched the file before goes on matching it: with the
    // new record, or as it was when nothing was added.
    const bool keysMatched = entry.KeyCount == count && count > 0;
    if (written && keysMatched) {
        const std::int32_t keySlot = count * (fields + 1) + 2;
        entry.KeyIndex.emplace(base::lowerCase(key), static_cast<std::int16_t>(count));
        entry.KeyList.push_back(key);
        entry.SlotList.push_back(keySlot);
        entry.KeyCount = static_cast<std::int16_t>(count + 1);
    } else if (written || !keysMatched) {
        database.LoadTableKeys(0, b, t);
    }
    return written;
}

bool removeRecord(Database& database, int b, int t, const std::string& key)
{
    std::error_code error;
    if (!std::filesystem::exists(database.tableFile(b, t), error))
        return false;
    if (database.FindRecordByKey(b, t, key) == NotFound)
        return false;
    // The attachments go only once the table file holds the record no more.
    const auto attachments = recordAttachmentFiles(database, b, t, key);
    database.CloseDatabaseFiles();
    const bool removed = RemoveRecordFromTableFile(database, b, t, key);
    if (removed)
        deleteFiles(attachments);
    database.LoadTableKeys(0, b, t);
    return removed;
}

}
