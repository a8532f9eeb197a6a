#pragma once
// The one loop that runs a compiled program (see register_program.h).

#include "kiv/engine/memory_blocks.h"
#include "kiv/engine/register_program.h"

namespace kiv {
class Engine;
struct DecodedExpression;
}

namespace kiv::regs {

// What a program's run ran: ran, the run goes on at next (nullptr for none,
// the program counter then past the last assignment run); else next is the
// assignment that the interpreter must run. An expression's last element
// read, 0 for none.
struct Ran {
    DecodedExpression* next;
    bool ran;
    Address element = 0;
};

// Runs the program from first on. An assignment's store leaves the registers an assignment
// leaves, the program counter on end, and writes its target last; with
// Chained, the program is entry's, and the run goes straight on into each
// number assignment that follows it, as the fetch loop would. Not ran, nothing changed, when a read
// finds what only the interpreter reads (a variable that holds no number,
// locals outside one block, an element outside its array): the interpreter
// then runs the statement and reports what is wrong. An expression's value
// goes into values[0] (a text element's last index, its slot into the
// engine's StrSlotIndex); the values of a list's operands run at once (see
// Value), into values in turn.
// With Misses (see register_misses.h), an assignment's read that finds what
// the reads above leave to the interpreter reads as the interpreter reads.
template<bool Chained, bool Misses = false>
Ran runFrom(Engine& engine, DecodedExpression* entry, const Instruction* first, Address end, double* values);

inline bool run(Engine& engine, const Program& program, Address end, double& value)
{
    return runFrom<false>(engine, nullptr, program.code.data(), end, &value).ran;
}

} // namespace kiv::regs
