// Numeric assignments run from their compiled form, text assignments from
// their decoded operands.

#include "kiv/engine/engine.h"
#include "kiv/engine/register_compiler.h"
#include "kiv/engine/register_machine.h"

#include <cstring>
#include <utility>

namespace kiv {

void Engine::decodeAssignment(DecodedExpression& entry)
{
    // Set first, so that the early returns below leave the entry marked for the interpreter.
    entry.state = DecodedExpression::State::Interpreted;
    const std::int32_t length = entry.decodedEnd - entry.start;
    const std::uint8_t* bytes = std::as_const(blocks()).data(entry.start, length);
    if (!bytes)
        return;
    // Byte 0 is the F3 and bytes 1 and 2 are the length, so byte 3 is the first of the assignment
    // itself.
    if (length > 3 && bytes[3] == statement::TextAssignment) {
        decodeTextAssignment(entry, bytes, length);
        return;
    }
    if (!regs::compileAssignment(blocks(), bytes, length, entry.program))
        return;
    entry.state = DecodedExpression::State::Decoded;
    entry.fetch = DecodedExpression::Fetch::NumberAssignment;
}

bool Engine::runNumberAssignment(const DecodedExpression& entry)
{
    double unused;
    return regs::run(*this, entry.program, entry.end, unused);
}

bool Engine::runDecodedAssignment(const DecodedExpression& entry)
{
    if (entry.textLetter != 0)
        return runDecodedTextAssignment(entry);
    return runNumberAssignment(entry);
}

bool Engine::decodeAndRunAssignment()
{
    // Its extent is kept with the indents after it, which the decoded run steps over.
    const std::uint8_t* p = std::as_const(blocks()).data(ProgramCounter, 2);
    if (!p)
        return false;
    std::int16_t length;
    // Copied bytewise, as the length may lie at an odd address.
    std::memcpy(&length, p, sizeof length);
    if (length < 0)
        return false;
    const Address end = ProgramCounter + 2 + length;
    Address resume = end;
    // An indent takes two bytes. With ProgramCounter at 101 and a length of 10, end is 113, and
    // two indents move resume to 117.
    for (int i = 0; i < MaxIndentsAfterAssignment && blocks().codeByte(resume) == statement::Indent && blocks().codeRange(resume, 2); ++i)
        resume += 2;
    // ProgramCounter stands on the length, so the entry starts one byte earlier, at the F3.
    DecodedExpression* const entry = m_decoded.add(ProgramCounter - 1, resume);
    if (!entry)
        return false;
    // The end without the indents: decodeAssignment takes the assignment's length from it, 113 -
    // 100 = 13 in the example above.
    entry->decodedEnd = end;
    entry->fetch = DecodedExpression::Fetch::Assignment;
    decodeAssignment(*entry);
    // The entry stays added even when this gives false.
    return entry->state == DecodedExpression::State::Decoded && runDecodedAssignment(*entry);
}

} // namespace kiv
