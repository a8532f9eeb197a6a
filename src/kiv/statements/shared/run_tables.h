#pragma once
// The tables a statement family keeps for a run (texts per procedure, per
// slot): made once with every text empty and emptied text by text at each
// run start, which costs far less than a zeroed or a new table.

#include <memory>
#include <string>
#include <type_traits>

namespace kiv {

// A table whose texts are empty and whose other members hold their default values.
template<typename Table>
std::shared_ptr<Table> makeRunTable()
{
    return std::make_shared_for_overwrite<Table>();
}

// Empties every text of table: an array of texts, or of such arrays.
template<typename Table>
void emptyTexts(Table& table)
{
    for (auto& entry : table) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry)>, std::string>)
            entry.clear();
        else
            emptyTexts(entry);
    }
}

}
