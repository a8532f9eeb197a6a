#pragma once

// The opcode of every Kiv statement under its keyword's name (kiv::opcode::LABEL is 44), from the
// keyword list.

namespace kiv::opcode {

#define KIV_FUNCTION(number, name)
#define KIV_STATEMENT(number, name, letters, pairs) inline constexpr int name = number;
#define KIV_TWIN(number, name, other) inline constexpr int name = number;
#define KIV_OWN_STEPS(number, name, letters) inline constexpr int name = number;
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS

// Count is the number of lines of the list, which numbers them 0, 1, 2 ... in order (base/keyword_table.cpp
// checks it): it sizes a table indexed by opcode, and the statements' opcodes run from First to its last line.
inline constexpr int Count = 0
#define KIV_FUNCTION(number, name) + 1
#define KIV_STATEMENT(number, name, letters, pairs) + 1
#define KIV_TWIN(number, name, other) + 1
#define KIV_OWN_STEPS(number, name, letters) + 1
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS
    ;
inline constexpr int First = BLOC;
inline constexpr int Last = Count - 1;

}
