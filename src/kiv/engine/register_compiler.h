#pragma once
// Compiles numeric expressions and assignments from their bytes into
// programs of register instructions. Expressions hold numeric variables,
// locals, literals, elements of numeric arrays, the four operators and "|"
// taken left to right, brackets, minus signs, the functions that only read,
// and one comparison outside every bracket. What else a statement may hold
// (a formula, a read of the memory bank, a text, bytes out of place, nesting
// deeper than the interpreter allows) compiles to nothing: the interpreter
// runs it.

#include "kiv/engine/memory_blocks.h"
#include "kiv/engine/register_program.h"

#include <cstdint>

namespace kiv::regs {

// The numeric assignment of length bytes from its F3 on: its target, "=",
// its value and the byte that ends it.
bool compileAssignment(MemoryBlocks& blocks, const std::uint8_t* bytes, std::int32_t length, Program& out);

// The expression of the bytes [p, end), which it fills up to its end byte
// (F9 or F4), which is not compiled: its value returned.
bool compileExpression(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, Program& out);

} // namespace kiv::regs
