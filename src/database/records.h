#pragma once
// Adding and removing the records of a table.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace database {

class Database;

// Appends a record with key (cut to the slot's capacity and trimmed): the
// empty text in text slots, 0 in number slots, a new sub-table in each
// sub-table slot. False when the key is taken, the table has no field or is
// full (32,000 records, the positions that can be found), or the file could
// not be written.
bool addRecord(Database& database, int b, int t, base::TextView key);
// Removes the record of key with its attached files; false when there is none
// or the table file could not be rewritten (it is then left as it was).
bool removeRecord(Database& database, int b, int t, base::TextView key);

// The values of the fields of the record at keySlot, read in one access:
// numbers as value texts, texts trimmed; empty values when the file cannot be
// opened. A field of type 0 or below gives no value and takes no slot.
std::vector<base::Text> recordValues(Database& database, int b, int t, std::int32_t keySlot);
// Writes one value into each field of the record at keySlot in one access,
// numbers by their field's rules, texts cut to the slot; false when the
// values are not one per field or the file could not be written.
bool writeRecordValues(Database& database, int b, int t, std::int32_t keySlot, const std::vector<base::Text>& values);

}
