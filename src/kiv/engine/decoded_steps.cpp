#include "kiv/engine/decoded_steps.h"

#include <array>
#include <cmath>
#include <utility>

namespace kiv::decoded {

bool elementAddress(const MemoryBlocks& memory, const std::uint8_t* record, const double* indices, int count, Address& element)
{
    if (record[variable::KindOffset] != variable::KindNumericArray || record[variable::SlotOffset] != 0
        || record[variable::ValueOffset] != count)
        return false;
    std::int32_t block;
    std::memcpy(&block, record + variable::ValueOffset + 8, sizeof block);
    const std::uint8_t* head = memory.data(block, 6);
    if (!head)
        return false;
    // Every bound at least 0; each index, truncated toward zero, within 0 and
    // its bound; the dimensions past count take index 0.
    std::array<std::int16_t, 3> bound;
    std::memcpy(bound.data(), head, sizeof bound);
    if ((bound[0] | bound[1] | bound[2]) < 0)
        return false;
    std::array<std::int64_t, 3> index {};
    for (int d = 0; d < count; ++d) {
        const double x = indices[d];
        if (!(x > -1 && x < bound[d] + 1.0)) // NaN included
            return false;
        index[d] = static_cast<std::int64_t>(x);
    }
    std::int64_t k = index[0];
    if (count == 2)
        k = (bound[1] + 1) * index[0] + index[1];
    else if (count == 3)
        k = (bound[1] + 1) * (bound[2] + 1) * index[0] + (bound[2] + 1) * index[1] + index[2];
    const std::int64_t offset = 6 + 8 * k;
    if (offset + 8 > TableHeapUsed)
        return false;
    element = block + static_cast<Address>(offset);
    return memory.data(element, 8) != nullptr;
}

bool runSteps(Engine& engine, const DecodedExpression& entry, int first, int last, Stack& stack, int& top, Address& element)
{
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    for (int i = first; i < last; ++i) {
        const DecodedStep& step = entry.steps[i];
        double v;
        switch (step.kind) {
        case DecodedStep::Kind::Negate:
            stack[top] = -stack[top];
            continue;
        case DecodedStep::Kind::Operator: {
            const double right = stack[top--];
            stack[top] = applyOperator(step.code, stack[top], right);
            continue;
        }
        case DecodedStep::Kind::Function: {
            const bool two = step.code >= operand::FirstTwoArgumentFunction;
            const double x = stack[top];
            if (two)
                --top;
            const double value = engine.evalFunction(step.code, two ? stack[top] : 0, x);
            stack[top] = step.negate ? -value : value;
            continue;
        }
        case DecodedStep::Kind::Element: {
            top -= step.code;
            if (!elementAddress(memory, step.record, &stack[top + 1], step.code, element))
                return false;
            std::memcpy(&v, memory.data(element, 8), sizeof v);
            if (step.negate)
                v = -v;
            break;
        }
        default:
            if (!operandValue(step, memory, engine.FrameAddr, v))
                return false;
            break;
        }
        if (step.apply == 0)
            stack[++top] = v;
        else
            stack[top] = applyOperator(step.apply, stack[top], v);
    }
    return true;
}

bool stackValue(Engine& engine, const DecodedExpression& entry, int first, int last, Address& element, double& value)
{
    Stack stack;
    int top = -1;
    if (!runSteps(engine, entry, first, last, stack, top, element))
        return false;
    value = stack[0];
    return true;
}

} // namespace kiv::decoded
