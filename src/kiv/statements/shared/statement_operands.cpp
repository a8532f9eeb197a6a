#include "kiv/statements/shared/statement_operands.h"

#include "kiv/engine/engine.h"

#include <cmath>

namespace kiv {

namespace {
constexpr int literalKind = 254;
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
    engine.EvalOperand(2);
    if (engine.ScriptError != 0)
        return std::nullopt;
    return engine.NumAccumulator;
}

std::optional<std::string> textOperand(Engine& engine)
{
    engine.EvalOperand(3);
    if (engine.ScriptError != 0)
        return std::nullopt;
    return engine.StrAccumulator;
}

std::optional<TextTarget> textVariableOperand(Engine& engine)
{
    engine.EvalOperand(3);
    if (engine.ScriptError != 0)
        return std::nullopt;
    if (engine.OperandKind == literalKind && engine.StrSlotIndex == 0) {
        engine.fail(error::BadArgument);
        return std::nullopt;
    }
    return TextTarget { engine.StrSlotIndex, engine.StrVarAlias };
}

bool storeTextTarget(Engine& engine, const std::string& text)
{
    if (!textVariableOperand(engine))
        return false;
    engine.StoreStrResult(text);
    return engine.ScriptError == 0;
}

}
