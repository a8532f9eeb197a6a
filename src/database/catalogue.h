#pragma once
// The catalogue of the script databases: bases, their tables and fields, as
// the schema files under the database root describe them.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace database {

// Not found, for every lookup; no file open, for FileNumber.
constexpr std::int16_t NotFound = 32000;
constexpr std::int16_t NoFile = 32000;

// Marks of a table deleted and a field removed in memory, left out at the next write.
inline constexpr const char* DeletedTableMark = "-*sup*-";
inline constexpr const char* RemovedFieldMark = "-*vid*-";

enum FieldKind : std::int16_t {
    TextField = 1,
    DecimalField = 2,
    WholeField = 3,
    PercentField = 4,
    TextDocumentField = 5,
    RichTextField = 6,
    PictureField = 7,
    SoundField = 8,
    VideoField = 9,
    MicroBasesField = 10,
    MicroArrayField = 11,
    VarTableField = 12,
    SubTableField = 13,
};

// Types 2 to 4 (and a removed field's 0 or below) take a number slot; the others a text slot.
inline bool isNumberSlot(std::int16_t fieldType) { return fieldType <= PercentField && fieldType != TextField; }

struct DatabaseField {
    base::Text Name;
    std::int16_t FieldType = 0;
    double Limit1 = 0; // upper bound of a number field, greatest width of a picture
    double Limit2 = 0; // lower bound of a number field, greatest height of a picture
};

struct DatabaseTable {
    base::Text Name;
    std::vector<DatabaseField> Fields;
    std::int16_t SlotLength = 0;
    std::int16_t KeyCount = 0; // 0: the key list is not loaded
    std::vector<base::Text> KeyList;
    std::vector<std::int32_t> SlotList;
    std::int16_t FileNumber = NoFile; // the file number the table's file is kept open on
    // Lower-cased key to its first position in KeyList; made by the first
    // lookup, dropped with the list.
    std::unordered_map<base::Text, std::int16_t> KeyIndex;
    // Two keys of KeyList are equal without regard to case (a file written elsewhere).
    bool KeysRepeat = false;

    std::int16_t FieldCount() const { return static_cast<std::int16_t>(Fields.size()); }
    void dropKeys()
    {
        KeyCount = 0;
        KeyList.clear();
        SlotList.clear();
        KeyIndex.clear();
        KeysRepeat = false;
    }
};

struct DatabaseBase {
    base::Text Name;
    std::string CreationDate;
    std::vector<DatabaseTable> Tables;

    std::int16_t TableCount() const { return static_cast<std::int16_t>(Tables.size()); }
};

// Names as the lookups compare them: spaces trimmed at both ends, lower case.
base::Text comparableName(base::TextView name);

}
