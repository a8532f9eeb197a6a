// The values of an SI read from their decoded list; one value of two single
// operands compared without a call.

#include "kiv/engine/decoded_lists.h"

#include <array>
#include <cmath>

namespace kiv {



namespace {

bool nonZero(double value)
{
    return !(std::fabs(value) < 1); // truncates to non-zero; NaN included
}

// The values before end, read at once as readDecodedNumbers reads them.
[[gnu::noinline]] bool listHolds(Engine& engine, const DecodedExpression& list, Address end, bool all, bool& holds)
{
    int count = 0;
    while (count < list.operandCount && list.operands[count].end <= end)
        ++count;
    std::array<double, MaxListOperands> values;
    int next = 0;
    const int read = engine.readDecodedNumbers(list, next, count, values.data());
    for (int i = 0; i < read; ++i)
        holds = all ? holds && nonZero(values[i]) : holds || nonZero(values[i]);
    return engine.ProgramCounter >= end;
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
    if (double value; decoded::oneComparison(*this, *list, end, value)) {
        holds = value != 0;
        return true;
    }
    return listHolds(*this, *list, end, all, holds);
}

} // namespace kiv
