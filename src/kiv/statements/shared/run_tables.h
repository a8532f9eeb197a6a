#pragma once
// The tables a statement family keeps for a run (texts per procedure, per
// slot): made at the family's first statement, with every text empty, and
// emptied text by text at each run start, which costs far less than a zeroed
// or a new table. A run that never uses the family never makes its table.

#include "base/text_encoding.h"

#include <memory>
#include <string>
#include <type_traits>

namespace kiv {

// Empties every text of table: an array of texts, or of such arrays.
template<typename Table>
void emptyTexts(Table& table)
{
    for (auto& entry : table) {
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (std::is_same_v<Entry, std::string> || std::is_same_v<Entry, base::Text>)
            entry.clear();
        else
            emptyTexts(entry);
    }
}

// A family's table, made when a statement first uses it, with its texts empty
// and its other members at their default values.
template<typename Table>
class RunTable {
public:
    Table& get()
    {
        if (!m_table)
            m_table = std::make_unique<Table>();
        return *m_table;
    }
    // The table, or nullptr while no statement has used it.
    Table* made() { return m_table.get(); }

private:
    std::unique_ptr<Table> m_table;
};

template<typename Table>
std::shared_ptr<RunTable<Table>> makeRunTable()
{
    return std::make_shared<RunTable<Table>>();
}

// Empties every text of a table of texts, if it was made.
template<typename Table>
void emptyTexts(RunTable<Table>& table)
{
    if (Table* made = table.made())
        emptyTexts(*made);
}

}
