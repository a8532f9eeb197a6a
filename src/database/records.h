#pragma once
// Adding and removing the records of a table.

#include <string>

namespace database {

class Database;

// Appends a record with key (cut to the slot's capacity and trimmed): the
// empty text in text slots, 0 in number slots, a new sub-table in each
// sub-table slot. False when the key is taken, the table has no field or is
// full, or the file could not be written.
bool addRecord(Database& database, int b, int t, std::string key);
// Removes the record of key with its attached files; false when there is none
// or the table file could not be rewritten (it is then left as it was).
bool removeRecord(Database& database, int b, int t, const std::string& key);

}
