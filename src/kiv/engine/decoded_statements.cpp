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
    DecodedExpression* form = addStatementForm(m_statementStart, runsNothing ? stepOverPayload : m_directHandlers[opcode]);
    if (form && runsNothing)
        form->fetch = DecodedExpression::Fetch::StepOver;
    return form;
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

DecodedExpression* Engine::addStatementForm(Address at, void (*handler)(Engine&))
{
    const Address payloadEnd = statementPayloadEnd(at);
    if (payloadEnd == 0 || !handler)
        return nullptr;
    const MemoryBlocks& memory = m_memory.blocks;
    Address resume = payloadEnd;
    for (int i = 0; i < MaxRecordsAfterStatement; ++i) {
        const std::uint8_t* p = memory.codeRange(resume, 3);
        if (p && p[0] == statement::Indent) {
            resume += 2;
            continue;
        }
        if (!p || p[0] != statement::Comment)
            break;
        const std::int16_t length = int16At(p + 1);
        if (length < 0 || resume + 3 + length - at > MaxDecodedLength || !memory.codeRange(resume, 3 + static_cast<std::uint32_t>(length)))
            break;
        resume += 3 + length;
    }
    DecodedExpression* form = m_decoded.add(at, resume);
    if (!form)
        return nullptr;
    form->state = DecodedExpression::State::Decoded;
    form->decodedEnd = payloadEnd;
    form->handler = handler;
    form->fetch = DecodedExpression::Fetch::Statement;
    form->letter = payloadEnd > at + statement::PayloadOffset ? memory.codeByte(at + statement::PayloadOffset) : 0;
    return form;
}

} // namespace kiv
