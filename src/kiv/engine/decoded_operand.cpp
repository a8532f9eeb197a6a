// Expression operands of statements run from their compiled form, leaving
// the value and the operand registers as the interpreter leaves them.

#include "kiv/engine/engine.h"
#include "kiv/engine/operand_registers.h"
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
    // An element of an array that holds texts now is read as one.
    regs::ExpressionReads reads;
    const bool text = bytes[0] == operand::ArrayElement && regs::compileTextElement(blocks(), bytes, bytes + length, entry.program, reads) == bytes + length;
    if (!text && !regs::compileExpression(blocks(), first, bytes + length, entry.program, reads))
        return;
    entry.comparison = reads.comparison;

    // The registers the interpreter's last reads leave, worked out once; an
    // element's array record is found by its place in the variable table.
    const std::uint8_t* const table = std::as_const(blocks()).data(VariableTableAddr, 1);
    if (text && !table)
        return;
    entry.lastReads = lastReadsOf(reads, entry.program, table, text);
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

    leaveLastReads(entry.lastReads, ran.element);
    ExprStrSlot = 0;
    OperandKind = 240;
    NumAccumulator = value;
    ProgramCounter = entry.end;
    // A text element's slot was set by its read.
    if (regs::readsTextElement(entry.program))
        StrAccumulator = StringSlots[StrSlotIndex];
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
