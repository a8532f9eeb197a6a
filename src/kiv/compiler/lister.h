#pragma once

// Lists an installed procedure back as Kiv source text, the form the compiler
// reads: one line (ended by CR LF) per statement, assignment or comment, no
// blanks, variables under their declared names, numbers in their shortest
// decimal form that reads back as the same number.

#include "kiv/engine/memory_blocks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace base {
class KeywordTable;
}

namespace kiv {

struct ListResult {
    std::string text;
    std::int16_t error = 0;  // 2 when an operand names a free variable record
    bool complete = true;    // false when a byte that fits no rule ended the listing early
    std::int32_t size = 0;   // the procedure's size from its header
    std::vector<Address> lineStarts; // the code address at which each line begins
};

// The line (from 1) of a listing that holds the code address; 0 when none does.
int listingLineOf(const ListResult& listing, Address address);

// The procedure installed under procKey; an empty text for a free entry or a
// bad header.
ListResult listProcedure(EngineMemory& memory, const base::KeywordTable& keywords, int procKey);

// The text of a number as the lister writes it.
std::string numberSourceText(double value);

}
