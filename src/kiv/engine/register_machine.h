#pragma once
// The one loop that runs a compiled program (see register_program.h).

#include "kiv/engine/memory_blocks.h"
#include "kiv/engine/register_program.h"

namespace kiv {
class Engine;
struct DecodedExpression;
}

namespace kiv::regs {

// Runs the program. An assignment's store leaves the registers an assignment
// leaves, the program counter on end, and writes its target last; an
// expression's value goes into value. False, nothing changed, when a read
// finds what only the interpreter reads (a variable that holds no number,
// locals outside one block, an element outside its array): the interpreter
// then runs the statement and reports what is wrong.
bool run(Engine& engine, const Program& program, Address end, double& value);

// What runAssignments ran: ran, the run goes on at next (nullptr for none,
// the program counter then past the last assignment run); else next is the
// assignment that the interpreter must run.
struct Ran {
    DecodedExpression* next;
    bool ran;
};
// Runs the compiled number assignment of entry, and straight on each that
// follows it, as the fetch loop would.
Ran runAssignments(Engine& engine, DecodedExpression& entry);

} // namespace kiv::regs
