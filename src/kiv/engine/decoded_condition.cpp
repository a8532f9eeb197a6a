// The values of an SI read from their decoded list; one value of two single
// operands compared without the list's general reader.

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

// The values one after the other, each as readDecodedNumber reads it.
[[gnu::noinline]] bool listHolds(Engine& engine, const DecodedExpression& list, Address end, bool all, bool& holds)
{
    for (int next = 0; engine.ProgramCounter < end;) {
        double value;
        if (!engine.readDecodedNumber(list, next, value))
            return false;
        holds = all ? holds && nonZero(value) : holds || nonZero(value);
    }
    return true;
}

// The list as decodedNumbers gives it, decoded the first time, read by listHolds.
[[gnu::noinline]] bool firstListHolds(Engine& engine, Address letter, Address end, bool all, bool& holds)
{
    const DecodedExpression* list = engine.decodedNumbers(letter);
    return list && listHolds(engine, *list, end, all, holds);
}

} // namespace

bool Engine::decodedValuesHold(Address letter, Address end, bool all, bool& holds)
{
    // Only tail calls leave the common path, which so saves no registers.
    const DecodedExpression* list = m_decoded.find(letter);
    if (!list || list->state != DecodedExpression::State::Decoded)
        return firstListHolds(*this, letter, end, all, holds);
    // One value, two single operands compared. A write into the list's bytes
    // drops it (its end becomes 0).
    const DecodedListOperand& operand = list->operands[0];
    if (operand.end == end && operand.start == ProgramCounter && list->end != 0 && operand.comparison != 0
        && isSingleComparison(operand.first, operand.right, operand.last, operand.chain, operand.rightChain)
        && !(operand.comparison == op::Equal && AssignmentActive == 1)) {
        double value;
        if (singleComparisonValue(*list, operand.first, operand.comparison, std::as_const(blocks()), FrameAddr, value)) {
            NumAccumulator = value;
            ProgramCounter = end;
            holds = value != 0;
            return true;
        }
    }
    return listHolds(*this, *list, end, all, holds);
}

} // namespace kiv
