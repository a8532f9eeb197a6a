// Lists of numeric operands (the values of a call) decoded once: each
// operand a literal, a local, a variable or an expression on steps of its
// own, read without the operand decoder.

#include "kiv/engine/decoded_steps.h"
#include "kiv/engine/force_inline.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

namespace kiv {

using namespace decoded;

namespace {

// The size of a literal, a variable, a local or a negated one at p; 0 for any other operand.
std::ptrdiff_t plainOperandSize(const std::uint8_t* p, const std::uint8_t* end)
{
    switch (*p) {
    case operand::Number: return 9;
    case operand::Variable:
    case operand::Local: return 2;
    case operand::Minus: return end - p > 1 && (p[1] == operand::Variable || p[1] == operand::Local) ? 3 : 0;
    default: return 0;
    }
}

bool opensExpression(const std::uint8_t* p, const std::uint8_t* end)
{
    return *p == operand::Expression || *p == operand::ArrayElement
        || (*p == operand::Minus && end - p > 1 && p[1] == operand::ArrayElement);
}

// How a decoded operand is read (see DecodedListOperand::Source).
DecodedListOperand::Source operandSource(const DecodedExpression& list, const DecodedListOperand& operand)
{
    using Source = DecodedListOperand::Source;
    const DecodedStep& left = list.steps[operand.first];
    if (operand.comparison != 0) {
        const bool singleRight = operand.rightChain && operand.last == operand.right + 1;
        if (singleRight && operand.plainElement)
            return Source::ElementComparison;
        if (singleRight && operand.plainFunction)
            return Source::ComputedComparison;
        if (isSingleComparison(operand.first, operand.right, operand.last, operand.chain, operand.rightChain))
            return Source::Comparison;
        if (singleRight)
            return operand.chain ? Source::ChainComparison : Source::StackComparison;
        return Source::Steps;
    }
    if (operand.literal)
        return Source::Literal;
    if (operand.chain && operand.last == operand.first + 1 && !left.negate && left.kind != DecodedStep::Kind::Literal)
        return left.kind == DecodedStep::Kind::Global ? Source::Record : Source::Local;
    if (operand.chain)
        return Source::Chain;
    if (operand.plainFunction)
        return Source::Function;
    if (operand.plainElement)
        return Source::Element;
    if (isChain(list, operand.first, operand.right, true))
        return Source::ElementChain;
    return Source::Stack;
}

// Decodes the operand at p into the list's steps and returns the first byte
// after it; nullptr, the steps as they were, when it is none the decoded
// steps can compute.
const std::uint8_t* decodeListOperand(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, DecodedExpression& list, DecodedListOperand& out)
{
    const int first = list.stepCount;
    list.comparison = 0;
    const std::uint8_t* after = nullptr;
    if (const std::ptrdiff_t size = plainOperandSize(p, end); size != 0) {
        ExpressionDecoder decoder(blocks, p, end, list);
        if (decoder.expression() && decoder.position() == p + size && list.stepCount == first + 1)
            after = decoder.position();
        list.rightSteps = static_cast<std::uint8_t>(list.stepCount);
    } else if (opensExpression(p, end)) {
        // F8 expression F9, or an expression that opens with an element, F9.
        ExpressionDecoder decoder(blocks, *p == operand::Expression ? p + 1 : p, end, list);
        if (decoder.comparedExpression()) {
            const std::uint8_t last = decoder.next();
            if (last == operand::EndInArguments || last == operand::EndInAssignment)
                after = decoder.position();
        }
    }
    if (!after) {
        list.stepCount = first;
        return nullptr;
    }
    out.first = static_cast<std::uint8_t>(first);
    out.right = list.rightSteps;
    out.last = static_cast<std::uint8_t>(list.stepCount);
    out.comparison = list.comparison;
    out.chain = isChain(list, out.first, out.right);
    out.rightChain = isChain(list, out.right, out.last);
    out.literal = out.chain && out.comparison == 0 && out.last == out.first + 1 && list.steps[out.first].kind == DecodedStep::Kind::Literal;
    out.plainFunction = isPlainFunction(list, out.first, out.right);
    out.plainElement = isPlainElement(list, out.first, out.right);
    out.rightPlainElement = out.comparison != 0 && isPlainElement(list, out.right, out.last);
    out.source = operandSource(list, out);
    if (out.source == DecodedListOperand::Source::ElementChain)
        placeChainSlots(list, out.first, out.right);
    return after;
}

} // namespace

bool decoded::listOperandValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    // While an assignment reads its target, "=" ends the expression.
    if (operand.comparison == op::Equal && engine.AssignmentActive == 1)
        return false;
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    Address element = 0;
    if (operand.plainElement ? !plainElementValue(memory, list, operand.first, operand.right, engine.frameLocals(), value)
                             : !sideValue(engine, list, operand.first, operand.right, operand.chain, element, value))
        return false;
    if (operand.comparison != 0) {
        double right;
        if (operand.rightPlainElement ? !plainElementValue(memory, list, operand.right, operand.last, engine.frameLocals(), right)
                                      : !sideValue(engine, list, operand.right, operand.last, operand.rightChain, element, right))
            return false;
        value = compared(operand.comparison, value, right);
    }
    return true;
}

bool decoded::computedComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    if (operand.comparison == op::Equal && engine.AssignmentActive == 1)
        return false;
    // The right side first: once a function has run, nothing fails.
    double right;
    if (!operandValue(list.steps[operand.right], engine.frameLocals(), right)
        || !plainFunctionValue(engine, list, operand.first, operand.right, value))
        return false;
    value = compared(operand.comparison, value, right);
    return true;
}

namespace {

// A side compared with the single operand after it: the side a chain, or
// steps run on the stack.
template<bool Chain>
KIV_FORCE_INLINE inline bool sideComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    // The right side first: once a function has run, nothing fails.
    double right;
    if ((operand.comparison == op::Equal && engine.AssignmentActive == 1)
        || !operandValue(list.steps[operand.right], engine.frameLocals(), right))
        return false;
    if constexpr (Chain) {
        if (!runChain(list, operand.first, operand.right, engine.frameLocals(), value))
            return false;
    } else {
        Stack stack;
        Address element = 0;
        if (!runSteps(engine, list, operand.first, operand.right, stack, element))
            return false;
        value = stack[1];
    }
    value = compared(operand.comparison, value, right);
    return true;
}

} // namespace

bool decoded::chainComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    return sideComparisonValue<true>(engine, list, operand, value);
}

bool decoded::stackComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    return sideComparisonValue<false>(engine, list, operand, value);
}

const DecodedExpression* Engine::decodeNumbers(Address letter)
{
    const auto bytes = std::as_const(blocks()).tail(letter);
    if (bytes.empty() || !blocks().codeRange(letter, 1) || bytes[0] < 'A' || bytes[0] > 'Z')
        return nullptr;
    const std::uint8_t* const start = bytes.data();
    const std::uint8_t* const end = start + std::min<std::size_t>(bytes.size(), MaxDecodedLength);
    DecodedExpression list;
    const std::uint8_t* p = start + 1;
    // An operand that has a decoded form of its own keeps it: the list stops there.
    while (list.operandCount < MaxListOperands && p < end && !m_decoded.find(letter + static_cast<Address>(p - start))) {
        DecodedListOperand& operand = list.operands[list.operandCount];
        const std::uint8_t* after = decodeListOperand(blocks(), p, end, list, operand);
        if (!after)
            break;
        operand.start = letter + static_cast<Address>(p - start);
        p = after;
        operand.end = letter + static_cast<Address>(p - start);
        ++list.operandCount;
    }
    const Address listEnd = letter + static_cast<Address>(p - start);
    for (DecodedListOperand& operand : std::span(list.operands).first(list.operandCount)) {
        operand.firstStepOffset = static_cast<std::uint16_t>(operand.first * sizeof(DecodedStep));
        operand.rightStepOffset = static_cast<std::uint16_t>(operand.right * sizeof(DecodedStep));
        operand.runner = valueRunnerOf(list, operand);
    }
    // The numbers of the running statement that fill its payload: it becomes a statement form.
    if (letter == m_statementStart + statement::PayloadOffset && statementPayloadEnd(m_statementStart) == listEnd) {
        const int op = blocks().codeByte(m_statementStart + statement::OpcodeOffset);
        if (DecodedExpression* form = addStatementForm(m_statementStart, formHandler(op))) {
            list.start = form->start;
            list.end = form->end;
            list.decodedEnd = form->decodedEnd;
            list.watchedEnd = form->watchedEnd;
            list.handler = form->handler;
            list.fetch = form->fetch;
            list.letter = form->letter;
            list.state = DecodedExpression::State::Decoded;
            *form = list;
            return list.operandCount != 0 ? form : nullptr;
        }
    }
    DecodedExpression* entry = m_decoded.add(letter, listEnd);
    if (!entry)
        return nullptr;
    list.start = entry->start;
    list.end = entry->end;
    list.watchedEnd = entry->watchedEnd;
    list.state = list.operandCount != 0 ? DecodedExpression::State::Decoded : DecodedExpression::State::Interpreted;
    *entry = list;
    return list.operandCount != 0 ? entry : nullptr;
}

// The value of a decoded operand that the program counter is on; false when
// the interpreter must read it.
KIV_FORCE_INLINE inline bool Engine::decodedNumber(const DecodedExpression& list, int next, double& value)
{
    // A write into the list's bytes drops it (its end becomes 0).
    if (next >= list.operandCount || list.end == 0)
        return false;
    const DecodedListOperand& operand = list.operands[next];
    if (ProgramCounter != operand.start || !decodedOperandValue(list, operand, value))
        return false;
    NumAccumulator = value;
    ProgramCounter = operand.end;
    return true;
}

bool Engine::readDecodedNumberOf(const DecodedExpression& list, int& next, double& value)
{
    if (!decodedNumber(list, next, value))
        return false;
    ++next;
    return true;
}

std::uint8_t* Engine::findUnwatchedLocals(const DecodedExpression& list, Address locals, int count)
{
    MemoryBlocks& memory = blocks();
    std::uint8_t* bytes = memory.unwatchedCodeRange(locals, static_cast<std::uint32_t>(8 * count));
    if (bytes) {
        list.localsStart = locals;
        list.localsCount = count;
        list.localsBytes = bytes;
        list.localsWatches = memory.codeWatches();
        list.localsApartFrom = NoFrame;
        list.localsHeldIn = NoFrame;
    }
    return bytes;
}

// A store into watched bytes may drop the list, one outside the blocks sets
// an error: either stops the reads.
int Engine::storeCheckedNumbers(const DecodedExpression& list, int& next, Address frame, int n)
{
    const int first = next;
    int i = first;
    for (; i < list.operandCount; ++i, ++n) {
        const DecodedListOperand& read = list.operands[i];
        double value;
        if (!decodedOperandValue(list, read, value))
            break;
        NumAccumulator = value;
        ProgramCounter = read.end;
        if (frame != 0 && n < operand::LocalCount) {
            blocks().pokeDouble(frame + 8 * n, value);
            if (ScriptError != 0 || list.end == 0) {
                ++i;
                break;
            }
        }
    }
    next = i;
    return i - first;
}

int Engine::readDecodedNumbers(const DecodedExpression& list, int& next, int count, double* values)
{
    // The operands follow one another, and reading a value writes no code:
    // the registers are set once, as the last read leaves them.
    const int first = next;
    const int last = std::min<int>(first + count, list.operandCount);
    if (first >= last || list.end == 0 || ProgramCounter != list.operands[first].start)
        return 0;
    int i = first;
    while (i < last && decodedOperandValue(list, list.operands[i], values[i - first]))
        ++i;
    if (i != first) {
        NumAccumulator = values[i - first - 1];
        ProgramCounter = list.operands[i - 1].end;
    }
    next = i;
    return i - first;
}

bool Engine::storeDecodedNumber(const DecodedExpression& list, int& next, double value)
{
    // A write into the list's bytes drops it (its end becomes 0).
    if (next >= list.operandCount || list.end == 0)
        return false;
    const DecodedListOperand& operand = list.operands[next];
    if (ProgramCounter != operand.start || operand.source != DecodedListOperand::Source::Record)
        return false;
    // A numeric variable, assigned or not: its marker and value, as StoreNumResult writes them.
    std::uint8_t* record = list.steps[operand.first].record;
    const std::uint8_t marker = record[variable::SlotOffset];
    if (record[variable::KindOffset] != variable::KindNumber || (marker != operand::Number && marker != operand::Absent))
        return false;
    // Its read leaves its value before the store, 0 for one not assigned.
    NumAccumulator = 0;
    if (marker == operand::Number)
        std::memcpy(&NumAccumulator, record + variable::ValueOffset, sizeof NumAccumulator);
    record[variable::SlotOffset] = operand::Number;
    std::memcpy(record + variable::ValueOffset, &value, sizeof value);
    ProgramCounter = operand.end;
    ++next;
    return true;
}

} // namespace kiv
