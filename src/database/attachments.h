#pragma once
// Files attached to record fields: the field's slot holds a name, the file
// lies in the table's folder under that name and the extension of its kind.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace database {

class Database;

// The extension a field kind adds to its attachment name ("" for sound and
// video, whose names carry their own).
std::string attachmentExtension(std::int16_t fieldType);
// The files a field value names in the folder of table t of base b (two for a
// sub-table); none for an empty value, a kind without attachment or a value
// that is no bare name or leads outside the bases' root.
std::vector<std::filesystem::path> attachmentFiles(const Database& database, int b, int t, std::int16_t fieldType, base::TextView value);

// A new attachment or sub-table name: the decimal texts of the parts given,
// then a time value (hour * 21600 + minute * 360 + second * 60 +
// milliseconds as a signed 16-bit number) and a random value below 255.
base::Text newObjectName(const std::vector<std::int64_t>& parts);

}
