#pragma once
// The values of decoded lists of numbers, each run from its instructions.

#include "kiv/engine/engine.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/register_machine.h"
#include "kiv/engine/register_operations.h"

#include <utility>

namespace kiv::decoded {

// A number read from a list, returned in registers; read is false when the
// interpreter must read it.
struct ReadValue {
    double value;
    bool read;
};

// The value of a list's operand, read as the interpreter reads it but
// without the registers.
KIV_FORCE_INLINE inline ReadValue listValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand)
{
    // A literal, the commonest, and a variable alone run nothing.
    if (operand.literal)
        return { operand.value, true };
    if (operand.record) {
        double value = 0;
        const bool read = reads::recordValue(operand.record, value);
        return { value, read };
    }
    // While an assignment reads its target, "=" ends the expression.
    if (operand.comparison == op::Equal && engine.AssignmentActive == 1)
        return { 0, false };
    double value = 0;
    const regs::Instruction* const first = list.program.code.data() + operand.code;
    // One instruction alone, the commonest comparison, takes no loop.
    if (operand.alone) {
        const bool read = regs::aloneValue(*first, std::as_const(engine.blocks()), engine.frameLocals(), value);
        return { value, read };
    }
    const bool read = regs::runFrom<false>(engine, nullptr, first, 0, &value).ran;
    return { value, read };
}

// True when the operands of the list from first on, two or more of which
// take the loop, can run at once in one entry of it.
KIV_FORCE_INLINE inline bool loopsTwice(const DecodedExpression& list, int first)
{
    const unsigned looped = list.loopedOperands >> first;
    return (looped & (looped - 1)) != 0 && list.valuesCode != 0;
}

// The values of the count operands of the list from first on, into values,
// each read as listValue reads it: how many were read, up to the first the
// interpreter must read. Up to the last operand, when the loop would run
// twice or more, it runs once.
KIV_FORCE_INLINE inline int listValues(Engine& engine, const DecodedExpression& list, int first, int count, double* values)
{
    if (first + count == list.operandCount && loopsTwice(list, first) && engine.AssignmentActive != 1) {
        const int code = list.valuesCode + list.operands[first].code - list.operands[0].code;
        if (regs::runFrom<false>(engine, nullptr, list.program.code.data() + code, 0, values).ran)
            return count;
    }
    int read = 0;
    for (; read < count; ++read) {
        const ReadValue one = listValue(engine, list, list.operands[first + read]);
        if (!one.read)
            break;
        values[read] = one.value;
    }
    return read;
}

// The list's one value to end, a comparison, with the program counter on
// it: its value and the registers set as its read sets them; false, nothing
// changed, for any other.
KIV_FORCE_INLINE inline bool oneComparison(Engine& engine, const DecodedExpression& list, Address end, double& value)
{
    // A write into the list's bytes drops it (its end becomes 0).
    const DecodedListOperand& operand = list.operands[0];
    if (operand.comparison == 0 || operand.end != end || operand.start != engine.ProgramCounter || list.end == 0)
        return false;
    const ReadValue read = listValue(engine, list, operand);
    if (!read.read)
        return false;
    value = read.value;
    engine.NumAccumulator = value;
    engine.ProgramCounter = end;
    return true;
}

} // namespace kiv::decoded

namespace kiv {

KIV_FORCE_INLINE inline bool Engine::decodedOperandValue(const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    const decoded::ReadValue read = decoded::listValue(*this, list, operand);
    value = read.value;
    return read.read;
}

} // namespace kiv
