// Expression operands of statements run from their decoded form, leaving the
// value and the operand registers as the interpreter leaves them.

#include "kiv/engine/decoded_steps.h"

#include <utility>

namespace kiv {

using namespace decoded;

namespace {

bool compare(std::uint8_t comparison, double left, double right)
{
    switch (comparison) {
    case op::Equal: return left == right;
    case op::NotEqual: return left != right;
    case op::Less: return left < right;
    case op::Greater: return left > right;
    case op::LessOrEqual: return left <= right;
    default: return left >= right;
    }
}

int lastStepOf(const DecodedExpression& entry, std::initializer_list<DecodedStep::Kind> kinds)
{
    for (int i = entry.stepCount - 1; i >= 0; --i)
        for (const auto kind : kinds)
            if (entry.steps[i].kind == kind)
                return i;
    return -1;
}

// The value of steps [first, last), one side of a comparison or the whole.
bool sideValue(Engine& engine, const DecodedExpression& entry, int first, int last, Address& element, double& value)
{
    const DecodedStep& step = entry.steps[first];
    const bool lone = last == first + 1
        && (step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal);
    if (lone)
        return operandValue(step, std::as_const(engine.blocks()), engine.FrameAddr, value);
    Stack stack;
    int top = -1;
    if (!runSteps(engine, entry, first, last, stack, top, element))
        return false;
    value = stack[0];
    return true;
}

} // namespace

void Engine::decodeOperandExpression(DecodedExpression& entry)
{
    using Kind = DecodedStep::Kind;
    entry.state = DecodedExpression::State::Interpreted;
    const std::int32_t length = entry.end - entry.start;
    const std::uint8_t* bytes = std::as_const(blocks()).data(entry.start, length);
    if (!bytes)
        return;
    // F8 expression F9, or an expression that opens with an element, F9.
    const std::uint8_t* first = bytes[0] == operand::Expression ? bytes + 1 : bytes;
    ExpressionDecoder decoder(blocks(), first, bytes + length, entry);
    if (!decoder.comparedExpression())
        return;
    const std::uint8_t last = decoder.next();
    if ((last != operand::EndInArguments && last != operand::EndInAssignment) || decoder.position() != bytes + length)
        return;
    entry.lastRead = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Global, Kind::Local, Kind::Literal, Kind::Element }));
    entry.lastValueRead = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Global, Kind::Local, Kind::Literal }));
    entry.lastAddressRead = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Global, Kind::Local, Kind::Element }));
    entry.lastElement = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Element }));
    entry.state = DecodedExpression::State::Decoded;
}

bool Engine::runDecodedOperand(const DecodedExpression& entry)
{
    // While an assignment reads its target, "=" ends the expression.
    if (entry.comparison == op::Equal && AssignmentActive == 1)
        return false;
    Address element = 0;
    double value;
    if (!sideValue(*this, entry, 0, entry.rightSteps, element, value))
        return false;
    if (entry.comparison != 0) {
        double right;
        if (!sideValue(*this, entry, entry.rightSteps, entry.stepCount, element, right))
            return false;
        value = compare(entry.comparison, value, right) ? 1 : 0;
    }

    // Each read of the interpreter sets the registers; the last ones stay.
    const auto addressOf = [&](int i) -> Address {
        const DecodedStep& step = entry.steps[i];
        switch (step.kind) {
        case DecodedStep::Kind::Global: return variableRecordAddr(step.number) + variable::ValueOffset;
        case DecodedStep::Kind::Local: return FrameAddr + 8 * step.code;
        case DecodedStep::Kind::Element: return element;
        default: return 0;
        }
    };
    const bool lastIsGlobal = entry.lastRead >= 0 && entry.steps[entry.lastRead].kind == DecodedStep::Kind::Global;
    StoreTargetAddr = entry.lastRead < 0 || lastIsGlobal ? 0 : addressOf(entry.lastRead);
    m_numericRecord = entry.lastValueRead >= 0 && entry.steps[entry.lastValueRead].kind == DecodedStep::Kind::Global
        ? addressOf(entry.lastValueRead)
        : 0;
    if (entry.lastAddressRead >= 0)
        OperandAddr = addressOf(entry.lastAddressRead);
    ExprArrayAddr = entry.lastElement >= 0 ? variableRecordAddr(entry.steps[entry.lastElement].number) + variable::ValueOffset : 0;
    ExprStrSlot = 0;
    OperandKind = 240;
    NumAccumulator = value;
    ProgramCounter = entry.end;
    return true;
}

bool Engine::expressionOperand(Address start)
{
    DecodedExpression* entry = m_decoded.find(start);
    if (entry && entry->state == DecodedExpression::State::Seen)
        decodeOperandExpression(*entry);
    if (entry && entry->state == DecodedExpression::State::Decoded && runDecodedOperand(*entry))
        return true;
    if (!evalExpressionOperand())
        return false;
    // The first run is interpreted; its extent is noted for the next.
    if (!entry)
        m_decoded.add(start, ProgramCounter);
    return true;
}

} // namespace kiv
