// A value is compiled into a register and those above it: an operator's
// right operand goes into the register after its left one, an element's
// indices and a function's arguments into consecutive registers. A register
// so stands for a level of the interpreter's evaluation, which the limits
// below keep within its own.

#include "kiv/engine/register_compiler.h"

#include "kiv/engine/bytecode.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/register_operations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace kiv::regs {

namespace {

inline constexpr int MaxFunctionNesting = 8;
inline constexpr int MaxElementNesting = 10; // as many as the interpreter opens at once
inline constexpr int FormulaFunction = 11;   // evaluates a formula text
inline constexpr int ReadCellFunction = 9;   // moves the memory bank's read position

bool operatorOfByte(std::uint8_t b, Operator& o)
{
    switch (b) {
    case op::Add: o = Operator::Add; return true;
    case op::Subtract: o = Operator::Subtract; return true;
    case op::Multiply: o = Operator::Multiply; return true;
    case op::Divide: o = Operator::Divide; return true;
    case op::Bar: o = Operator::Keep; return true;
    default: return false;
    }
}

bool comparisonOfByte(std::uint8_t b, Operator& o)
{
    switch (b) {
    case op::Equal: o = Operator::Equal; return true;
    case op::NotEqual: o = Operator::NotEqual; return true;
    case op::Less: o = Operator::Less; return true;
    case op::Greater: o = Operator::Greater; return true;
    case op::LessOrEqual: o = Operator::LessOrEqual; return true;
    case op::GreaterOrEqual: o = Operator::GreaterOrEqual; return true;
    default: return false;
    }
}

bool isFunction(std::uint8_t b)
{
    return b >= operand::FunctionBase && b < operand::FunctionBase + operand::FunctionCount;
}

class Compiler {
public:
    // Compiles after the instructions out holds; an assignment's element
    // reads note where the interpreter stops on them, from statement on.
    Compiler(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, Program& out, bool readsCells = false,
        const std::uint8_t* statement = nullptr)
        : m_blocks(blocks), m_p(p), m_end(end), m_out(out), m_readsCells(readsCells), m_statement(statement)
    {
    }

    const std::uint8_t* position() const { return m_p; }
    const ExpressionReads& reads() const { return m_reads; }
    std::uint8_t next() { return m_p < m_end ? *m_p++ : 0; }

    // A sum into target, then perhaps one comparison with a second sum.
    bool compared(int target)
    {
        const int first = m_out.count;
        if (!sum(target))
            return false;
        Operator o;
        if (m_p < m_end && comparisonOfByte(*m_p, o)) {
            m_reads.comparison = *m_p++;
            const int before = m_out.count;
            return sum(target + 1) && combine(o, target, first, before);
        }
        return true;
    }

    // F0 n ED index [EF index [EF index]] EE: the indices into the registers from first on.
    bool indexList(std::uint8_t*& record, int first, int& count)
    {
        if (next() != operand::Variable)
            return false;
        const std::uint8_t n = next();
        if (n == 0 || next() != op::IndexOpen)
            return false;
        record = m_blocks.data(variableRecordAddr(n), variable::RecordSize);
        if (!record)
            return false;
        for (count = 0; count < 3;) {
            if (!sum(first + count))
                return false;
            ++count;
            const std::uint8_t b = next();
            if (b == op::IndexClose)
                return true;
            if (b != op::Separator)
                return false;
        }
        return false;
    }

    bool emit(const Instruction& instruction)
    {
        if (m_out.count == MaxInstructions)
            return false;
        m_out.code[m_out.count++] = instruction;
        return true;
    }

    // A load of one operand into register at, which an operator's
    // instruction reads in its place.
    std::optional<Source> plainLoad(int index, int at) const
    {
        const Instruction& load = m_out.code[index];
        if (!isBinary(load.op) || operatorOf(load.op) != Operator::Keep || leftSourceOf(load.op) != Source::Register
            || rightSourceOf(load.op) == Source::Register || load.dst != at)
            return std::nullopt;
        return rightSourceOf(load.op);
    }

private:
    // Terms taken left to right, each applied to the value so far.
    bool sum(int target)
    {
        int first = m_out.count;
        if (target >= MaxRegisters || !term(target))
            return false;
        Operator o;
        while (m_p < m_end && operatorOfByte(*m_p, o)) {
            ++m_p;
            const int before = m_out.count;
            if (!term(target + 1) || !combine(o, target, first, before))
                return false;
            first = -1; // the value so far is in its register
        }
        return true;
    }

    // target = target o (target + 1): the left operand's instructions start
    // at first (-1 when it is in its register already), the right one's at
    // before. An operand that is one load is read by the operator's instruction.
    bool combine(Operator o, int target, int first, int before)
    {
        Instruction applied { binary(o, Source::Register, Source::Register), static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(target),
            static_cast<std::uint8_t>(target + 1) };
        Source right = Source::Register;
        if (m_out.count == before + 1) {
            if (const auto source = plainLoad(before, target + 1)) {
                right = *source;
                applied.b = m_out.code[before].b;
                applied.right = m_out.code[before].right;
                applied.stop = m_out.code[before].stop;
                --m_out.count;
            }
        }
        Source left = Source::Register;
        if (first >= 0 && before == first + 1) {
            if (const auto source = plainLoad(first, target)) {
                left = *source;
                applied.a = m_out.code[first].b;
                applied.left = m_out.code[first].right;
                // One stop only: that of the one variable read.
                if (left == Source::Variable)
                    applied.stop = right == Source::Variable ? 0 : m_out.code[first].stop;
                // The right operand's instructions, which leave register target alone, move down.
                std::move(m_out.code.begin() + before, m_out.code.begin() + m_out.count, m_out.code.begin() + first);
                --m_out.count;
            }
        }
        // A division by a power of two whose reciprocal is a normal number
        // too: the product by the reciprocal rounds the same exact value.
        if (int exponent; o == Operator::Divide && right == Source::Literal && std::isnormal(applied.right.literal)
            && std::fabs(std::frexp(applied.right.literal, &exponent)) == 0.5 && std::isnormal(1 / applied.right.literal)) {
            o = Operator::Multiply;
            applied.right.literal = 1 / applied.right.literal;
        }
        applied.op = binary(o, left, right);
        return emit(applied);
    }

    bool term(int target)
    {
        if (target >= MaxRegisters)
            return false;
        const std::uint8_t b = next();
        switch (b) {
        case operand::Variable:
        case operand::Local:
            return variable(b, false, target);
        case operand::Number: {
            if (m_end - m_p < 8)
                return false;
            Instruction load { binary(Operator::Keep, Source::Register, Source::Literal), static_cast<std::uint8_t>(target) };
            std::memcpy(&load.right.literal, m_p, sizeof load.right.literal);
            m_p += 8;
            noteRead({ OperandRead::Kind::Literal });
            return emit(load);
        }
        case op::Open:
            return sum(target) && next() == op::Close;
        case operand::ArrayElement:
            return element(false, target);
        case operand::Minus: {
            const std::uint8_t after = next();
            if (after == operand::Variable || after == operand::Local)
                return variable(after, true, target);
            if (after == op::Open)
                return sum(target) && next() == op::Close && negate(target);
            if (after == operand::ArrayElement)
                return element(true, target);
            if (isFunction(after))
                return function(after, true, target);
            return false;
        }
        default:
            return isFunction(b) && function(b, false, target);
        }
    }

    bool negate(int target)
    {
        const auto at = static_cast<std::uint8_t>(target);
        return emit({ Op::Negate, at, at });
    }

    bool variable(std::uint8_t kind, bool negated, int target)
    {
        const std::uint8_t n = next();
        Instruction load { Op::Return, static_cast<std::uint8_t>(target) };
        if (kind == operand::Local) {
            if (n >= operand::LocalCount)
                return false;
            load.op = negated ? Op::LoadNegatedLocal : binary(Operator::Keep, Source::Register, Source::Local);
            load.b = n;
            noteRead({ OperandRead::Kind::Local, n });
        } else {
            if (n == 0)
                return false;
            load.op = negated ? Op::LoadNegatedVariable : binary(Operator::Keep, Source::Register, Source::Variable);
            load.right.record = m_blocks.data(variableRecordAddr(n), variable::RecordSize);
            if (!load.right.record)
                return false;
            if (m_statement)
                load.stop = static_cast<std::uint16_t>(m_p - m_statement); // past its two bytes
            noteRead({ OperandRead::Kind::Variable, n });
        }
        return emit(load);
    }

    // The function byte opens its argument group; ")" closes it.
    bool function(std::uint8_t b, bool negated, int target)
    {
        const int index = b - operand::FunctionBase;
        if ((index == ReadCellFunction && !m_readsCells) || m_functions == MaxFunctionNesting)
            return false;
        ++m_functions;
        const bool two = index >= operand::FirstTwoArgumentFunction;
        const int first = m_out.count;
        if (!sum(target) || (two && !(next() == op::Separator && sum(target + 1))) || next() != op::Close)
            return false;
        --m_functions;
        const auto at = static_cast<std::uint8_t>(target);
        const Op one = index == ReadCellFunction || index == FormulaFunction ? Op::Function1Changing : Op::Function1;
        Instruction call { two ? Op::Function2 : one, at, at, static_cast<std::uint8_t>(index) };
        // One argument loaded from a variable or a local is read by a function that only reads it.
        if (double unused; !two && m_out.count == first + 1 && plainFunction(index, 0, 0, unused)) {
            const std::optional<Source> source = plainLoad(first, target);
            if (source == Source::Variable || source == Source::Local) {
                call.op = source == Source::Variable ? Op::Function1Variable : Op::Function1Local;
                call.a = m_out.code[first].b;
                call.right = m_out.code[first].right;
                call.stop = m_out.code[first].stop;
                --m_out.count;
            }
        }
        return emit(call) && (!negated || negate(target));
    }

    // An array element after its F7.
    bool element(bool negated, int target)
    {
        if (m_elements == MaxElementNesting)
            return false;
        ++m_elements;
        Instruction read { Op::Element, static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(target) };
        int count = 0;
        const int first = m_out.count;
        if (!indexList(read.right.record, target, count))
            return false;
        --m_elements;
        read.b = static_cast<std::uint8_t>(count);
        if (m_statement)
            read.stop = static_cast<std::uint16_t>(m_p - 1 - m_statement); // its "]"
        // One index loaded from a variable or a local is read by the element's instruction.
        if (count == 1 && m_out.count == first + 1) {
            const std::optional<Source> source = plainLoad(first, target);
            if (source == Source::Variable || source == Source::Local) {
                read.op = source == Source::Variable ? Op::ElementOfVariable : Op::ElementOfLocal;
                read.a = m_out.code[first].b;
                read.left = m_out.code[first].right;
                --m_out.count;
            }
        }
        noteRead({ OperandRead::Kind::Element, 0, read.right.record });
        return emit(read) && (!negated || negate(target));
    }

    void noteRead(const OperandRead& read)
    {
        using Kind = OperandRead::Kind;
        ++m_reads.reads;
        if (read.kind == Kind::Local)
            m_reads.locals |= static_cast<std::uint16_t>(1u << read.number);
        m_reads.last = read;
        if (read.kind != Kind::Element)
            m_reads.lastValue = read;
        if (read.kind != Kind::Literal)
            m_reads.lastAddress = read;
        if (read.kind == Kind::Element)
            m_reads.lastElement = read;
    }

    MemoryBlocks& m_blocks;
    const std::uint8_t* m_p;
    const std::uint8_t* m_end;
    Program& m_out;
    ExpressionReads m_reads;
    const bool m_readsCells;
    const std::uint8_t* const m_statement;
    int m_functions = 0;
    int m_elements = 0;
};

// Whether instruction at writes a register, whose value the loop keeps at hand for the next.
bool writesRegister(const Instruction& instruction)
{
    // The stores, Value, Return and TextElement come last.
    return static_cast<int>(instruction.op) < static_cast<int>(Op::StoreVariable);
}

// The operands that the instruction before has just written read from the
// value kept at hand; false when a store would not find its value there.
bool readLastValues(Program& program, int from = 0)
{
    for (int k = from + 1; k < program.count; ++k) {
        Instruction& instruction = program.code[k];
        const Instruction& before = program.code[k - 1];
        const bool written = writesRegister(before);
        if (!writesRegister(instruction))
            return written && before.dst == instruction.a;
        if (!isBinary(instruction.op) || !written)
            continue;
        Source left = leftSourceOf(instruction.op);
        Source right = rightSourceOf(instruction.op);
        if (left == Source::Register && instruction.a == before.dst)
            left = Source::Last;
        if (right == Source::Register && instruction.b == before.dst)
            right = Source::Last;
        instruction.op = binary(operatorOf(instruction.op), left, right);
    }
    return false;
}

// Each instruction from from on told its place in the run that starts there.
bool placedInRun(Program& program, int from = 0)
{
    for (int k = from; k < program.count; ++k)
        program.code[k].index = static_cast<std::uint8_t>(k - from);
    return true;
}

bool isExpressionEnd(std::uint8_t b)
{
    return b == operand::EndInAssignment || b == operand::EndInArguments;
}

// compileAssignment but for the program left when it fails.
bool assignment(MemoryBlocks& blocks, const std::uint8_t* bytes, std::int32_t length, Program& out)
{
    // F3, the length, the target, "=", the value and its end byte.
    if (length < 4)
        return false;
    // Its length read as 16 bits: each stop fits.
    if (length > 0xFFFF)
        return false;
    Compiler compiler(blocks, bytes + 3, bytes + length, out, true, bytes);
    const std::uint8_t kind = compiler.next();
    Instruction store;
    int value = 0;
    if (kind == operand::ArrayElement) {
        // The indices in the first registers, the value after them.
        int count = 0;
        std::uint8_t* record = nullptr;
        if (!compiler.indexList(record, 0, count))
            return false;
        store = { Op::StoreElement, 0, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count) };
        store.right.record = record;
        store.stop = static_cast<std::uint16_t>(compiler.position() - 1 - bytes); // its "]"
        value = count;
        // One index loaded from a variable or a local is read by the store.
        const std::optional<Source> source = count == 1 && out.count == 1 ? compiler.plainLoad(0, 0) : std::nullopt;
        if (source == Source::Variable || source == Source::Local) {
            store.op = *source == Source::Variable ? Op::StoreElementOfVariable : Op::StoreElementOfLocal;
            store.dst = out.code[0].b;
            store.left = out.code[0].right;
            out.count = 0;
        }
    } else {
        const std::uint8_t n = compiler.next();
        if (kind == operand::Local && n < operand::LocalCount) {
            store = { Op::StoreLocal, 0, 0, n };
        } else if (kind == operand::Variable && n != 0) {
            store = { Op::StoreVariable };
            store.right.record = blocks.data(variableRecordAddr(n), variable::RecordSize);
            if (!store.right.record)
                return false;
        } else {
            return false;
        }
    }
    store.a = static_cast<std::uint8_t>(value);
    out.valueFrom = static_cast<std::uint8_t>(out.count);
    return compiler.next() == op::Equal && compiler.compared(value) && isExpressionEnd(compiler.next())
        && compiler.position() == bytes + length && compiler.emit(store) && readLastValues(out) && placedInRun(out);
}

} // namespace

bool compileAssignment(MemoryBlocks& blocks, const std::uint8_t* bytes, std::int32_t length, Program& out)
{
    out.count = 0;
    out.alone = false;
    out.valueFrom = 0;
    if (!assignment(blocks, bytes, length, out)) {
        out.count = 0;
        return false;
    }
    out.alone = storesAlone(out);
    return true;
}

const std::uint8_t* compileListOperand(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, Program& out, ExpressionReads& reads, bool readsCells)
{
    const int first = out.count;
    out.alone = false;
    const auto fail = [&] {
        out.count = first;
        return nullptr;
    };
    if (p >= end)
        return fail();
    // A literal, a variable, a local or a negated one: one operand alone.
    std::ptrdiff_t size = 0;
    switch (*p) {
    case operand::Number: size = 9; break;
    case operand::Variable:
    case operand::Local: size = 2; break;
    case operand::Minus: size = end - p > 1 && (p[1] == operand::Variable || p[1] == operand::Local) ? 3 : 0; break;
    default: break;
    }
    const bool opensExpression = *p == operand::Expression || *p == operand::ArrayElement
        || (*p == operand::Minus && end - p > 1 && p[1] == operand::ArrayElement);
    if (size == 0 && !opensExpression)
        return fail();
    const std::uint8_t* const last = size != 0 ? std::min(p + size, end) : end;
    Compiler compiler(blocks, size == 0 && *p == operand::Expression ? p + 1 : p, last, out, readsCells);
    const bool compiled = compiler.compared(0) && (size != 0 ? compiler.position() == p + size : isExpressionEnd(compiler.next()))
        && compiler.emit({ Op::Return }) && readLastValues(out, first) && placedInRun(out, first);
    if (!compiled)
        return fail();
    reads = compiler.reads();
    return compiler.position();
}

const std::uint8_t* compileTextElement(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, Program& out, ExpressionReads& reads)
{
    const int first = out.count;
    out.alone = false;
    Compiler compiler(blocks, p, end, out);
    std::uint8_t* record = nullptr;
    int count = 0;
    const bool element = compiler.next() == operand::ArrayElement && compiler.indexList(record, 0, count);
    const bool text = element && record[variable::KindOffset] == variable::KindTextArray && record[variable::SlotOffset] == 1;
    Instruction read { Op::TextElement, 0, static_cast<std::uint8_t>(count - 1), static_cast<std::uint8_t>(count) };
    read.right.record = record;
    const bool compiled = text && compiler.next() == operand::EndInArguments && compiler.emit(read) && readLastValues(out, first) && placedInRun(out, first);
    reads = compiler.reads();
    if (!compiled) {
        out.count = first;
        return nullptr;
    }
    return compiler.position();
}

} // namespace kiv::regs
