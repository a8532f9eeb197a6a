#pragma once

// Operand steps that many statement families share beside the operand reader.

#include "kiv/engine/engine.h"
#include "kiv/engine/memory_blocks.h"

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

}
