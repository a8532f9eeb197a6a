#pragma once
// Keeps a table's file and its attachment files consistent when records and
// fields change. Every rewrite builds the new table file beside the old one
// and puts it in place only when it is whole; the caller closes the kept-open
// table files first.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace database {

class Database;

// The files the record of key attaches (a sub-table's two files).
std::vector<std::filesystem::path> recordAttachmentFiles(Database& database, int b, int t, base::TextView key);
void DeleteRecordAttachments(Database& database, int b, int t, base::TextView key);
// Removes each file (a path of the database's), inside its root held open.
void deleteFiles(const Database& database, const std::vector<std::filesystem::path>& files);
// The table file with one slot more at the end of every record (0 for a number
// kind, else the empty text), written whole as target. Called while the
// catalogue lists only the old fields; a table without a file writes nothing.
bool AddFieldToTableFile(Database& database, std::int16_t type, int b, int t, const std::filesystem::path& target);
// The table file without the slot of field in every record, written whole as
// target; attachments receives the files the removed slots named.
bool RemoveFieldFromTableFile(Database& database, int field, int b, int t, const std::filesystem::path& target,
    std::vector<std::filesystem::path>& attachments);
// The table file without the records whose key equals key (case ignored).
bool RemoveRecordFromTableFile(Database& database, int b, int t, base::TextView key);

}
