// Expression operands of statements run from their compiled form, leaving
// the value and the operand registers as the interpreter leaves them.

#include "kiv/engine/engine.h"
#include "kiv/engine/operand_registers.h"
#include "kiv/engine/register_compiler.h"
#include "kiv/engine/register_machine.h"

#include <algorithm>
#include <utility>

namespace kiv {

DecodedExpression* Engine::decodeOperandExpression(Address start)
{
    // The operand ends at its end byte, found as it is compiled.
    const auto room = static_cast<std::uint32_t>(CodeAreaBase + layoutOf(Block::CodeArea).size - start);
    const std::uint8_t* bytes = blocks().codeRange(start, std::min<std::uint32_t>(room, MaxDecodedLength));
    if (!bytes)
        return nullptr;
    const std::uint8_t* const limit = bytes + std::min<std::uint32_t>(room, MaxDecodedLength);
    // F8 expression F9, or an expression that opens with an element, F9.
    // An element of an array that holds texts now is read as one.
    regs::Program program;
    regs::ExpressionReads reads;
    const std::uint8_t* after = bytes[0] == operand::ArrayElement ? regs::compileTextElement(blocks(), bytes, limit, program, reads) : nullptr;
    const bool text = after != nullptr;
    // A run handed back runs this operand alone again: it may read the memory bank.
    if (!text)
        after = regs::compileListOperand(blocks(), bytes, limit, program, reads, true);
    // The registers the interpreter's last reads leave, worked out once; an
    // element's array record is found by its place in the variable table.
    const std::uint8_t* const table = std::as_const(blocks()).data(VariableTableAddr, 1);
    if (!after || (text && !table))
        return nullptr;
    DecodedExpression* entry = m_decoded.add(start, start + static_cast<Address>(after - bytes));
    if (!entry)
        return nullptr;
    entry->program = program;
    entry->comparison = reads.comparison;
    entry->lastReads = lastReadsOf(reads, entry->program, table, text);
    entry->state = DecodedExpression::State::Decoded;
    return entry;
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
        StrAccumulator = StringSlots[StrSlotIndex].bytes();
    return true;
}

bool Engine::expressionOperand(Address start)
{
    DecodedExpression* entry = m_decoded.find(start);
    if (!entry)
        entry = decodeOperandExpression(start);
    if (entry && entry->state == DecodedExpression::State::Decoded && runDecodedOperand(*entry))
        return true;
    if (!evalExpressionOperand())
        return false;
    // One that does not compile is noted as interpreted.
    if (!entry)
        if (DecodedExpression* added = m_decoded.add(start, ProgramCounter))
            added->state = DecodedExpression::State::Interpreted;
    return true;
}

} // namespace kiv
