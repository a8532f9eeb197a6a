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

// The statements' opcodes run from the first to the last of the list; Count sizes a table indexed by opcode.
inline constexpr int First = BLOC;
inline constexpr int Last = CALCULATRICE;
inline constexpr int Count = Last + 1;

}
