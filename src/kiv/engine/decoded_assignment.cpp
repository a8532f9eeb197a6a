// Numeric assignments run from their decoded form: the target and every
// operand reached by address, the expression as steps on a stack of numbers.
//
// Only assignments whose right-hand side holds numeric variables, locals,
// literals, the four operators and "|", brackets, minus signs and the
// functions without side effects are decoded; they compute what the
// interpreter computes, in the same order. Whatever else may happen at run
// time (a variable that is not a number, a local outside its block) sends the
// statement back to the interpreter before anything is written.

#include "kiv/engine/engine.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace kiv {

namespace {

constexpr int MaxDecodedFunctionNesting = 8;
constexpr int FormulaFunction = 11;    // evaluates a formula text
constexpr int ReadCellFunction = 9;    // moves the memory bank's read position

bool isDecodedOperator(std::uint8_t b)
{
    return (b >= op::Add && b <= op::Divide) || b == op::Bar;
}

bool isFunction(std::uint8_t b)
{
    return b >= operand::FunctionBase && b < operand::FunctionBase + operand::FunctionCount;
}

// Reads an expression of the bytes [p, end) into steps; every failure means
// "leave it to the interpreter".
class ExpressionDecoder {
public:
    ExpressionDecoder(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, DecodedAssignment& out)
        : m_blocks(blocks), m_p(p), m_end(end), m_out(out)
    {
    }

    const std::uint8_t* position() const { return m_p; }

    bool expression()
    {
        if (!term())
            return false;
        while (m_p < m_end && isDecodedOperator(*m_p)) {
            const std::uint8_t op = *m_p++;
            const int before = m_out.stepCount;
            if (!term())
                return false;
            DecodedStep& last = m_out.steps[m_out.stepCount - 1];
            if (m_out.stepCount == before + 1 && isOperand(last)) {
                last.apply = op; // pushed and popped at once
                --m_depth;
            } else if (!emit({ DecodedStep::Kind::Operator, op }, -1)) {
                return false;
            }
        }
        return true;
    }

    std::uint8_t next() { return m_p < m_end ? *m_p++ : 0; }

private:
    static bool isOperand(const DecodedStep& step)
    {
        return step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal;
    }

    bool term()
    {
        const std::uint8_t b = next();
        switch (b) {
        case operand::Variable:
        case operand::Local:
            return variable(b, false);
        case operand::Number: {
            if (m_end - m_p < 8)
                return false;
            DecodedStep step { DecodedStep::Kind::Literal };
            std::memcpy(&step.literal, m_p, sizeof step.literal);
            m_p += 8;
            return emit(step, 1);
        }
        case op::Open:
            return expression() && next() == op::Close;
        case operand::ArrayElement:
            return element(false);
        case operand::Minus: {
            const std::uint8_t after = next();
            if (after == operand::Variable || after == operand::Local)
                return variable(after, true);
            if (after == op::Open) {
                ++m_markedGroups;
                const bool read = expression() && next() == op::Close;
                --m_markedGroups;
                return read && emit({ DecodedStep::Kind::Negate }, 0);
            }
            if (after == operand::ArrayElement)
                return element(true);
            if (isFunction(after))
                return function(after, true);
            return false;
        }
        default:
            return isFunction(b) && function(b, false);
        }
    }

    bool variable(std::uint8_t kind, bool negate)
    {
        const std::uint8_t n = next();
        DecodedStep step { kind == operand::Local ? DecodedStep::Kind::Local : DecodedStep::Kind::Global, n, negate };
        if (kind == operand::Local) {
            if (n >= operand::LocalCount)
                return false;
        } else {
            if (n == 0)
                return false;
            step.record = m_blocks.data(variableRecordAddr(n), variable::RecordSize);
            if (!step.record)
                return false;
        }
        return emit(step, 1);
    }

    // The function byte opens its argument group; ")" closes it.
    bool function(std::uint8_t b, bool negate)
    {
        const int index = b - operand::FunctionBase;
        if (index == FormulaFunction || index == ReadCellFunction || ++m_functionNesting > MaxDecodedFunctionNesting)
            return false;
        const bool two = index >= operand::FirstTwoArgumentFunction;
        if (!expression())
            return false;
        if (two) {
            ++m_markedGroups;
            const bool read = next() == op::Separator && expression();
            --m_markedGroups;
            if (!read)
                return false;
        }
        if (next() != op::Close)
            return false;
        --m_functionNesting;
        return emit({ DecodedStep::Kind::Function, static_cast<std::uint8_t>(index), negate }, two ? -1 : 0);
    }

    // An array element after its F7: the interpreter marks the level an
    // index list opens on, over the mark of a negated group or a second
    // argument, and nests index lists in its own way: such elements stay
    // interpreted.
    bool element(bool negate)
    {
        if (m_markedGroups > 0 || m_indexLists > 0)
            return false;
        std::uint8_t* record = nullptr;
        int count = 0;
        if (!indexList(record, count))
            return false;
        DecodedStep step { DecodedStep::Kind::Element, static_cast<std::uint8_t>(count), negate };
        step.record = record;
        return emit(step, 1 - count);
    }

public:
    // F0 n ED index [EF index [EF index]] EE: the indices' steps, each pushing one value.
    bool indexList(std::uint8_t*& record, int& count)
    {
        if (next() != operand::Variable)
            return false;
        const std::uint8_t n = next();
        if (n == 0 || next() != op::IndexOpen)
            return false;
        record = m_blocks.data(variableRecordAddr(n), variable::RecordSize);
        if (!record)
            return false;
        ++m_indexLists;
        for (;;) {
            if (count == 3 || !expression())
                break;
            ++count;
            const std::uint8_t b = next();
            if (b == op::IndexClose) {
                --m_indexLists;
                return true;
            }
            if (b != op::Separator)
                break;
        }
        return false;
    }

private:
    bool emit(const DecodedStep& step, int stackChange)
    {
        if (m_out.stepCount == MaxDecodedSteps)
            return false;
        m_depth += stackChange;
        if (m_depth > MaxDecodedStack)
            return false;
        m_out.steps[m_out.stepCount++] = step;
        return true;
    }

    MemoryBlocks& m_blocks;
    const std::uint8_t* m_p;
    const std::uint8_t* m_end;
    DecodedAssignment& m_out;
    int m_depth = 0;
    int m_functionNesting = 0;
    int m_markedGroups = 0; // negated groups and second arguments around the position
    int m_indexLists = 0;   // index lists around the position
};

} // namespace

void Engine::decodeAssignment(DecodedAssignment& entry)
{
    entry.state = DecodedAssignment::State::Interpreted;
    const std::uint8_t* bytes = std::as_const(blocks()).data(entry.start, entry.end - entry.start);
    if (!bytes)
        return;
    // F3, the length, the target, "=", the expression and its end byte.
    ExpressionDecoder decoder(blocks(), bytes + 3, bytes + (entry.end - entry.start), entry);
    const std::uint8_t kind = decoder.next();
    if (kind == operand::ArrayElement) {
        int count = 0;
        if (!decoder.indexList(entry.targetRecord, count))
            return;
        entry.targetIndices = static_cast<std::uint8_t>(count);
        entry.targetSteps = static_cast<std::uint8_t>(entry.stepCount);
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
    if ((last != operand::EndInAssignment && last != operand::EndInArguments) || decoder.position() != bytes + (entry.end - entry.start))
        return;
    const int first = entry.targetSteps;
    entry.chain = entry.steps[first].apply == 0;
    for (int i = first; i < entry.stepCount && entry.chain; ++i) {
        const DecodedStep& step = entry.steps[i];
        const bool operand = step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal;
        entry.chain = operand && (i == first || step.apply != 0);
    }
    entry.state = DecodedAssignment::State::Decoded;
}

namespace {

// Kind and marker bytes of a record that holds a number: kind 0, then F1.
constexpr std::uint16_t NumberRecordState = variable::KindNumber | operand::Number << 8;
static_assert(variable::SlotOffset == variable::KindOffset + 1);

// The value of a numeric variable's record, false when the interpreter must read it.
[[gnu::always_inline]] inline bool recordValue(const std::uint8_t* record, double& value)
{
    std::uint16_t state;
    std::memcpy(&state, record + variable::KindOffset, sizeof state);
    if (state == NumberRecordState) [[likely]] {
        std::memcpy(&value, record + variable::ValueOffset, sizeof value);
        return true;
    }
    const std::uint8_t kind = record[variable::KindOffset];
    if (kind == variable::KindNumericArray || kind == variable::KindTextArray || kind == variable::KindText)
        return false;
    const std::uint8_t marker = record[variable::SlotOffset];
    if (marker == operand::Number)
        std::memcpy(&value, record + variable::ValueOffset, sizeof value);
    else if (marker == operand::Absent)
        value = 0;
    else
        return false;
    return true;
}

double applyOperator(std::uint8_t op, double left, double right)
{
    switch (op) {
    case op::Add: return left + right;
    case op::Subtract: return left - right;
    case op::Multiply: return left * right;
    case op::Divide: return left / right;
    default: return right; // "|"
    }
}

// The value of a variable, local or literal step.
[[gnu::always_inline]] inline bool operandValue(const DecodedStep& step, const MemoryBlocks& memory, Address frame, double& v)
{
    switch (step.kind) {
    case DecodedStep::Kind::Global:
        if (!recordValue(step.record, v))
            return false;
        break;
    case DecodedStep::Kind::Local: {
        const std::uint8_t* p = memory.data(frame + 8 * step.code, 8);
        if (!p)
            return false;
        std::memcpy(&v, p, sizeof v);
        break;
    }
    default:
        v = step.literal;
        return true;
    }
    if (step.negate)
        v = -v;
    return true;
}

// The address of a numeric array's element at the indices, found as the
// interpreter finds it; false when the interpreter must look (a text array, a
// count of indices that is not the array's, an index out of its bounds).
bool elementAddress(const MemoryBlocks& memory, const std::uint8_t* record, const double* indices, int count, Address& element)
{
    if (record[variable::KindOffset] != variable::KindNumericArray || record[variable::SlotOffset] != 0
        || record[variable::ValueOffset] != count)
        return false;
    std::int32_t block;
    std::memcpy(&block, record + variable::ValueOffset + 8, sizeof block);
    const std::uint8_t* head = memory.data(block, 6);
    if (!head)
        return false;
    std::array<double, 3> index {};
    std::array<double, 3> bound {};
    for (int d = 0; d < 3; ++d) {
        std::int16_t b;
        std::memcpy(&b, head + 2 * d, sizeof b);
        bound[d] = b;
        if (d < count)
            index[d] = std::trunc(indices[d]);
        if (!(index[d] >= 0 && index[d] <= bound[d])) // NaN included
            return false;
    }
    double k = index[0];
    if (count == 2)
        k = (bound[1] + 1) * index[0] + index[1];
    else if (count == 3)
        k = (bound[1] + 1) * (bound[2] + 1) * index[0] + (bound[2] + 1) * index[1] + index[2];
    const double offset = 6 + 8 * k;
    if (offset + 8 > TableHeapUsed)
        return false;
    element = block + static_cast<Address>(offset);
    return memory.data(element, 8) != nullptr;
}

// Runs steps [first, last) on the stack; false when the interpreter must run them.
bool runSteps(Engine& engine, const DecodedAssignment& entry, int first, int last, std::array<double, MaxDecodedStack>& stack, int& top)
{
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    for (int i = first; i < last; ++i) {
        const DecodedStep& step = entry.steps[i];
        double v;
        switch (step.kind) {
        case DecodedStep::Kind::Negate:
            stack[top] = -stack[top];
            continue;
        case DecodedStep::Kind::Operator: {
            const double right = stack[top--];
            stack[top] = applyOperator(step.code, stack[top], right);
            continue;
        }
        case DecodedStep::Kind::Function: {
            const bool two = step.code >= operand::FirstTwoArgumentFunction;
            const double x = stack[top];
            if (two)
                --top;
            const double value = engine.evalFunction(step.code, two ? stack[top] : 0, x);
            stack[top] = step.negate ? -value : value;
            continue;
        }
        case DecodedStep::Kind::Element: {
            top -= step.code;
            Address element;
            if (!elementAddress(memory, step.record, &stack[top + 1], step.code, element))
                return false;
            std::memcpy(&v, memory.data(element, 8), sizeof v);
            if (step.negate)
                v = -v;
            break;
        }
        default:
            if (!operandValue(step, memory, engine.FrameAddr, v))
                return false;
            break;
        }
        if (step.apply == 0)
            stack[++top] = v;
        else
            stack[top] = applyOperator(step.apply, stack[top], v);
    }
    return true;
}

} // namespace

bool Engine::runDecodedAssignment(const DecodedAssignment& entry)
{
    const MemoryBlocks& memory = blocks();
    std::array<double, MaxDecodedStack> stack;
    int top = -1;
    double raw;
    Address element = 0;
    if (entry.targetIndices != 0) {
        if (!runSteps(*this, entry, 0, entry.targetSteps, stack, top)
            || !elementAddress(memory, entry.targetRecord, &stack[0], entry.targetIndices, element))
            return false;
        top = -1;
    } else if (entry.localTarget ? !memory.data(FrameAddr + 8 * entry.targetLocal, 8) : !recordValue(entry.targetRecord, raw)) {
        return false;
    }

    if (entry.chain) {
        const int first = entry.targetSteps;
        if (!operandValue(entry.steps[first], memory, FrameAddr, raw))
            return false;
        for (int i = first + 1; i < entry.stepCount; ++i) {
            const DecodedStep& step = entry.steps[i];
            double v;
            if (!operandValue(step, memory, FrameAddr, v))
                return false;
            raw = applyOperator(step.apply, raw, v);
        }
    } else if (runSteps(*this, entry, entry.targetSteps, entry.stepCount, stack, top)) {
        raw = stack[0];
    } else {
        return false;
    }

    FormulaControl.LastRawResult = raw;
    const bool controlled = FormulaControl.ClampMode != 0 || FormulaControl.FixResult != 0;
    const double value = controlled ? applyFormulaControl(raw) : raw;
    NumAccumulator = raw;
    ExprArrayAddr = 0;
    AssignmentActive = 0;
    ProgramCounter = entry.end;
    // Last, since a write into the code area may drop the entry.
    if (element != 0) {
        blocks().pokeDouble(element, value);
    } else if (entry.localTarget) {
        blocks().pokeDouble(FrameAddr + 8 * entry.targetLocal, value);
    } else {
        entry.targetRecord[variable::SlotOffset] = operand::Number;
        std::memcpy(entry.targetRecord + variable::ValueOffset, &value, sizeof value);
    }
    return true;
}

bool Engine::runAssignmentFromCache(DecodedAssignment* entry)
{
    if (!entry) {
        // The first run is interpreted; its extent is noted for the next.
        if (const std::uint8_t* p = std::as_const(blocks()).data(ProgramCounter, 2)) {
            std::int16_t length;
            std::memcpy(&length, p, sizeof length);
            if (length >= 0)
                m_decoded.add(ProgramCounter - 1, ProgramCounter + 2 + length);
        }
        return false;
    }
    if (entry->state == DecodedAssignment::State::Seen)
        decodeAssignment(*entry);
    return entry->state == DecodedAssignment::State::Decoded && runDecodedAssignment(*entry);
}

} // namespace kiv
