#pragma once

// Operand steps that many statement families share.

#include "kiv/engine/engine.h"
#include "kiv/engine/memory_blocks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kiv {

// True when the byte at the program counter begins the next statement form
// (a statement, an assignment, the procedure's end or the next header, an
// indentation or a comment): the end of an open list of operands.
inline bool atStatementEnd(Engine& engine)
{
    switch (engine.blocks().peekByte(engine.ProgramCounter)) {
    case statement::Statement:
    case statement::Assignment:
    case statement::ProcedureEnd:
    case header::Mark1:
    case statement::Indent:
    case statement::Comment:
        return true;
    default:
        return false;
    }
}

// A number truncated toward zero and clamped (NaN gives low).
int wholeInRange(double value, int low, int high);

// One numeric operand; nothing when its evaluation set ScriptError.
std::optional<double> numberOperand(Engine& engine);
// One text operand; nothing when its evaluation set ScriptError.
std::optional<std::string> textOperand(Engine& engine);

// A text variable that receives a result.
struct TextTarget {
    std::int32_t slot = 0;
    std::int16_t alias = 0;
};

// Reads the next operand as a text variable: its slot and binding; a text literal in its place
// is error 1. Nothing on an error.
std::optional<TextTarget> textVariableOperand(Engine& engine);

// Reads the next operand as a text variable and stores the text there; a text
// literal in its place is error 1 and nothing is stored. False on an error.
bool storeTextTarget(Engine& engine, const std::string& text);

}
