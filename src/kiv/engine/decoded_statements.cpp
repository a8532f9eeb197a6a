// Statement forms: a statement that runs again is found by its FF and run
// without reading its head, the indents and comments after it stepped over.

#include "kiv/engine/engine.h"

#include <cstring>

namespace kiv {

namespace {

std::int16_t int16At(const std::uint8_t* p)
{
    std::int16_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

} // namespace

DecodedExpression* Engine::keepStatementForm(bool runsNothing)
{
    if (m_statement || ProgramCounter != m_statementStart + statement::PayloadOffset)
        return nullptr;
    const auto opcode = static_cast<std::uint8_t>(m_memory.blocks.codeByte(m_statementStart + statement::OpcodeOffset));
    DecodedExpression* form = addStatementForm(m_statementStart, runsNothing ? stepOverPayload : formHandler(opcode));
    if (form && runsNothing)
        form->fetch = DecodedExpression::Fetch::StepOver;
    return form;
}

void Engine::setRunningFormHandler(void (*handler)(Engine&), DecodedExpression::Fetch fetch)
{
    using Fetch = DecodedExpression::Fetch;
    DecodedExpression& form = *m_statement;
    // Every decoded value only reads (the decoder leaves the functions that
    // change what they read next to the interpreter): a form that gives up
    // leaves the values to its statement to read again alike.
    const int callOpening = fetch == Fetch::ConditionalCall ? ConditionalCallOpening : 1;
    const bool callOrReturn = fetch == Fetch::Call || fetch == Fetch::ConditionalCall || fetch == Fetch::Return;
    if (callOrReturn && (form.operandCount < callOpening || form.operandCount - callOpening > operand::LocalCount))
        fetch = Fetch::Statement;
    // A call or a return of one value after its key runs from a case of its own.
    else if ((fetch == Fetch::Call || fetch == Fetch::Return) && form.operandCount == callOpening + 1)
        fetch = fetch == Fetch::Call ? Fetch::OneValueCall : Fetch::OneValueReturn;
    form.handler = handler;
    if (form.fetch != fetch)
        m_decoded.noteFetchChanged();
    form.fetch = fetch;
    form.callOpening = static_cast<std::uint8_t>(callOpening);
}

void Engine::runRegisteredHandler(Engine& engine)
{
    // The form's bytes stay as they were decoded, its opcode among them; a statement registered anew drops every form.
    const int opcode = engine.m_memory.blocks.codeByte(engine.m_statement->start + statement::OpcodeOffset);
    engine.m_handlers[opcode](engine);
}

void Engine::stepOverPayload(Engine& engine)
{
    engine.ProgramCounter = engine.m_statement->decodedEnd;
}

Address Engine::statementPayloadEnd(Address at) const
{
    const MemoryBlocks& memory = m_memory.blocks;
    const std::uint8_t* head = memory.codeRange(at, statement::PayloadOffset);
    if (!head || head[0] != statement::Statement)
        return 0;
    const std::int16_t length = int16At(head + statement::LengthOffset);
    if (length < 0 || !memory.codeRange(at + statement::PayloadOffset, static_cast<std::uint32_t>(length)))
        return 0;
    return at + statement::PayloadOffset + length;
}

Address Engine::pastIndentsAndComments(Address start, Address from) const
{
    const MemoryBlocks& memory = m_memory.blocks;
    Address at = from;
    for (int i = 0; i < MaxRecordsAfterStatement; ++i) {
        const std::uint8_t* p = memory.codeRange(at, 3);
        if (p && p[0] == statement::Indent) {
            at += 2;
            continue;
        }
        if (!p || p[0] != statement::Comment)
            break;
        const std::int16_t length = int16At(p + 1);
        if (length < 0 || at + 3 + length - start > MaxDecodedLength || !memory.codeRange(at, 3 + static_cast<std::uint32_t>(length)))
            break;
        at += 3 + length;
    }
    return at;
}

DecodedExpression* Engine::addStatementForm(Address at, void (*handler)(Engine&))
{
    const Address payloadEnd = statementPayloadEnd(at);
    if (payloadEnd == 0 || !handler)
        return nullptr;
    const Address end = pastIndentsAndComments(at, payloadEnd);
    // The procedure's end right after the payload, where no entry begins, is
    // watched with it when it may be: the payload then ends the statement
    // while the form lives.
    const bool endsProcedure = end == payloadEnd && m_memory.blocks.codeByte(end) == statement::ProcedureEnd;
    DecodedExpression* form = endsProcedure ? m_decoded.add(at, end, end + 1) : nullptr;
    if (!form)
        form = m_decoded.add(at, end);
    if (!form)
        return nullptr;
    form->state = DecodedExpression::State::Decoded;
    form->decodedEnd = payloadEnd;
    form->handler = handler;
    form->fetch = DecodedExpression::Fetch::Statement;
    form->letter = payloadEnd > at + statement::PayloadOffset ? m_memory.blocks.codeByte(at + statement::PayloadOffset) : 0;
    return form;
}

Address Engine::keepProcedureBody(Address first)
{
    const Address body = pastIndentsAndComments(first, first);
    if (body != first)
        m_decoded.add(first, body);
    return body;
}

} // namespace kiv
