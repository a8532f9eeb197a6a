#include "kiv/statements/shared/operand_reader.h"

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/memory_blocks.h"

#include <algorithm>
#include <cmath>

namespace kiv {

namespace {
// The operand kind of a text literal, which has no variable to write back into.
constexpr int literalKind = 254;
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

bool StatementOperands::interpretedNumber(double& value)
{
    if (failed())
        return false;
    // The interpreter reads this operand and those after it.
    m_numbers = nullptr;
    m_engine.EvalOperand(2);
    if (failed())
        return false;
    value = m_engine.NumAccumulator;
    return true;
}

std::optional<std::int64_t> StatementOperands::whole(std::int64_t low, std::int64_t high)
{
    const auto value = number();
    if (!value)
        return std::nullopt;
    return clampedWhole(*value, low, high);
}

std::optional<base::Text> StatementOperands::text()
{
    if (failed())
        return std::nullopt;
    m_engine.EvalOperand(3);
    if (failed())
        return std::nullopt;
    return base::Text(m_engine.StrAccumulator);
}

bool StatementOperands::skipText()
{
    if (failed())
        return false;
    m_engine.EvalOperand(3);
    return !failed();
}

std::optional<base::Text> StatementOperands::trimmedText()
{
    const auto value = text();
    if (!value)
        return std::nullopt;
    return base::trimBlanks(*value);
}

std::optional<base::Text> StatementOperands::name()
{
    const auto value = text();
    if (!value)
        return std::nullopt;
    return base::lowerCase(trimSpaces(*value));
}

std::optional<TextOperand> StatementOperands::textOperand()
{
    auto value = text();
    if (!value)
        return std::nullopt;
    const bool literal = m_engine.OperandKind == literalKind && m_engine.StrSlotIndex == 0;
    return TextOperand { std::move(*value), TextTarget { m_engine.StrSlotIndex, m_engine.StrVarAlias }, literal };
}

std::optional<TextTarget> StatementOperands::textVariable()
{
    const auto operand = textOperand();
    if (!operand)
        return std::nullopt;
    if (operand->literal) {
        m_engine.fail(error::BadArgument);
        return std::nullopt;
    }
    return operand->target;
}

bool StatementOperands::readNumbers(int count, bool fix, int read)
{
    if (failed())
        return false;
    if (!m_numbers) {
        m_engine.EvalNumArgs(count, fix ? 1 : 0);
        return !failed();
    }
    // As EvalNumArgs reads them: at least one.
    count = std::max(count, 1);
    const int size = static_cast<int>(m_engine.ArgValues.size());
    int i = read + m_engine.readDecodedNumbers(*m_numbers, m_nextNumber, std::min(count, size) - read, m_engine.ArgValues.data() + read);
    for (int j = 0; fix && j < i; ++j)
        m_engine.NumAccumulator = m_engine.ArgValues[static_cast<std::size_t>(j)] = std::trunc(m_engine.ArgValues[static_cast<std::size_t>(j)]);
    for (; i < count; ++i) {
        auto value = number();
        if (!value)
            return false;
        if (fix)
            m_engine.NumAccumulator = *value = std::trunc(*value);
        if (i < size)
            m_engine.ArgValues[static_cast<std::size_t>(i)] = *value;
    }
    return true;
}

bool StatementOperands::interpretedNumbersIntoLocals(Address frame, int n)
{
    if (failed())
        return false;
    for (; !atStatementEnd(m_engine); ++n) {
        const auto value = number();
        if (!value)
            return false;
        if (frame != 0 && n < operand::LocalCount)
            m_engine.blocks().pokeDouble(frame + 8 * n, *value);
    }
    return true;
}

double StatementOperands::arg(int index) const
{
    return m_engine.ArgValues[static_cast<std::size_t>(index)];
}

bool StatementOperands::storeResult(double value)
{
    if (failed())
        return false;
    m_engine.StoreNumResult(value);
    return !failed();
}

void StatementOperands::storeText(const TextTarget& target, base::TextView value)
{
    if (!failed())
        m_engine.SetStrVar(target.slot, target.alias, value);
}

bool StatementOperands::storeTextResult(base::TextView value)
{
    if (!textVariable())
        return false;
    // As StoreStrResult, without a copy of the text.
    m_engine.SetStrVar(m_engine.StrSlotIndex, m_engine.StrVarAlias, value);
    return !failed();
}

bool atStatementEnd(Engine& engine)
{
    return statement::startsRecord(engine.blocks().peekByte(engine.ProgramCounter));
}

} // namespace kiv
