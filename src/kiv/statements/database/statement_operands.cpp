#include "kiv/statements/database/statement_operands.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"

#include "base/text.h"

#include <filesystem>

namespace kiv::database_statements {

Operands::Operands(Engine& engine)
    : m_engine(engine)
{
}

bool Operands::text(std::string& target)
{
    m_engine.EvalOperand(3);
    if (m_engine.ScriptError != 0)
        return false;
    target = m_engine.StrAccumulator;
    return true;
}

bool Operands::trimmed(std::string& target)
{
    if (!text(target))
        return false;
    target = trimSpaces(target);
    return true;
}

bool Operands::name(std::string& target)
{
    if (!trimmed(target))
        return false;
    target = base::lowerCase(target);
    return true;
}

bool Operands::number(double& target)
{
    m_engine.EvalOperand(2);
    if (m_engine.ScriptError != 0)
        return false;
    target = m_engine.NumAccumulator;
    return true;
}

bool Operands::whole(std::int64_t& target, std::int64_t low, std::int64_t high)
{
    double value = 0;
    if (!number(value))
        return false;
    target = clampedWhole(value, low, high);
    return true;
}

bool Operands::numbers(int count, bool fix)
{
    m_engine.EvalNumArgs(count, fix ? 1 : 0);
    return m_engine.ScriptError == 0;
}

double Operands::arg(int index) const
{
    return m_engine.ArgValues[static_cast<std::size_t>(index)];
}

bool Operands::storeText(const std::string& value)
{
    m_engine.EvalOperand(3);
    if (m_engine.ScriptError != 0)
        return false;
    if (m_engine.OperandKind == 254 && m_engine.StrSlotIndex == 0) {
        m_engine.fail(1);
        return false;
    }
    m_engine.StoreStrResult(value);
    return m_engine.ScriptError == 0;
}

bool Operands::storeNumber(double value)
{
    m_engine.StoreNumResult(value);
    return m_engine.ScriptError == 0;
}

}
