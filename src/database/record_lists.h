#pragma once
// The selection of records kept by the record statement's searches, and the
// copy a program saves of it. The lists belong to no run: they live as long
// as the engine, until the program empties them.

#include "base/text_encoding.h"

#include <cstdint>
#include <vector>

namespace database {

struct RecordList {
    std::vector<base::Text> Keys;  // trimmed keys, in file order
    std::vector<std::int32_t> Slots; // their key slots

    std::int32_t Count() const { return static_cast<std::int32_t>(Keys.size()); }
    void clear()
    {
        Keys.clear();
        Slots.clear();
    }
    void add(base::Text key, std::int32_t slot)
    {
        Keys.push_back(std::move(key));
        Slots.push_back(slot);
    }
};

struct RecordLists {
    RecordList Records; // the current selection
    RecordList Found;   // records accepted by the running search
    RecordList Saved;   // the copy of the last save
};

}
