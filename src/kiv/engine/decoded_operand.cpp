// Expression operands of statements run from their decoded form, leaving the
// value and the operand registers as the interpreter leaves them.

#include "kiv/engine/decoded_steps.h"

#include <utility>

namespace kiv {

using namespace decoded;

namespace {

int lastStepOf(const DecodedExpression& entry, std::initializer_list<DecodedStep::Kind> kinds)
{
    for (int i = entry.stepCount - 1; i >= 0; --i)
        for (const auto kind : kinds)
            if (entry.steps[i].kind == kind)
                return i;
    return -1;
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
    entry.chain = isChain(entry, 0, entry.rightSteps);
    entry.rightChain = isChain(entry, entry.rightSteps, entry.stepCount);
    entry.lastRead = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Global, Kind::Local, Kind::Literal, Kind::Element }));
    entry.lastValueRead = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Global, Kind::Local, Kind::Literal }));
    entry.lastAddressRead = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Global, Kind::Local, Kind::Element }));
    entry.lastElement = static_cast<std::int8_t>(lastStepOf(entry, { Kind::Element }));

    using From = DecodedExpression::Register::From;
    const auto registerOf = [&entry](int i) {
        DecodedExpression::Register r;
        if (i < 0) {
            r.from = From::Unchanged;
            return r;
        }
        const DecodedStep& step = entry.steps[i];
        switch (step.kind) {
        case Kind::Global: r.fixed = variableRecordAddr(step.code) + variable::ValueOffset; break;
        case Kind::Local: r.from = From::Local; r.local = step.code; break;
        case Kind::Element: r.from = From::Element; break;
        default: break;
        }
        return r;
    };
    const bool lastIsGlobal = entry.lastRead >= 0 && entry.steps[entry.lastRead].kind == Kind::Global;
    entry.storeTarget = entry.lastRead < 0 || lastIsGlobal ? DecodedExpression::Register {} : registerOf(entry.lastRead);
    entry.operandAddress = registerOf(entry.lastAddressRead);
    entry.numericRecord = entry.lastValueRead >= 0 && entry.steps[entry.lastValueRead].kind == Kind::Global
        ? registerOf(entry.lastValueRead).fixed
        : 0;
    // An element's array record, found by its place in the variable table.
    const std::uint8_t* const table = std::as_const(blocks()).data(VariableTableAddr, 1);
    entry.arrayRecord = entry.lastElement >= 0 && table
        ? VariableTableAddr + static_cast<Address>(entry.steps[entry.lastElement].record - table) + variable::ValueOffset
        : 0;
    entry.state = DecodedExpression::State::Decoded;
}

bool Engine::runDecodedOperand(const DecodedExpression& entry)
{
    // While an assignment reads its target, "=" ends the expression.
    if (entry.comparison == op::Equal && AssignmentActive == 1)
        return false;
    Address element = 0;
    double value;
    if (isSingleComparison(0, entry.rightSteps, entry.stepCount, entry.chain, entry.rightChain)) {
        if (!singleComparisonValue(entry, 0, entry.comparison, m_frame.locals, value))
            return false;
    } else {
        if (!sideValue(*this, entry, 0, entry.rightSteps, entry.chain, element, value))
            return false;
        if (entry.comparison != 0) {
            double right;
            if (!sideValue(*this, entry, entry.rightSteps, entry.stepCount, entry.rightChain, element, right))
                return false;
            value = compared(entry.comparison, value, right);
        }
    }

    // Each read of the interpreter sets the registers; the last ones stay.
    const auto valueOf = [&](const DecodedExpression::Register& r) -> Address {
        using From = DecodedExpression::Register::From;
        return r.from == From::Fixed ? r.fixed : r.from == From::Local ? m_frame.address + 8 * r.local : element;
    };
    StoreTargetAddr = valueOf(entry.storeTarget);
    m_numericRecord = entry.numericRecord;
    if (entry.operandAddress.from != DecodedExpression::Register::From::Unchanged)
        OperandAddr = valueOf(entry.operandAddress);
    ExprArrayAddr = entry.arrayRecord;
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
