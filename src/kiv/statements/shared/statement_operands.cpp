#include "kiv/statements/shared/statement_operands.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/memory_blocks.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cmath>

namespace kiv {

bool atStatementEnd(Engine& engine)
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

int wholeInRange(double value, int low, int high)
{
    if (std::isnan(value) || value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(std::trunc(value));
}

std::optional<double> numberOperand(Engine& engine)
{
    return StatementOperands(engine).number();
}

std::optional<std::string> textOperand(Engine& engine)
{
    return StatementOperands(engine).text();
}

}
