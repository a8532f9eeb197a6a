#pragma once

// Operand steps that many statement families share beside the operand reader.

#include <optional>
#include <string>

namespace kiv {

class Engine;

// True when the byte at the program counter begins the next statement form
// (a statement, an assignment, the procedure's end or the next header, an
// indentation or a comment): the end of an open list of operands.
bool atStatementEnd(Engine& engine);

// A number truncated toward zero and clamped (NaN gives low).
int wholeInRange(double value, int low, int high);

// The operand reader's number and text, for the callers that read no other way.
std::optional<double> numberOperand(Engine& engine);
std::optional<std::string> textOperand(Engine& engine);

}
