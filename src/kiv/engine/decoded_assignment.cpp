// Numeric assignments run from their decoded form: the target and every
// operand reached by address, the expression as steps on a stack of numbers.

#include "kiv/engine/decoded_assignment.h"

#include <array>
#include <utility>

namespace kiv {

using namespace decoded;

void Engine::decodeAssignment(DecodedExpression& entry)
{
    entry.state = DecodedExpression::State::Interpreted;
    const std::int32_t length = entry.decodedEnd - entry.start;
    const std::uint8_t* bytes = std::as_const(blocks()).data(entry.start, length);
    if (!bytes)
        return;
    if (length > 3 && bytes[3] == statement::TextAssignment) {
        decodeTextAssignment(entry, bytes, length);
        return;
    }
    // F3, the length, the target, "=", the expression and its end byte.
    ExpressionDecoder decoder(blocks(), bytes + 3, bytes + length, entry);
    const std::uint8_t kind = decoder.next();
    if (kind == operand::ArrayElement) {
        int count = 0;
        std::uint8_t number;
        if (!decoder.indexList(entry.targetRecord, number, count))
            return;
        entry.targetIndices = static_cast<std::uint8_t>(count);
        entry.targetSteps = static_cast<std::uint8_t>(entry.stepCount);
        entry.plainIndices = entry.targetSteps == count;
        for (int i = 0; i < count; ++i)
            entry.plainIndices = entry.plainIndices && isChain(entry, i, i + 1);
        entry.chainIndex = count == 1 && entry.targetSteps > 1 && isChain(entry, 0, entry.targetSteps);
    } else {
        const std::uint8_t n = decoder.next();
        if (kind == operand::Local && n < operand::LocalCount) {
            entry.localTarget = true;
            entry.targetLocal = n;
        } else if (kind == operand::Variable && n != 0) {
            entry.targetRecord = blocks().data(variableRecordAddr(n), variable::RecordSize);
            if (!entry.targetRecord)
                return;
        } else {
            return;
        }
    }
    if (decoder.next() != op::Equal || !decoder.expression())
        return;
    const std::uint8_t last = decoder.next();
    if ((last != operand::EndInAssignment && last != operand::EndInArguments) || decoder.position() != bytes + length)
        return;
    entry.chain = isChain(entry, entry.targetSteps, entry.stepCount, true);
    // The value's last element, -1 for none: a chain with one runs apart.
    for (int i = entry.targetSteps; i < entry.stepCount; ++i)
        if (entry.steps[i].kind == DecodedStep::Kind::Element)
            entry.lastElement = static_cast<std::int8_t>(i);
    if (entry.chain && entry.lastElement >= 0)
        placeChainSlots(entry, entry.targetSteps, entry.stepCount);
    entry.valueElement = isPlainElement(entry, entry.targetSteps, entry.stepCount);
    entry.valueFunction = isPlainFunction(entry, entry.targetSteps, entry.stepCount);
    entry.state = DecodedExpression::State::Decoded;
    entry.fetch = isChainAssignment(entry) ? DecodedExpression::Fetch::ChainAssignment : DecodedExpression::Fetch::NumberAssignment;
}

namespace {

// The value of an assignment that does not run on one number, or whose target
// is an element (found at element); false when the interpreter must run it.
[[gnu::always_inline]] inline bool stackAssignmentValue(Engine& engine, const DecodedExpression& entry, double& raw, Address& element)
{
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    Stack stack;
    if (entry.plainIndices && entry.targetIndices == 1) {
        // One index, the commonest, with its count known.
        double index;
        if (!operandValue(entry.steps[0], memory, engine.FrameAddr, index) || !elementAt(memory, entry.targetRecord, &index, 1, element))
            return false;
    } else if (entry.plainIndices) {
        std::array<double, 3> indices;
        for (int i = 0; i < entry.targetIndices; ++i)
            if (!operandValue(entry.steps[i], memory, engine.FrameAddr, indices[i]))
                return false;
        if (!elementAt(memory, entry.targetRecord, indices.data(), entry.targetIndices, element))
            return false;
    } else if (entry.chainIndex) {
        double index;
        if (!runChain(entry, 0, entry.targetSteps, memory, engine.FrameAddr, index) || !elementAt(memory, entry.targetRecord, &index, 1, element))
            return false;
    } else if (entry.targetIndices != 0) {
        Address read = 0;
        if (!runSteps(engine, entry, 0, entry.targetSteps, stack, read)
            || !elementAt(memory, entry.targetRecord, &stack[0], entry.targetIndices, element))
            return false;
    } else if (entry.localTarget ? !memory.data(engine.FrameAddr + 8 * entry.targetLocal, 8) : !recordValue(entry.targetRecord, raw)) {
        return false;
    }
    if (entry.valueElement)
        return plainElementValue(memory, entry, entry.targetSteps, entry.stepCount, engine.FrameAddr, raw);
    if (entry.valueFunction)
        return plainFunctionValue(engine, entry, entry.targetSteps, entry.stepCount, raw);
    if (entry.chain && entry.lastElement >= 0)
        return runElementChain(entry, entry.targetSteps, entry.stepCount, memory, engine.FrameAddr, raw);
    if (entry.chain)
        return runChain(entry, entry.targetSteps, entry.stepCount, memory, engine.FrameAddr, raw);
    Address read = 0;
    if (!runSteps(engine, entry, entry.targetSteps, entry.stepCount, stack, read))
        return false;
    raw = stack[0];
    return true;
}

} // namespace

namespace {

// Any assignment but a variable's on one number without elements.
[[gnu::always_inline]] inline bool runStackAssignment(Engine& engine, const DecodedExpression& entry)
{
    double raw;
    Address element = 0;
    if (!stackAssignmentValue(engine, entry, raw, element))
        return false;
    finishAssignment(engine, entry, raw, element);
    return true;
}

} // namespace

bool decoded::runNumberAssignment(Engine& engine, const DecodedExpression& entry)
{
    return runStackAssignment(engine, entry);
}

bool decoded::runControlledAssignment(Engine& engine, const DecodedExpression& entry, double raw)
{
    finishAssignment(engine, entry, raw, 0);
    return true;
}

bool Engine::runDecodedAssignment(const DecodedExpression& entry)
{
    if (entry.textLetter != 0)
        return runDecodedTextAssignment(entry);
    if (isChainAssignment(entry))
        return runChainAssignment(*this, entry);
    return runStackAssignment(*this, entry);
}

bool Engine::runAssignmentFromCache(DecodedExpression* entry)
{
    if (!entry) {
        // The first run is interpreted; its extent is noted for the next,
        // with the indents after it, which the decoded run steps over.
        if (const std::uint8_t* p = std::as_const(blocks()).data(ProgramCounter, 2)) {
            std::int16_t length;
            std::memcpy(&length, p, sizeof length);
            if (length >= 0) {
                const Address end = ProgramCounter + 2 + length;
                Address resume = end;
                for (int i = 0; i < MaxIndentsAfterAssignment && blocks().codeByte(resume) == statement::Indent && blocks().codeRange(resume, 2); ++i)
                    resume += 2;
                if (DecodedExpression* added = m_decoded.add(ProgramCounter - 1, resume)) {
                    added->decodedEnd = end;
                    added->fetch = DecodedExpression::Fetch::Assignment;
                }
            }
        }
        return false;
    }
    if (entry->state == DecodedExpression::State::Seen)
        decodeAssignment(*entry);
    return entry->state == DecodedExpression::State::Decoded && runDecodedAssignment(*entry);
}

} // namespace kiv
