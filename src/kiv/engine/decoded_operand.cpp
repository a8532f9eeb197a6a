// Expression operands of statements run from their compiled form, leaving
// the value and the operand registers as the interpreter leaves them.

#include "kiv/engine/engine.h"
#include "kiv/engine/register_compiler.h"
#include "kiv/engine/register_machine.h"

#include <utility>

namespace kiv {

void Engine::decodeOperandExpression(DecodedExpression& entry)
{
    entry.state = DecodedExpression::State::Interpreted;
    const std::int32_t length = entry.end - entry.start;
    const std::uint8_t* bytes = std::as_const(blocks()).data(entry.start, length);
    if (!bytes)
        return;
    // F8 expression F9, or an expression that opens with an element, F9.
    const std::uint8_t* first = bytes[0] == operand::Expression ? bytes + 1 : bytes;
    regs::ExpressionReads reads;
    if (!regs::compileExpression(blocks(), first, bytes + length, entry.program, reads))
        return;
    entry.comparison = reads.comparison;

    // The registers the interpreter's last reads leave, worked out once.
    using From = DecodedExpression::Register::From;
    using Kind = regs::OperandRead::Kind;
    const auto registerOf = [](const regs::OperandRead& read) {
        DecodedExpression::Register r;
        switch (read.kind) {
        case Kind::None: r.from = From::Unchanged; break;
        case Kind::Variable: r.fixed = variableRecordAddr(read.number) + variable::ValueOffset; break;
        case Kind::Local: r.from = From::Local; r.local = read.number; break;
        case Kind::Element: r.from = From::Element; break;
        case Kind::Literal: break;
        }
        return r;
    };
    entry.storeTarget = reads.last.kind == Kind::None || reads.last.kind == Kind::Variable ? DecodedExpression::Register {} : registerOf(reads.last);
    entry.operandAddress = registerOf(reads.lastAddress);
    entry.numericRecord = reads.lastValue.kind == Kind::Variable ? registerOf(reads.lastValue).fixed : 0;
    // An element's array record, found by its place in the variable table.
    const std::uint8_t* const table = std::as_const(blocks()).data(VariableTableAddr, 1);
    entry.arrayRecord = reads.lastElement.kind == Kind::Element && table
        ? VariableTableAddr + static_cast<Address>(reads.lastElement.record - table) + variable::ValueOffset
        : 0;
    entry.state = DecodedExpression::State::Decoded;
}

bool Engine::runDecodedOperand(const DecodedExpression& entry)
{
    // While an assignment reads its target, "=" ends the expression.
    if (entry.comparison == op::Equal && AssignmentActive == 1)
        return false;
    double value;
    const regs::Ran ran = regs::runFrom<false>(*this, nullptr, entry.program.code.data(), entry.end, &value);
    if (!ran.ran)
        return false;

    // Each read of the interpreter sets the registers; the last ones stay.
    const auto valueOf = [&](const DecodedExpression::Register& r) -> Address {
        using From = DecodedExpression::Register::From;
        return r.from == From::Fixed ? r.fixed : r.from == From::Local ? m_frame.address + 8 * r.local : ran.element;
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
