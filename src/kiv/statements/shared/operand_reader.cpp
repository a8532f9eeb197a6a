#include "kiv/statements/shared/operand_reader.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/statement_operands.h"

#include "base/text.h"

namespace kiv {

StatementOperands::StatementOperands(Engine& engine)
    : m_engine(engine)
{
}

char StatementOperands::option()
{
    m_engine.FixArgsFlag = 0;
    return static_cast<char>(m_engine.ReadOptionLetter());
}

bool StatementOperands::failed() const
{
    return m_engine.ScriptError != 0;
}

std::optional<double> StatementOperands::number()
{
    if (failed())
        return std::nullopt;
    return numberOperand(m_engine);
}

std::optional<std::int64_t> StatementOperands::whole(std::int64_t low, std::int64_t high)
{
    const auto value = number();
    if (!value)
        return std::nullopt;
    return clampedWhole(*value, low, high);
}

std::optional<std::string> StatementOperands::text()
{
    if (failed())
        return std::nullopt;
    return textOperand(m_engine);
}

std::optional<std::string> StatementOperands::trimmedText()
{
    auto value = text();
    if (!value)
        return std::nullopt;
    return base::trimBlanks(*value);
}

std::optional<TextTarget> StatementOperands::textVariable()
{
    if (failed())
        return std::nullopt;
    return textVariableOperand(m_engine);
}

bool StatementOperands::numbers(int count, bool fix)
{
    if (failed())
        return false;
    m_engine.EvalNumArgs(count, fix ? 1 : 0);
    return !failed();
}

double StatementOperands::arg(int index) const
{
    return m_engine.ArgValues[static_cast<std::size_t>(index)];
}

bool StatementOperands::storeNumber(double value)
{
    if (failed())
        return false;
    m_engine.StoreNumResult(value);
    return !failed();
}

void StatementOperands::storeText(const TextTarget& target, const std::string& value)
{
    if (!failed())
        m_engine.SetStrVar(target.slot, target.alias, value);
}

} // namespace kiv
