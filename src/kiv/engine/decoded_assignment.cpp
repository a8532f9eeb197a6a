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
        case operand::Minus: {
            const std::uint8_t after = next();
            if (after == operand::Variable || after == operand::Local)
                return variable(after, true);
            if (after == op::Open)
                return expression() && next() == op::Close && emit({ DecodedStep::Kind::Negate }, 0);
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
        if (!expression() || (two && (next() != op::Separator || !expression())) || next() != op::Close)
            return false;
        --m_functionNesting;
        return emit({ DecodedStep::Kind::Function, static_cast<std::uint8_t>(index), negate }, two ? -1 : 0);
    }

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
    if (decoder.next() != op::Equal || !decoder.expression())
        return;
    const std::uint8_t last = decoder.next();
    if ((last != operand::EndInAssignment && last != operand::EndInArguments) || decoder.position() != bytes + (entry.end - entry.start))
        return;
    entry.chain = entry.steps[0].apply == 0;
    for (int i = 0; i < entry.stepCount && entry.chain; ++i) {
        const DecodedStep& step = entry.steps[i];
        const bool operand = step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal;
        entry.chain = operand && (i == 0 || step.apply != 0);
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

} // namespace

bool Engine::runDecodedSteps(const DecodedAssignment& entry, double& result)
{
    const MemoryBlocks& memory = blocks();
    std::array<double, MaxDecodedStack> stack;
    int top = -1;
    for (int i = 0; i < entry.stepCount; ++i) {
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
            const double value = evalFunction(step.code, two ? stack[top] : 0, x);
            stack[top] = step.negate ? -value : value;
            continue;
        }
        default:
            if (!operandValue(step, memory, FrameAddr, v))
                return false;
            break;
        }
        if (step.apply == 0)
            stack[++top] = v;
        else
            stack[top] = applyOperator(step.apply, stack[top], v);
    }
    result = stack[0];
    return true;
}

bool Engine::runDecodedAssignment(const DecodedAssignment& entry)
{
    const MemoryBlocks& memory = blocks();
    double raw;
    if (entry.localTarget ? !memory.data(FrameAddr + 8 * entry.targetLocal, 8) : !recordValue(entry.targetRecord, raw))
        return false;

    if (entry.chain) {
        if (!operandValue(entry.steps[0], memory, FrameAddr, raw))
            return false;
        for (int i = 1; i < entry.stepCount; ++i) {
            const DecodedStep& step = entry.steps[i];
            double v;
            if (!operandValue(step, memory, FrameAddr, v))
                return false;
            raw = applyOperator(step.apply, raw, v);
        }
    } else if (!runDecodedSteps(entry, raw)) {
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
    if (entry.localTarget) {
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
