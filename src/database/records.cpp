#include "database/records.h"

#include "base/leading_number.h"
#include "database/attachments.h"
#include "database/database.h"
#include "database/sub_tables.h"
#include "database/table_maintenance.h"
#include "database/value_rules.h"

#include "base/number_text.h"
#include "base/text.h"

namespace database {

bool addRecord(Database& database, int b, int t, base::TextView given)
{
    base::Text key(given);
    DatabaseTable& entry = database.table(b, t);
    const int fields = entry.FieldCount();
    if (fields <= 0)
        return false;
    const auto capacity = static_cast<std::size_t>(entry.SlotLength - 2);
    if (key.size() > capacity)
        key = kiv::trimSpaces(key.substr(0, capacity));
    if (database.FindRecordByKey(b, t, base::TextView(key)) != NotFound)
        return false;
    TableAccess file(database, b, t);
    if (!file)
        return false;
    const std::int16_t count = file.recordCount(fields);
    // A table is full at 32,000 records: a record at that position would be found as none.
    bool written = count < NotFound;
    if (written) {
        const auto n = static_cast<std::int16_t>(count + 1);
        // The key and field slots lie back to back and go in one write.
        std::string record = textSlot(key, entry.SlotLength);
        for (const auto& field : entry.Fields) {
            if (field.FieldType == SubTableField) {
                // The files are named as the slot holds the name.
                const base::Text name = newObjectName({ b, t, SubTableField }).substr(0, capacity);
                record += textSlot(name, entry.SlotLength);
                createSubTableFiles(database, b, t, name);
            } else {
                record += isNumberSlot(field.FieldType) ? numberSlot(0, entry.SlotLength) : textSlot("", entry.SlotLength);
            }
        }
        // The count goes last, so a record is counted only once it is whole.
        written = file->writeRaw(static_cast<std::int64_t>(n - 1) * (fields + 1) + 2, record) && file->writeCount(1, n);
    }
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

bool removeRecord(Database& database, int b, int t, base::TextView key)
{
    if (!database.exists(database.tableFile(b, t)))
        return false;
    if (database.FindRecordByKey(b, t, key) == NotFound)
        return false;
    // The attachments go only once the table file holds the record no more.
    const auto attachments = recordAttachmentFiles(database, b, t, key);
    database.CloseDatabaseFiles();
    const bool removed = RemoveRecordFromTableFile(database, b, t, key);
    if (removed)
        deleteFiles(database, attachments);
    database.LoadTableKeys(0, b, t);
    return removed;
}

std::vector<base::Text> recordValues(Database& database, int b, int t, std::int32_t keySlot)
{
    const DatabaseTable& entry = database.table(b, t);
    TableAccess access(database, b, t);
    const std::string slots = access ? access->readSlots(keySlot + 1, entry.FieldCount()) : std::string();
    const auto length = static_cast<std::size_t>(entry.SlotLength);
    std::vector<base::Text> values;
    std::size_t at = 0;
    for (const auto& field : entry.Fields) {
        if (field.FieldType <= 0)
            continue;
        base::Text value;
        if (access) {
            const std::string slot = slots.substr(at, length);
            value = isNumberSlot(field.FieldType) ? base::Text(valueText(numberOfSlot(slot))) : kiv::trimSpaces(textOfSlot(slot, entry.SlotLength));
        }
        values.push_back(std::move(value));
        at += length;
    }
    return values;
}

bool writeRecordValues(Database& database, int b, int t, std::int32_t keySlot, const std::vector<base::Text>& values)
{
    const DatabaseTable& entry = database.table(b, t);
    if (values.size() != entry.Fields.size())
        return false;
    std::string slots;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& field = entry.Fields[i];
        if (field.FieldType <= 0)
            continue;
        slots += isNumberSlot(field.FieldType)
            ? numberSlot(storedNumber(field.FieldType, base::leadingNumber(values[i], kiv::TextNumber), field.Limit1, field.Limit2), entry.SlotLength)
            : textSlot(values[i], entry.SlotLength);
    }
    TableAccess access(database, b, t);
    return access && (slots.empty() || access->writeRaw(keySlot + 1, slots));
}

}
