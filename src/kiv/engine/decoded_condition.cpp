// The values of an SI read from their decoded list; one value, a single
// operand or two single operands compared, without the list's general reader.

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

} // namespace

bool Engine::decodedValuesHold(Address letter, Address end, bool all, bool& holds)
{
    const DecodedExpression* list = decodedNumbers(letter);
    if (!list)
        return false;
    const DecodedListOperand& operand = list->operands[0];
    // A write into the list's bytes drops it (its end becomes 0).
    if (operand.end == end && operand.start == ProgramCounter && list->end != 0) {
        double value;
        bool read = false;
        if (operand.comparison == 0 && operand.chain)
            read = runChain(*list, operand.first, operand.right, std::as_const(blocks()), FrameAddr, value);
        else if (isSingleComparison(operand.first, operand.right, operand.last, operand.chain, operand.rightChain)
            && !(operand.comparison == op::Equal && AssignmentActive == 1))
            read = singleComparisonValue(*list, operand.first, operand.comparison, std::as_const(blocks()), FrameAddr, value);
        if (read) {
            NumAccumulator = value;
            ProgramCounter = end;
            holds = nonZero(value);
            return true;
        }
    }
    return listHolds(*this, *list, end, all, holds);
}

} // namespace kiv
