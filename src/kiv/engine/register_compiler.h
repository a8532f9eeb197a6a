#pragma once
// Compiles numeric expressions and assignments from their bytes into
// programs of register instructions. Expressions hold numeric variables,
// locals, literals, elements of numeric arrays, the four operators and "|"
// taken left to right, brackets, minus signs, the functions that only read,
// and one comparison outside every bracket. What else a statement may hold
// (a text, bytes out of place, nesting deeper than the interpreter allows)
// compiles to nothing: the interpreter runs it. A formula and a read of the
// memory bank change what a run handed back puts back (see
// Function1Changing); a read of the memory bank compiles in an assignment,
// and in a list operand where readsCells says that nothing runs it again
// once its run has finished.

#include "kiv/engine/memory_blocks.h"
#include "kiv/engine/register_program.h"

#include <cstdint>

namespace kiv::regs {

// The numeric assignment of length bytes from its F3 on: its target, "=",
// its value and the byte that ends it.
bool compileAssignment(MemoryBlocks& blocks, const std::uint8_t* bytes, std::int32_t length, Program& out);

// An operand read by an expression, as the interpreter's reads set the
// operand registers: a variable (number), a local, a literal, an element of
// the array whose record is at record.
struct OperandRead {
    enum class Kind : std::uint8_t { None, Variable, Local, Literal, Element };
    Kind kind = Kind::None;
    std::uint8_t number = 0;
    const std::uint8_t* record = nullptr;
};

// The last reads of an expression in the interpreter's order, by what they
// set, and its comparison byte (0 for none).
struct ExpressionReads {
    OperandRead last;        // any
    OperandRead lastValue;   // a variable, local or literal
    OperandRead lastAddress; // a variable, local or element
    OperandRead lastElement;
    std::uint8_t comparison = 0;
    std::uint16_t locals = 0; // bit n: local n is read
    int reads = 0;            // how many operands are read
};

// The operand of a list of numbers at p, before end: a literal, a variable,
// a local, either negated, or an expression (F8 ... F9, or one that opens with
// an element), its program appended to out, its value returned. The first
// byte after it; nullptr, out as it was, when it is none compiled.
const std::uint8_t* compileListOperand(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, Program& out, ExpressionReads& reads, bool readsCells = false);

// The element of a text array at p, before end (F7 F0 n ED indices EE F9),
// whose record holds a text array now, its program appended to out: its slot
// and its last index returned. The first byte after it; nullptr, out as it
// was, when it is none compiled.
const std::uint8_t* compileTextElement(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, Program& out, ExpressionReads& reads);

// True when the program reads a text element (see compileTextElement).
inline bool readsTextElement(const Program& program)
{
    return program.count > 0 && program.code[program.count - 1].op == Op::TextElement;
}

} // namespace kiv::regs
