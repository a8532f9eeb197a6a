// The values of an SI read from their decoded list, two single operands
// compared without the list's general reader; one value of a variable and a
// literal compared without a call.

#include "kiv/engine/decoded_steps.h"

#include <cmath>
#include <utility>

namespace kiv {

using namespace decoded;

namespace {

bool nonZero(double value)
{
    return !(std::fabs(value) < 1); // truncates to non-zero; NaN included
}

// Whether the list's operand next, the program counter on it, is two single
// operands compared, and if so its value, the program counter past it.
bool singleComparisonRead(Engine& engine, const DecodedExpression& list, int next, double& value)
{
    // A write into the list's bytes drops it (its end becomes 0).
    if (next >= list.operandCount || list.end == 0)
        return false;
    const DecodedListOperand& operand = list.operands[next];
    if (operand.start != engine.ProgramCounter || operand.comparison == 0
        || !isSingleComparison(operand.first, operand.right, operand.last, operand.chain, operand.rightChain)
        || (operand.comparison == op::Equal && engine.AssignmentActive == 1)
        || !singleComparisonValue(list, operand.first, operand.comparison, std::as_const(engine.blocks()), engine.FrameAddr, value))
        return false;
    engine.NumAccumulator = value;
    engine.ProgramCounter = operand.end;
    return true;
}

// The values one after the other, each as readDecodedNumber reads it.
[[gnu::noinline]] bool listHolds(Engine& engine, const DecodedExpression& list, Address end, bool all, bool& holds)
{
    for (int next = 0; engine.ProgramCounter < end;) {
        double value;
        if (singleComparisonRead(engine, list, next, value))
            ++next;
        else if (!engine.readDecodedNumber(list, next, value))
            return false;
        holds = all ? holds && nonZero(value) : holds || nonZero(value);
    }
    return true;
}

// The list of the SI's statement form, when it has one, else as
// decodedNumbers gives it, decoded the first time; read by listHolds.
[[gnu::noinline]] bool firstListHolds(Engine& engine, Address letter, Address end, bool all, bool& holds)
{
    const DecodedExpression* list = engine.decodedCode().statementForm(letter - statement::PayloadOffset);
    if (!list || list->operandCount == 0)
        list = engine.decodedNumbers(letter);
    return list && listHolds(engine, *list, end, all, holds);
}

} // namespace

bool Engine::decodedValuesHold(Address letter, Address end, bool all, bool& holds)
{
    // Only tail calls leave the common path, which so saves no registers.
    const DecodedExpression* list = m_statement && m_statement->start + statement::PayloadOffset == letter ? m_statement : m_decoded.find(letter);
    if (!list || list->state != DecodedExpression::State::Decoded)
        return firstListHolds(*this, letter, end, all, holds);
    // One value, a variable and a literal compared.
    if (double value; variableAgainstLiteral(*this, *list, end, value)) {
        holds = value != 0;
        return true;
    }
    return listHolds(*this, *list, end, all, holds);
}

} // namespace kiv
