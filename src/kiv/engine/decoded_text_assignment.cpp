// Text assignments run from their decoded form: the target reached without
// the operand decoder, and the literals, plain variables, text elements and
// numeric expressions their lists open with read as the interpreter reads
// them (text_operations.cpp), without decoding their bytes again: elements
// and expressions from their register instructions in the entry's program.
// Any other operand, and any read that finds a variable of another kind than
// the one it asks for, is left to the interpreter. Those TextCompiler
// compiles run in the register loop instead.

#include "kiv/engine/engine.h"
#include "kiv/engine/operand_registers.h"
#include "kiv/engine/register_compiler.h"
#include "kiv/engine/register_machine.h"
#include "kiv/engine/text_instructions.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kiv {

namespace {

// F3, the length, FC, then the target.
constexpr int TargetOffset = 4;
// F3, the length, FC, the target (F0 n or AF n), F2 and the letter.
constexpr int TextOperandsOffset = 8;

// The compiled text statements: their operands literals, variables, locals
// and text elements, their target a variable, a text local or a text
// element; the elements' index instructions taken from the entry's program
// (see decodeTextOperandProgram), in the order the operation reads them.
class TextCompiler {
public:
    explicit TextCompiler(const DecodedExpression& entry)
        : m_entry(entry)
        , m_addressMode(entry.localTarget ? regs::AddressUnchanged : regs::AddressFixed)
        , m_address(entry.localTarget ? 0 : variableRecordAddr(entry.targetNumber) + variable::ValueOffset)
    {
    }

    // Into out, when it compiles.
    bool compile(regs::Program& out)
    {
        const int count = m_entry.textOperandCount;
        const DecodedTextOperand* const o = m_entry.textOperands.data();
        if (count == 0 || o[count - 1].end != m_entry.decodedEnd || !findNumberBase())
            return false;
        const std::uint8_t letter = m_entry.textLetter;
        const bool grows = letter == 'X' || letter == 'J' || letter == 'I';
        // A text element target is read first, its text kept as the target's or as text 0.
        if (elementTarget() && !element(m_entry.elementTarget, regs::JoinNone, grows ? regs::TextReads::Target : 0))
            return false;
        if (!compile(letter, count, o))
            return false;
        out = m_program;
        return true;
    }

private:
    bool compile(std::uint8_t letter, int count, const DecodedTextOperand* o)
    {
        using regs::Op;
        const int n = m_numberBase;
        switch (letter) {
        case 'X':
            for (int k = 0; k < count; ++k)
                if (!text(o[k], count == 1 ? regs::JoinNone : k == 0 ? regs::JoinFirst : regs::JoinNext, 0))
                    return false;
            return end(byTarget(Op::StoreTextVariable, Op::StoreTextLocal, Op::StoreTextElement), count > 1 ? 1 : 0);
        case 'J':
            for (int k = 0; k < count; ++k)
                if (!text(o[k], regs::JoinNone, k))
                    return false;
            return end(byTarget(Op::GrowTextVariable, Op::GrowTextLocal, Op::GrowTextElement), count);
        case 'I':
            if (count % 3 != 0)
                return false;
            for (int k = 0; k < count / 3; ++k)
                if (!text(o[3 * k], regs::JoinNone, k) || !number(o[3 * k + 1], n + 2 * k) || !number(o[3 * k + 2], n + 2 * k + 1))
                    return false;
            return end(byTarget(Op::GrowTextVariable, Op::GrowTextLocal, Op::GrowTextElement), regs::GrowParts | count / 3, n);
        case 'C':
            return count == 3 && number(o[0], n) && text(o[1], regs::JoinNone, 1) && target()
                && emit({ Op::TextCompare, 0, static_cast<std::uint8_t>(n) }) && storeNumber(o[2]);
        case 'O':
            return count == 2 && number(o[0], n) && target() && emit({ Op::TextCode }) && storeNumber(o[1]);
        case 'L':
            return count == 1 && target() && emit({ Op::TextLength }) && storeNumber(o[0]);
        default:
            return false;
        }
    }

    bool elementTarget() const { return m_entry.elementTarget.kind == DecodedTextOperand::Kind::Element; }
    regs::Op byTarget(regs::Op ofVariable, regs::Op ofLocal, regs::Op ofElement) const
    {
        return elementTarget() ? ofElement : m_entry.localTarget ? ofLocal : ofVariable;
    }
    // The numbers go into the registers past those the elements' indices take.
    bool findNumberBase()
    {
        const regs::Program& program = m_entry.program;
        int base = 0;
        for (int i = 0; i < program.count; ++i)
            base = std::max({ base, program.code[i].dst + 1, program.code[i].op == regs::Op::TextElement ? program.code[i].b + 0 : 0 });
        m_numberBase = base;
        return base + 4 <= regs::MaxRegisters;
    }
    bool emit(const regs::Instruction& instruction)
    {
        if (m_program.count == regs::MaxInstructions)
            return false;
        m_program.code[m_program.count++] = instruction;
        return true;
    }
    // The target's text as text 0, for the operations that only read it (a text element target's is read first).
    bool target()
    {
        if (elementTarget())
            return true;
        regs::Instruction read { m_entry.localTarget ? regs::Op::TextOfLocal : regs::Op::TextOfVariable };
        read.b = m_entry.targetLocal;
        read.right.record = m_entry.targetRecord;
        return emit(read);
    }
    // Text operand o read as text k; OperandAddr as its read leaves it, a local's leaving it as it was.
    bool text(const DecodedTextOperand& o, std::uint8_t join, int k)
    {
        using Kind = DecodedTextOperand::Kind;
        regs::Instruction read { regs::Op::TextLiteral, join, static_cast<std::uint8_t>(k) };
        if (o.kind == Kind::Text) {
            read.left.record = reinterpret_cast<std::uint8_t*>(const_cast<char*>(o.text));
            read.right.literal = o.length;
            addressed(regs::AddressFixed, o.start + 1);
        } else if (o.kind == Kind::Global) {
            read.op = regs::Op::TextOfVariable;
            read.right.record = o.record;
            addressed(regs::AddressFixed, variableRecordAddr(o.number) + variable::ValueOffset);
        } else if (o.kind == Kind::Local && o.number >= operand::TextLocalBase) {
            read.op = regs::Op::TextOfLocal;
            read.b = static_cast<std::uint8_t>(o.number - operand::TextLocalBase);
        } else if (o.kind == Kind::Element) {
            return element(o, join, k);
        } else {
            return false;
        }
        return emit(read);
    }
    // A text element's index instructions, then its read as text k.
    bool element(const DecodedTextOperand& o, std::uint8_t join, int k)
    {
        const regs::Program& program = m_entry.program;
        for (int i = o.code; i < program.count; ++i) {
            regs::Instruction instruction = program.code[i];
            if (instruction.op != regs::Op::TextElement) {
                if (!emit(instruction))
                    return false;
                continue;
            }
            if (instruction.dst != 0)
                return false;
            instruction.op = regs::Op::TextOfElement;
            instruction.dst = join;
            instruction.a = static_cast<std::uint8_t>(k);
            instruction.left.record = reinterpret_cast<std::uint8_t*>(const_cast<LastReads*>(&o.lastReads));
            m_elementsRead = true;
            m_array = o.lastReads.arrayRecord;
            addressed(regs::AddressFixed, o.lastReads.arrayRecord);
            return emit(instruction);
        }
        return false;
    }
    // A number operand into register r.
    bool number(const DecodedTextOperand& o, int r)
    {
        using Kind = DecodedTextOperand::Kind;
        regs::Instruction read { regs::Op::TextNumber, static_cast<std::uint8_t>(r) };
        if (o.kind == Kind::Number) {
            read.right.literal = o.literal;
        } else if (o.kind == Kind::Global) {
            read.op = regs::Op::TextNumberOfVariable;
            read.right.record = o.record;
            addressed(regs::AddressFixed, variableRecordAddr(o.number) + variable::ValueOffset);
        } else if (o.kind == Kind::Local && o.number < operand::LocalCount) {
            read.op = regs::Op::TextNumberOfLocal;
            read.b = o.number;
            addressed(regs::AddressOfLocal, o.number);
        } else {
            return false;
        }
        return emit(read);
    }
    void addressed(std::uint8_t mode, Address address)
    {
        m_addressMode = mode;
        m_address = address;
    }
    // What the reads leave, then the instruction that ends the statement, into the target.
    bool end(regs::Op op, int a, int dst = 0)
    {
        regs::Instruction store { op, static_cast<std::uint8_t>(dst), static_cast<std::uint8_t>(a), m_entry.targetLocal };
        store.right.record = m_entry.targetRecord;
        return endWith(store);
    }
    bool endWith(const regs::Instruction& store)
    {
        regs::Instruction leave { regs::Op::TextLeave, m_addressMode, m_elementsRead ? std::uint8_t { 1 } : std::uint8_t { 0 } };
        leave.left.literal = m_address;
        leave.right.literal = m_array;
        return emit(leave) && emit(store);
    }
    bool storeNumber(const DecodedTextOperand& o)
    {
        using Kind = DecodedTextOperand::Kind;
        regs::Instruction store { regs::Op::StoreTextNumberVariable, 0, o.number };
        store.right.record = o.record;
        if (o.kind == Kind::Global)
            return endWith(store);
        if (o.kind == Kind::Local && o.number < operand::LocalCount)
            return endWith({ regs::Op::StoreTextNumberLocal, 0, 0, o.number });
        return false;
    }

    const DecodedExpression& m_entry;
    regs::Program m_program;
    // Where the reads so far leave OperandAddr: a variable target's, then each literal's, variable's, element's or numeric local's.
    std::uint8_t m_addressMode;
    Address m_address;
    bool m_elementsRead = false;
    Address m_array = 0; // ExprArrayAddr as the reads leave it
    int m_numberBase = 0;
};

} // namespace

const std::uint8_t* Engine::decodeTextOperandProgram(DecodedExpression& entry, const std::uint8_t* bytes, const std::uint8_t* p, const std::uint8_t* end, DecodedTextOperand& decoded)
{
    const std::uint8_t* const table = std::as_const(blocks()).data(VariableTableAddr, 1);
    const bool opensExpression = p[0] == operand::Expression || p[0] == operand::ArrayElement
        || (p[0] == operand::Minus && end - p > 1 && p[1] == operand::ArrayElement);
    if (!table || !opensExpression)
        return nullptr;
    const int code = entry.program.count;
    regs::ExpressionReads reads;
    const std::uint8_t* after = p[0] == operand::ArrayElement ? regs::compileTextElement(blocks(), p, end, entry.program, reads) : nullptr;
    const bool text = after != nullptr;
    if (!text)
        after = regs::compileListOperand(blocks(), p, end, entry.program, reads);
    if (!after)
        return nullptr;
    decoded.kind = text ? DecodedTextOperand::Kind::Element : DecodedTextOperand::Kind::Expression;
    decoded.code = static_cast<std::uint8_t>(code);
    decoded.lastReads = lastReadsOf(reads, entry.program, table, text);
    decoded.start = entry.start + static_cast<Address>(p - bytes);
    decoded.end = entry.start + static_cast<Address>(after - bytes);
    return after;
}

void Engine::decodeTextAssignment(DecodedExpression& entry, const std::uint8_t* bytes, std::int32_t length)
{
    using Kind = DecodedTextOperand::Kind;
    if (length < TextOperandsOffset)
        return;
    entry.program.count = 0;
    const std::uint8_t* const end = bytes + length;
    const std::uint8_t kind = bytes[TargetOffset];
    const std::uint8_t n = bytes[TargetOffset + 1];
    // The F2 after the target, and the letter.
    const std::uint8_t* letterAt = bytes + TextOperandsOffset - 1;
    if (kind == operand::Local && n >= operand::TextLocalBase && n < operand::TextLocalBase + operand::LocalCount) {
        entry.localTarget = true;
        entry.targetLocal = static_cast<std::uint8_t>(n - operand::TextLocalBase);
    } else if (kind == operand::Variable && n != 0) {
        entry.targetRecord = blocks().data(variableRecordAddr(n), variable::RecordSize);
        if (!entry.targetRecord)
            return;
        entry.targetNumber = n;
    } else if (kind == operand::ArrayElement) {
        const std::uint8_t* const after = decodeTextOperandProgram(entry, bytes, bytes + TargetOffset, end, entry.elementTarget);
        if (!after || entry.elementTarget.kind != Kind::Element || end - after < 2)
            return;
        letterAt = after + 1;
    } else {
        return;
    }
    const std::uint8_t letter = *letterAt;
    if (letter < 'A' || letter > 'Z')
        return;
    entry.textLetter = letter;
    const std::uint8_t* p = letterAt + 1;
    entry.textOperandsStart = entry.start + static_cast<Address>(p - bytes);
    while (entry.textOperandCount < MaxTextOperands && end - p >= 2) {
        DecodedTextOperand& decoded = entry.textOperands[entry.textOperandCount];
        std::ptrdiff_t size = 2;
        if (p[0] == operand::Number && end - p >= 9) {
            decoded.kind = Kind::Number;
            std::memcpy(&decoded.literal, p + 1, sizeof decoded.literal);
            size = 9;
        } else if (p[0] == operand::Variable && p[1] != 0) {
            decoded.kind = Kind::Global;
            decoded.record = blocks().data(variableRecordAddr(p[1]), variable::RecordSize);
            if (!decoded.record)
                break;
        } else if (p[0] == operand::Local && p[1] < operand::TextLocalBase + operand::LocalCount) {
            // A numeric local read as a piece gives the text the interpreter's
            // accumulator holds from the reads before it: such a statement is its.
            if ((letter == 'X' || letter == 'J') && p[1] < operand::TextLocalBase)
                return;
            decoded.kind = Kind::Local;
        } else if (const std::uint8_t* const after = decodeTextOperandProgram(entry, bytes, p, end, decoded)) {
            size = after - p;
        } else if (p[0] == operand::Text) {
            const auto* zero = static_cast<const std::uint8_t*>(std::memchr(p + 1, 0, static_cast<std::size_t>(end - p - 1)));
            if (!zero)
                break;
            decoded.kind = Kind::Text;
            decoded.text = reinterpret_cast<const char*>(p + 1);
            decoded.length = static_cast<std::uint32_t>(zero - p - 1);
            size = zero + 1 - p;
        } else {
            break;
        }
        decoded.number = p[1];
        decoded.start = entry.start + static_cast<Address>(p - bytes);
        decoded.end = decoded.start + static_cast<Address>(size);
        p += size;
        ++entry.textOperandCount;
    }
    entry.state = DecodedExpression::State::Decoded;
    entry.fetch = DecodedExpression::Fetch::TextAssignment;
    regs::Program compiled;
    if (TextCompiler(entry).compile(compiled)) {
        // Run as a compiled assignment is, in the register loop.
        entry.program = compiled;
        entry.fetch = DecodedExpression::Fetch::NumberAssignment;
        entry.textLetter = 0;
        entry.textOperandCount = 0;
    }
}

bool Engine::runDecodedTextOperandProgram(const regs::Program& program, const DecodedTextOperand& operand)
{
    double value;
    const regs::Ran ran = regs::runFrom<false>(*this, nullptr, program.code.data() + operand.code, operand.end, &value);
    if (!ran.ran)
        return false;
    // As the operand decoder and the interpreter's last reads leave them.
    leaveLastReads(operand.lastReads, ran.element);
    ExprStrSlot = 0;
    OperandKind = 240;
    NumAccumulator = value;
    if (operand.kind != DecodedTextOperand::Kind::Element)
        StrSlotIndex = 0;
    StrVarAlias = 0;
    SavedAddr = 0;
    ProgramCounter = operand.end;
    return true;
}

bool Engine::runDecodedTextAssignment(const DecodedExpression& entry)
{
    // The target as the operand decoder reads it; any other kind is left to the interpreter.
    int slot;
    int alias = 0;
    const bool element = entry.elementTarget.kind == DecodedTextOperand::Kind::Element;
    if (element) {
        if (!runDecodedTextOperandProgram(entry.program, entry.elementTarget))
            return false;
        slot = StrSlotIndex;
    } else if (entry.localTarget) {
        slot = string_slots::textLocal(CurrentProcKey, entry.targetLocal);
        if (slot < 0 || slot >= string_slots::Count)
            return false;
    } else {
        if (entry.targetRecord[variable::KindOffset] != variable::KindText)
            return false;
        slot = entry.targetRecord[variable::SlotOffset];
        alias = entry.targetRecord[variable::NumberOffset];
        OperandAddr = variableRecordAddr(entry.targetNumber) + variable::ValueOffset;
    }
    // The entry may go while the operation runs: what is needed of it is read first.
    const Address end = entry.decodedEnd;
    const std::uint8_t letter = entry.textLetter;
    const Address operands = entry.textOperandsStart;
    AssignmentActive = 0;
    StrAccumulator.clear();
    // A text element's read left the registers as the interpreter's leaves them.
    if (!element) {
        ExprArrayAddr = 0;
        setTextRegisters(slot, alias);
        OperandKind = 255;
    }
    ProgramCounter = operands;
    FixArgsFlag = 1;
    runTextOperation(letter, end, &entry);
    FixArgsFlag = 0;
    StrAccumulator.clear();
    AssignmentActive = 0;
    if (ScriptError == 0 && ProgramCounter != end)
        fail(error::WrongKind); // the bytes do not match the statement's length
    return true;
}

} // namespace kiv
