#pragma once
// Sub-tables: per record field of the sub-table kind, a column file ".dtl"
// (count, record length, four lines a column) and a row file ".tbl" laid out
// like a table file, in the table's folder. One description and one row
// index are held in memory at a time.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace database {

class Database;

struct SubTableColumn {
    base::Text Name;
    std::int16_t Type = 0; // 1 text, 2 number, 3 whole number, 4 percentage
    double Maximum = 0;
    double Minimum = 0;
};

struct SubTableCache {
    base::Text DescriptionName; // "" when none is held
    std::vector<SubTableColumn> Columns;
    std::int16_t ColumnCount = 0;
    std::int16_t RecordLength = 0;
    base::Text RowsName;
    std::vector<base::Text> RowKeys;
    std::vector<std::int32_t> RowSlots;

    std::int16_t RowCount() const { return static_cast<std::int16_t>(RowKeys.size()); }
};

std::filesystem::path subTableRowFile(Database& database, int b, int t, base::TextView name);
std::filesystem::path subTableColumnFile(Database& database, int b, int t, base::TextView name);

// The bytes of a column file.
std::string columnFileBytes(const std::vector<SubTableColumn>& columns, int recordLength);
// Writes the files of a new sub-table (no column, no row). False when either failed.
bool createSubTableFiles(Database& database, int b, int t, base::TextView name);

// mode 1 reuses the held description of the same name. The column count, or
// NotFound when the column file does not exist.
std::int16_t LoadSubTableDescription(Database& database, int mode, int b, int t, base::TextView name);
std::int16_t FindSubTableColumn(const Database& database, base::TextView name);
// Rewrites the column file from the cache (without a column named "-*vid*-"), then reloads it.
bool WriteSubTableDescription(Database& database, int b, int t, base::TextView name);
// The row count; 0 when a file is missing.
std::int16_t LoadSubTableRows(Database& database, int b, int t, base::TextView name);
// The key slot of the row, or NotFound.
std::int16_t FindSubTableRow(const Database& database, base::TextView key);
// Row file rewrites, replacing the file only when the new one is whole.
bool AppendColumnToRows(Database& database, std::int16_t kind, int b, int t, base::TextView name);
bool RemoveColumnFromRows(Database& database, int column, int b, int t, base::TextView name);
bool RemoveSubTableRow(Database& database, base::TextView key, int b, int t, base::TextView name);

}
