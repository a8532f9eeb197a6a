// The values of an SI read from their decoded list; one value of two single
// operands compared without a call.

#include "kiv/engine/decoded_steps.h"

#include <cmath>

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
    // One value, two single operands compared.
    if (double value; oneComparison(*this, *list, end, value)) {
        holds = value != 0;
        return true;
    }
    return listHolds(*this, *list, end, all, holds);
}

} // namespace kiv
