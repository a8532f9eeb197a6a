#include "database/table_maintenance.h"

#include "database/attachments.h"
#include "database/database.h"
#include "database/slot_rewriter.h"

#include "base/number_text.h"
#include "base/text.h"

namespace database {

namespace {

bool hasAttachmentField(const DatabaseTable& table)
{
    for (const auto& field : table.Fields)
        if (field.FieldType >= TextDocumentField)
            return true;
    return false;
}

// Rewrites the table file record by record as target; each record's slots
// (key first) pass through change, which gives the slots of the new record.
template <typename Change>
bool rewriteRecords(Database& database, int b, int t, const std::filesystem::path& target, Change change)
{
    const auto path = database.tableFile(b, t);
    if (!database.exists(path))
        return true;
    const DatabaseTable& entry = database.table(b, t);
    const auto source = database.openSlotFile(path, entry.SlotLength);
    if (!source)
        return false;
    const int stride = entry.FieldCount() + 1;
    const std::int16_t count = Database::recordCount(*source, entry.FieldCount());
    std::vector<std::vector<std::string>> records;
    for (int n = 0; n < count; ++n) {
        std::vector<std::string> slots;
        for (int s = 0; s < stride; ++s)
            slots.push_back(source->readRaw(2 + static_cast<std::int64_t>(n) * stride + s));
        records.push_back(std::move(slots));
    }
    SlotRewriter rewritten(database.entryOf(target), entry.SlotLength);
    std::vector<std::vector<std::string>> kept;
    for (auto& record : records)
        if (change(record))
            kept.push_back(std::move(record));
    rewritten.add(countSlot(static_cast<std::int16_t>(kept.size()), entry.SlotLength));
    for (auto& record : kept)
        for (auto& slot : record)
            rewritten.add(std::move(slot));
    return rewritten.commit();
}

}

std::vector<std::filesystem::path> recordAttachmentFiles(Database& database, int b, int t, base::TextView key)
{
    DatabaseTable& entry = database.table(b, t);
    if (entry.FieldCount() < 1 || !hasAttachmentField(entry))
        return {};
    const std::int16_t r = database.FindRecordByKey(b, t, key);
    if (r == NotFound)
        return {};
    const std::int32_t keySlot = entry.SlotList[static_cast<std::size_t>(r)];
    TableAccess access(database, b, t);
    if (!access)
        return {};
    std::vector<std::filesystem::path> files;
    for (int f = 0; f < entry.FieldCount(); ++f) {
        const auto type = entry.Fields[static_cast<std::size_t>(f)].FieldType;
        for (auto& file : attachmentFiles(database, b, t, type, access->readText(keySlot + 1 + f)))
            files.push_back(std::move(file));
    }
    return files;
}

void deleteFiles(const Database& database, const std::vector<std::filesystem::path>& files)
{
    for (const auto& file : files)
        database.removeFile(file);
}

void DeleteRecordAttachments(Database& database, int b, int t, base::TextView key)
{
    deleteFiles(database, recordAttachmentFiles(database, b, t, key));
}

bool AddFieldToTableFile(Database& database, std::int16_t type, int b, int t, const std::filesystem::path& target)
{
    const int slotLength = database.table(b, t).SlotLength;
    const std::string added = isNumberSlot(type) ? numberSlot(0, slotLength) : textSlot("", slotLength);
    return rewriteRecords(database, b, t, target, [&](std::vector<std::string>& record) {
        record.push_back(added);
        return true;
    });
}

bool RemoveFieldFromTableFile(Database& database, int field, int b, int t, const std::filesystem::path& target,
    std::vector<std::filesystem::path>& attachments)
{
    const DatabaseTable& entry = database.table(b, t);
    const auto type = entry.Fields[static_cast<std::size_t>(field)].FieldType;
    const int slotLength = entry.SlotLength;
    return rewriteRecords(database, b, t, target, [&](std::vector<std::string>& record) {
        const auto at = record.begin() + 1 + field;
        if (type >= TextDocumentField)
            for (auto& file : attachmentFiles(database, b, t, type, textOfSlot(*at, slotLength)))
                attachments.push_back(std::move(file));
        record.erase(at);
        return true;
    });
}

bool RemoveRecordFromTableFile(Database& database, int b, int t, base::TextView key)
{
    const int slotLength = database.table(b, t).SlotLength;
    const base::Text wanted = base::lowerCase(base::Text(key));
    bool removed = false;
    return rewriteRecords(database, b, t, database.tableFile(b, t), [&](std::vector<std::string>& record) {
        if (removed || base::lowerCase(kiv::trimSpaces(textOfSlot(record[0], slotLength))) != wanted)
            return true;
        removed = true;
        return false;
    });
}

}
