// Lists of numeric operands (the values of a call) decoded once: each
// operand a literal, a local, a variable or an expression compiled into
// instructions of its own, read without the operand decoder.

#include "kiv/engine/decoded_lists.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/register_compiler.h"
#include "kiv/engine/register_operations.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kiv {

namespace {

// Compiles the operand at p into the list's program and returns the first
// byte after it; nullptr, the program as it was, when it is none compiled.
const std::uint8_t* decodeListOperand(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, DecodedExpression& list, DecodedListOperand& out)
{
    const int first = list.program.count;
    regs::ExpressionReads reads;
    const std::uint8_t* const after = regs::compileListOperand(blocks, p, end, list.program, reads);
    if (!after)
        return nullptr;
    out.code = static_cast<std::uint8_t>(first);
    out.comparison = reads.comparison;
    out.localsRead = reads.locals;
    const regs::Instruction& load = list.program.code[first];
    // One operand alone: its load, then the return.
    const bool alone = reads.reads == 1 && list.program.count == first + 2 && regs::isBinary(load.op) && regs::operatorOf(load.op) == regs::Operator::Keep;
    out.literal = alone && regs::rightSourceOf(load.op) == regs::Source::Literal;
    if (out.literal)
        out.value = load.right.literal;
    if (alone && regs::rightSourceOf(load.op) == regs::Source::Variable)
        out.record = load.right.record;
    out.alone = list.program.count == first + 2 && regs::readsNoRegister(load);
    return after;
}

// The operands' instructions once more after them, to run at once, when there is room.
void appendValuesCode(DecodedExpression& list)
{
    regs::Program& program = list.program;
    const int count = program.count;
    if (list.operandCount < 2 || 2 * count > regs::MaxInstructions)
        return;
    std::copy(program.code.begin(), program.code.begin() + count, program.code.begin() + count);
    for (int i = count; i < 2 * count - 1; ++i)
        if (program.code[i].op == regs::Op::Return)
            program.code[i].op = regs::Op::Value;
    program.count = 2 * count;
    list.valuesCode = static_cast<std::uint8_t>(count);
}

} // namespace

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
        if (!operand.literal && !operand.record && !operand.alone)
            list.loopedOperands |= static_cast<std::uint16_t>(1u << list.operandCount);
        ++list.operandCount;
    }
    appendValuesCode(list);
    const Address listEnd = letter + static_cast<Address>(p - start);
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
    const int i = first + decoded::listValues(*this, list, first, last - first, values);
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
    if (ProgramCounter != operand.start || !operand.record)
        return false;
    // A numeric variable, assigned or not: its marker and value, as StoreNumResult writes them.
    std::uint8_t* record = operand.record;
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

// Reading a value writes nothing: the locals stay unwatched.
int Engine::storeIntoLocals(const DecodedExpression& list, int& next, std::uint8_t* locals)
{
    const int first = next;
    int i = first;
    for (; i < list.operandCount; ++i, locals += 8) {
        const DecodedListOperand& read = list.operands[i];
        double value;
        if (!decodedOperandValue(list, read, value))
            break;
        NumAccumulator = value;
        ProgramCounter = read.end;
        std::memcpy(locals, &value, sizeof value);
    }
    next = i;
    return i - first;
}

} // namespace kiv
