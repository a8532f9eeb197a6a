/*
 * Keeps each sub-table in two files, a column description in text lines and a row file of slots,
 * and mirrors one sub-table at a time in the SubTables cache of the database. Loading the rows
 * loads the description first when it is not cached, since slot length and stride come from it.
 * Column and row changes go through rewriteRows, which reads the old file by the cached length and
 * column count, so the description must be loaded and still match the row file. A rewrite leaves
 * the cached row keys and slots alone; LoadSubTableRows brings them up to date.
 */
#include "database/sub_tables.h"

#include "base/leading_number.h"
#include "database/database.h"
#include "database/schema_file.h"
#include "database/slot_rewriter.h"

#include "base/data_file.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>

namespace database {

namespace {

bool sameName(base::TextView a, base::TextView b)
{
    return comparableName(a) == comparableName(b);
}

// A value read the comma-separated way: to the first comma, or within quotes.
base::Text item(const std::string& line)
{
    base::DataFileReader reader(line);
    std::string value;
    reader.read(value);
    return base::Text(std::move(value));
}

std::int16_t wholeItem(const std::string& line)
{
    // The fraction is dropped, not rounded, and the clamp keeps the cast in range: -2.7 gives -2
    // and 40000 gives 32767.
    const double value = std::trunc(base::leadingNumber(item(line), kiv::TextNumber));
    return static_cast<std::int16_t>(kiv::ClampValue(value, -32768, 32767));
}

// Rewrites the row file row by row; change gets each row's slots (key first).
template <typename Change>
bool rewriteRows(Database& database, int b, int t, base::TextView name, int columns, Change change)
{
    const auto path = subTableRowFile(database, b, t, name);
    if (!database.exists(path))
        return true;
    const int length = database.SubTables.RecordLength;
    const auto source = database.openSlotFile(path, length);
    if (!source)
        return false;
    const int stride = columns + 1;
    const std::int16_t count = Database::recordCount(*source, columns);
    // Rows are gathered first because the count slot heads the new file and is known only once
    // change has kept or dropped each row.
    std::vector<std::vector<std::string>> rows;
    for (int n = 0; n < count; ++n) {
        std::vector<std::string> slots;
        // With 3 columns the stride is 4: row 0 fills slots 2 to 5 and row 1 slots 6 to 9.
        for (int s = 0; s < stride; ++s)
            slots.push_back(source->readRaw(2 + static_cast<std::int64_t>(n) * stride + s));
        if (change(slots))
            rows.push_back(std::move(slots));
    }
    SlotRewriter target(database.entryOf(path), length);
    target.add(countSlot(static_cast<std::int16_t>(rows.size()), length));
    for (auto& row : rows)
        for (auto& slot : row)
            target.add(std::move(slot));
    return target.commit();
}

}

std::filesystem::path subTableRowFile(Database& database, int b, int t, base::TextView name)
{
    return database.attachmentFile(b, t, kiv::trimSpaces(name) + ".tbl");
}

std::filesystem::path subTableColumnFile(Database& database, int b, int t, base::TextView name)
{
    return database.attachmentFile(b, t, kiv::trimSpaces(name) + ".dtl");
}

std::string columnFileBytes(const std::vector<SubTableColumn>& columns, int recordLength)
{
    base::DataFileWriter writer;
    int written = 0;
    for (const auto& column : columns)
        written += column.Name != RemovedFieldMark;
    writer.write(std::to_string(written));
    writer.write(std::to_string(recordLength));
    for (const auto& column : columns) {
        if (column.Name == RemovedFieldMark)
            continue;
        writer.write(column.Name.bytes()); // a field of the column file
        writer.write(std::to_string(column.Type));
        writer.write(limitText(column.Maximum));
        writer.write(limitText(column.Minimum));
    }
    return writer.bytes();
}

bool createSubTableFiles(Database& database, int b, int t, base::TextView name)
{
    if (!database.isFolder(database.attachmentFolder(b, t)))
        return false;
    const int length = database.table(b, t).SlotLength;
    // Both writes are tried even when the first fails; the new row file holds one slot, the count
    // 0.
    const bool rows = database.writeFile(subTableRowFile(database, b, t, name), countSlot(0, length));
    const bool columns = database.writeFile(subTableColumnFile(database, b, t, name), columnFileBytes({}, length));
    return rows && columns;
}

std::int16_t LoadSubTableDescription(Database& database, int mode, int b, int t, base::TextView name)
{
    SubTableCache& cache = database.SubTables;
    // Mode 1 is satisfied by a description already cached under this name; other modes read the
    // file anew.
    if (mode == 1 && !cache.DescriptionName.empty() && sameName(cache.DescriptionName, name))
        return cache.ColumnCount;
    // Emptied before the read, so a file that cannot be read leaves no description of another
    // sub-table behind.
    cache.DescriptionName.clear();
    cache.Columns.clear();
    cache.ColumnCount = 0;
    cache.RecordLength = 0;
    std::string bytes;
    if (!database.readFile(subTableColumnFile(database, b, t, name), bytes))
        return NotFound;
    cache.DescriptionName = kiv::trimSpaces(name);
    // The length comes from the table; the second line of the column file is not read back.
    cache.RecordLength = database.table(b, t).SlotLength;
    const auto lines = base::splitLines(bytes);
    const std::int16_t count = lines.empty() ? 0 : wholeItem(lines[0]);
    for (int c = 0; c < count; ++c) {
        const std::size_t at = 2 + 4 * static_cast<std::size_t>(c);
        if (at + 3 >= lines.size())
            break;
        SubTableColumn column;
        column.Name = kiv::trimSpaces(item(lines[at]));
        column.Type = wholeItem(lines[at + 1]);
        column.Maximum = readLimit(lines[at + 2]);
        column.Minimum = readLimit(lines[at + 3]);
        cache.Columns.push_back(std::move(column));
    }
    // A file cut short holds the columns read whole; a negative count holds none.
    cache.ColumnCount = static_cast<std::int16_t>(std::clamp<int>(count, 0, static_cast<int>(cache.Columns.size())));
    return count <= 0 ? count : cache.ColumnCount;
}

std::int16_t FindSubTableColumn(const Database& database, base::TextView name)
{
    const auto& columns = database.SubTables.Columns;
    const base::Text wanted = base::lowerCase(kiv::trimSpaces(name));
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (base::lowerCase(kiv::trimSpaces(columns[c].Name)) == wanted)
            return static_cast<std::int16_t>(c);
    return NotFound;
}

bool WriteSubTableDescription(Database& database, int b, int t, base::TextView name)
{
    const SubTableCache& cache = database.SubTables;
    const bool written = database.writeFile(subTableColumnFile(database, b, t, name), columnFileBytes(cache.Columns, cache.RecordLength));
    // Mode 0 forces a fresh read, so the cache follows what the file holds, whether or not the
    // write succeeded.
    LoadSubTableDescription(database, 0, b, t, name);
    return written;
}

std::int16_t LoadSubTableRows(Database& database, int b, int t, base::TextView name)
{
    SubTableCache& cache = database.SubTables;
    cache.RowsName.clear();
    cache.RowKeys.clear();
    cache.RowSlots.clear();
    const auto path = subTableRowFile(database, b, t, name);
    // The description must be in the cache before the row file is opened: slot length and stride
    // come from it.
    if (!database.exists(path) || LoadSubTableDescription(database, 1, b, t, name) == NotFound)
        return 0;
    cache.RowsName = kiv::trimSpaces(name);
    const auto file = database.openSlotFile(path, cache.RecordLength);
    if (!file)
        return 0;
    const int stride = cache.ColumnCount + 1;
    const std::int16_t count = Database::recordCount(*file, cache.ColumnCount);
    for (int i = 0; i < count; ++i) {
        const std::int32_t slot = 2 + i * stride;
        cache.RowKeys.push_back(kiv::trimSpaces(file->readText(slot)));
        cache.RowSlots.push_back(slot);
    }
    return count < 0 ? count : cache.RowCount();
}

std::int16_t FindSubTableRow(const Database& database, base::TextView key)
{
    const SubTableCache& cache = database.SubTables;
    const base::Text wanted = base::lowerCase(base::Text(key));
    // Slots from NotFound up are passed over, as the result would read as none or overflow 16
    // bits; of equal keys the first counts.
    for (std::size_t i = 0; i < cache.RowKeys.size(); ++i)
        if (base::lowerCase(cache.RowKeys[i]) == wanted && cache.RowSlots[i] < NotFound)
            return static_cast<std::int16_t>(cache.RowSlots[i]);
    return NotFound;
}

bool AppendColumnToRows(Database& database, std::int16_t kind, int b, int t, base::TextView name)
{
    const int length = database.SubTables.RecordLength;
    const std::string added = kind == 1 ? textSlot("", length) : numberSlot(0, length);
    // ColumnCount must still be the count without the new column, or the old rows would be split
    // at the wrong slots.
    return rewriteRows(database, b, t, name, database.SubTables.ColumnCount, [&](std::vector<std::string>& row) {
        row.push_back(added);
        return true;
    });
}

bool RemoveColumnFromRows(Database& database, int column, int b, int t, base::TextView name)
{
    return rewriteRows(database, b, t, name, database.SubTables.ColumnCount, [&](std::vector<std::string>& row) {
        // Slot 0 of a row is its key, so column 0 stands at index 1; column must be below
        // ColumnCount.
        row.erase(row.begin() + 1 + column);
        return true;
    });
}

bool RemoveSubTableRow(Database& database, base::TextView key, int b, int t, base::TextView name)
{
    const int length = database.SubTables.RecordLength;
    bool removed = false;
    // The result tells of the rewrite alone: it is true too when no row has the key.
    return rewriteRows(database, b, t, name, database.SubTables.ColumnCount, [&](std::vector<std::string>& row) {
        if (removed)
            return true;
        // key is compared as given, so it must come trimmed and in lower case.
        if (base::lowerCase(kiv::trimSpaces(textOfSlot(row[0], length))) != key)
            return true;
        removed = true;
        return false;
    });
}

}
