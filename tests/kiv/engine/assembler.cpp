/*
 * Builds procedures byte by byte for engine tests and sets up an engine to run them. Small helpers
 * each return a Code, and larger ones join these into operands, expressions and statements,
 * putting the length in front where the format has one. Machine::install then wraps the statements
 * in a procedure header, copies them into the engine's code area and enters them in the procedure
 * table, which must happen before they can be run by key. The variable helpers write records
 * directly into the same memory, and the accessors read or change values there.
 */
#include "assembler.h"

#include <cstring>

namespace kiv::test {

Code::Code(std::initializer_list<Code> parts)
{
    for (const auto& part : parts)
        *this += part;
}

Code Code::of(std::initializer_list<int> raw)
{
    Code code;
    // Only the low 8 bits of each value are kept: 300 would become 44.
    for (int b : raw)
        code.bytes.push_back(static_cast<std::uint8_t>(b));
    return code;
}

Code& Code::operator+=(const Code& other)
{
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
    return *this;
}

Code& Code::int16(int value)
{
    // Low byte first: 300 is written as 2C 01, and -1 as FF FF.
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    return *this;
}

Code& Code::int32(std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
    return *this;
}

Code& Code::float64(double value)
{
    std::uint64_t bits;
    // Copying the bit pattern and then shifting it out gives the same low-byte-first order on any
    // host. 1.0 ends in F0 3F after six zero bytes.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
}

Code operator+(Code a, const Code& b)
{
    a += b;
    return a;
}

Code N(double value) { return Code::of({ operand::Number }).float64(value); }

Code T(std::string_view text)
{
    Code code = Code::of({ operand::Text });
    for (char c : text)
        code.bytes.push_back(static_cast<std::uint8_t>(c));
    // The terminating zero is the only end mark, as no length is stored with a text operand.
    code.bytes.push_back(0);
    return code;
}

Code V(int number) { return Code::of({ operand::Variable, number }); }
Code L(int local) { return Code::of({ operand::Local, local }); }
// Text locals share the Local tag with numeric ones; only the offset TextLocalBase in the second
// byte tells them apart.
Code LT(int local) { return Code::of({ operand::Local, operand::TextLocalBase + local }); }
Code Minus() { return Code::of({ operand::Minus }); }
Code Fn(int index) { return Code::of({ operand::FunctionBase + index }); }

// Indices N(1) and N(2) give the tag, the variable, IndexOpen, N(1), a separator, N(2),
// IndexClose. No end mark is added to an index; one that needs it comes from ElemExpr.
Code Elem(int number, std::initializer_list<Code> indices)
{
    Code code = Code::of({ operand::ArrayElement, operand::Variable, number, op::IndexOpen });
    bool first = true;
    for (const auto& index : indices) {
        if (!first)
            code += Code::of({ op::Separator });
        code += index;
        first = false;
    }
    code += Code::of({ op::IndexClose });
    return code;
}

// These are built during start-up, so a namespace-scope object in another source file must not use
// them in its own initialiser: the order between files is not fixed.
const Code Add = Code::of({ op::Add }), Sub = Code::of({ op::Subtract }), Mul = Code::of({ op::Multiply }),
           Div = Code::of({ op::Divide }), Bar = Code::of({ op::Bar }), Open = Code::of({ op::Open }),
           Close = Code::of({ op::Close }), Sep = Code::of({ op::Separator });
const Code Eq = Code::of({ op::Equal }), Ne = Code::of({ op::NotEqual }), Lt = Code::of({ op::Less }),
           Gt = Code::of({ op::Greater }), Le = Code::of({ op::LessOrEqual }), Ge = Code::of({ op::GreaterOrEqual });

Code Expr(std::initializer_list<Code> items)
{
    return Code::of({ operand::Expression }) + Code(items) + Code::of({ operand::EndInArguments });
}

Code ElemExpr(std::initializer_list<Code> items)
{
    // Differs from Expr only in having no leading Expression tag; the end mark is the same.
    return Code(items) + Code::of({ operand::EndInArguments });
}

Code Statement(int opcode, char letter, const Code& operands)
{
    // The letter belongs to the payload, so the statement's length counts it.
    Code payload = Code::of({ letter }) + operands;
    return StatementNoLetter(opcode, payload);
}

Code StatementNoLetter(int opcode, const Code& payload)
{
    Code code = Code::of({ statement::Statement, opcode });
    // The length leaves out the four bytes before the payload: mark, opcode and the length itself.
    code.int16(static_cast<int>(payload.size()));
    return code + payload;
}

Code NumAssign(const Code& target, std::initializer_list<Code> rhs)
{
    // The length covers the end mark as well. For V(1) = N(5) the body is 2 + 1 + 9 + 1 = 13
    // bytes, and the whole statement 16.
    const Code body = target + Eq + Code(rhs) + Code::of({ operand::EndInAssignment });
    Code code = Code::of({ statement::Assignment });
    code.int16(static_cast<int>(body.size()));
    return code + body;
}

Code TextAssign(const Code& target, char letter, const Code& operands)
{
    // Text assignments use the same outer mark as numeric ones; the first byte of the body sets
    // them apart. No end mark is added after the operands.
    const Code body = Code::of({ statement::TextAssignment }) + target
        + Code::of({ statement::TextOperation, letter }) + operands;
    Code code = Code::of({ statement::Assignment });
    code.int16(static_cast<int>(body.size()));
    return code + body;
}

Code Indent(int tabs) { return Code::of({ statement::Indent, tabs }); }

Code Comment(std::string_view text)
{
    Code body;
    for (char c : text)
        body.bytes.push_back(static_cast<std::uint8_t>(c));
    // The zero is added before the length is taken, so the comment "ab" has length 3.
    body.bytes.push_back(0);
    Code code = Code::of({ statement::Comment });
    code.int16(static_cast<int>(body.size()));
    return code + body;
}

std::string FakeHost::languageText(int number) const
{
    static const std::map<int, std::string> words {
        { 45, "zero" }, { 46, "un" }, { 47, "deux" }, { 48, "trois" }, { 49, "quatre" }, { 50, "cinq" },
        { 51, "six" }, { 52, "sept" }, { 53, "huit" }, { 54, "neuf" }, { 55, "dix" }, { 56, "onze" },
        { 57, "douze" }, { 58, "treize" }, { 59, "quatorze" }, { 60, "quinze" }, { 61, "seize" },
        { 62, "dix-sept" }, { 63, "dix-huit" }, { 64, "dix-neuf" }, { 65, "dix" }, { 66, "vingt" },
        { 67, "trente" }, { 68, "quarante" }, { 69, "cinquante" }, { 70, "soixante" },
        { 71, "soixante-dix" }, { 72, "quatre-vingt" }, { 73, "quatre-vingt-dix" }, { 74, "mille" },
        { 75, "million" }, { 76, "millard" }, { 77, "mille" }, { 78, "moins" }, { 79, "cent" },
    };
    const auto it = words.find(number);
    // A number outside the table gives an empty string, not an error.
    return it == words.end() ? std::string() : it->second;
}

Machine::Machine()
    : engine(&host)
{
    engine.ResetScriptMemory();
    engine.InitRuntime();
}

void Machine::install(const std::map<int, Code>& procedures)
{
    auto& mem = engine.blocks();
    auto& m = engine.memory();
    // Code is appended after what is already installed, so several calls can add procedures one
    // after the other.
    Address at = m.CodeAreaUsedEnd;
    for (const auto& [key, statements] : procedures) {
        Code procedure = Code::of({ header::Mark1, header::Mark2 });
        procedure.int16(key);
        // The stored size spans the header, the statements and the one ProcedureEnd byte;
        // interpretOnly uses it to find the end.
        procedure.int16(static_cast<int>(header::Size + statements.size() + 1));
        // Fills the rest of the header with zeros, so every local starts as 0.0.
        for (int i = 0; i < header::Size - header::LocalsOffset; ++i)
            procedure.bytes.push_back(0);
        procedure += statements;
        procedure.bytes.push_back(statement::ProcedureEnd);
        const int entry = procedureEntryOfKey(key);
        mem.pokeInt16(procedureEntryAddr(entry), key);
        // The address must be stored before the loop below, which moves at on to the next
        // procedure.
        mem.pokeInt32(procedureEntryAddr(entry) + ProcedureEntryAddressOffset, at);
        for (auto b : procedure.bytes)
            mem.pokeByte(at++, b);
        ++m.CompiledProcedureCount;
    }
    m.CodeAreaUsedEnd = at;
}

void Machine::run(int key, int argument)
{
    engine.RunProcedure(key, argument);
}

void Machine::interpretOnly(int key)
{
    const Address start = engine.procedureAddress(key);
    const Address end = start + engine.blocks().peekInt16(start + header::SizeOffset);
    // Every byte address is marked, not only those where an expression starts, which avoids having
    // to decode the statements. The procedure must be installed first, since its address and size
    // are read here.
    for (Address at = start + header::Size; at < end; ++at)
        if (DecodedExpression* entry = engine.decodedCode().add(at, at + 1))
            entry->state = DecodedExpression::State::Interpreted;
}

void Machine::runStatements(const Code& statements)
{
    install({ { 10, statements } });
    run();
}

int Machine::declare(const std::string& name, std::uint8_t kind)
{
    auto& m = engine.memory();
    int n = 1;
    // The first number with an empty name is taken, starting from 1. A variable declared with an
    // empty name would leave its number free to be taken again.
    while (!m.VariableNames[n].empty())
        ++n;
    const Address record = variableRecordAddr(n);
    m.blocks.pokeByte(record + variable::NumberOffset, n);
    m.blocks.pokeByte(record + variable::KindOffset, kind);
    m.VariableNames[n] = name;
    return n;
}

int Machine::numberVariable(const std::string& name)
{
    const int n = declare(name, variable::KindNumber);
    // For a number this byte holds the operand tag, where a text variable has its slot.
    engine.blocks().pokeByte(variableRecordAddr(n) + variable::SlotOffset, operand::Number);
    return n;
}

int Machine::textVariable(const std::string& name)
{
    const int n = declare(name, variable::KindText);
    engine.blocks().pokeByte(variableRecordAddr(n) + variable::SlotOffset, m_nextSlot++);
    return n;
}

int Machine::numericArray(const std::string& name, std::initializer_list<int> upperBounds)
{
    const int n = declare(name, variable::KindNumericArray);
    auto& mem = engine.blocks();
    auto& m = engine.memory();
    const Address record = variableRecordAddr(n);
    int count = 1;
    for (int b : upperBounds)
        count *= b + 1;
    const Address block = m.TableHeapNext;
    mem.pokeByte(record + variable::SlotOffset, 0);
    mem.pokeByte(record + 12, static_cast<int>(upperBounds.size()));
    mem.pokeInt32(record + 16, count);
    mem.pokeInt32(record + 20, block);
    int d = 0;
    for (int b : upperBounds)
        mem.pokeInt16(block + 2 * d++, b);
    // Six bytes of bounds come before the doubles, so 12 elements use 6 + 96 = 102 bytes.
    m.TableHeapNext = block + 6 + 8 * count;
    return n;
}

int Machine::textArray(const std::string& name, std::initializer_list<int> upperBounds)
{
    const int n = declare(name, variable::KindTextArray);
    auto& mem = engine.blocks();
    const Address record = variableRecordAddr(n);
    int count = 1;
    for (int b : upperBounds)
        count *= b + 1;
    mem.pokeByte(record + variable::SlotOffset, 1);
    mem.pokeByte(record + 12, static_cast<int>(upperBounds.size()));
    mem.pokeInt16(record + 14, engine.StringArraySlotNext);
    int d = 0;
    // A text array keeps its bounds in the record itself, at the place where a numeric array has
    // its element count.
    for (int b : upperBounds)
        mem.pokeInt16(record + 16 + 2 * d++, b);
    // Reserves one slot per element so that the next text array starts after this one; StringSlots
    // itself is not resized here.
    engine.StringArraySlotNext += count;
    return n;
}

double Machine::number(int variable)
{
    return engine.blocks().peekDouble(variableRecordAddr(variable) + variable::ValueOffset);
}

void Machine::setNumber(int variable, double value)
{
    engine.blocks().pokeDouble(variableRecordAddr(variable) + variable::ValueOffset, value);
}

base::Text& Machine::text(int variable)
{
    // This is the slot itself and not a copy, so a test can set the variable through it.
    return engine.StringSlots[engine.blocks().peekByte(variableRecordAddr(variable) + variable::SlotOffset)];
}

double Machine::local(int key, int n)
{
    // Locals live inside the installed procedure's header, 8 bytes each and counted from 0, so
    // local 2 is 16 bytes past LocalsOffset.
    return engine.blocks().peekDouble(engine.procedureAddress(key) + header::LocalsOffset + 8 * n);
}

void Machine::setLocal(int key, int n, double value)
{
    engine.blocks().pokeDouble(engine.procedureAddress(key) + header::LocalsOffset + 8 * n, value);
}

Address Machine::elementAddress(int array, int flatIndex)
{
    const Address block = engine.blocks().peekInt32(variableRecordAddr(array) + 20);
    // The caller flattens the indices row by row: with bounds { 2, 3 }, element (1,2) is flat
    // index 6, at block + 54.
    return block + 6 + 8 * flatIndex;
}

} // namespace kiv::test
