#pragma once
// The compiled form of a numeric expression or assignment: a short sequence
// of simple instructions over a file of number registers, run by one loop
// (see register_machine.h). Each instruction but a store writes register dst.

#include <array>
#include <cstdint>

namespace kiv::regs {

// X(name) for each operator an instruction applies: the arithmetic ones,
// "|" (keeps the right operand), then the comparisons, which give 1 or 0.
#define KIV_EACH_REGISTER_OPERATOR(X) \
    X(Add) X(Subtract) X(Multiply) X(Divide) X(Keep) X(Equal) X(NotEqual) X(Less) X(Greater) X(LessOrEqual) X(GreaterOrEqual)
// X(operator, left source, right source) for each binary instruction.
#define KIV_BINARY_RIGHT(X, o, l) X(o, l, Register) X(o, l, Variable) X(o, l, Local) X(o, l, Literal) X(o, l, Last)
#define KIV_BINARY_FOR(X, o) \
    KIV_BINARY_RIGHT(X, o, Register) KIV_BINARY_RIGHT(X, o, Variable) KIV_BINARY_RIGHT(X, o, Local) KIV_BINARY_RIGHT(X, o, Literal) KIV_BINARY_RIGHT(X, o, Last)
#define KIV_EACH_BINARY_INSTRUCTION(X) \
    KIV_BINARY_FOR(X, Add) KIV_BINARY_FOR(X, Subtract) KIV_BINARY_FOR(X, Multiply) KIV_BINARY_FOR(X, Divide) \
    KIV_BINARY_FOR(X, Keep) KIV_BINARY_FOR(X, Equal) KIV_BINARY_FOR(X, NotEqual) KIV_BINARY_FOR(X, Less) \
    KIV_BINARY_FOR(X, Greater) KIV_BINARY_FOR(X, LessOrEqual) KIV_BINARY_FOR(X, GreaterOrEqual)

enum class Operator : std::uint8_t {
#define KIV_OPERATOR_NAME(o) o,
    KIV_EACH_REGISTER_OPERATOR(KIV_OPERATOR_NAME)
#undef KIV_OPERATOR_NAME
};
inline constexpr int OperatorCount = 11;
// Where an operand of a binary instruction comes from: a register, a
// variable's record, a local of the running frame, a literal, or the value
// the instruction before wrote, which the loop keeps at hand.
enum class Source : std::uint8_t { Register, Variable, Local, Literal, Last };
inline constexpr int SourceCount = 5;

// X(name) for each instruction that is not binary, after the binary ones;
// those that write no register last.
#define KIV_EACH_OTHER_INSTRUCTION(X)                                                                 \
    X(Function1Changing)                                                                              \
    X(LoadNegatedVariable) X(LoadNegatedLocal) X(Negate) X(Function1) X(Function1Variable) X(Function1Local) \
    X(Function2) X(Element) X(ElementOfVariable) X(ElementOfLocal) X(StoreVariable) X(StoreLocal) X(StoreElement) \
    X(StoreElementOfVariable) X(StoreElementOfLocal) X(Value) X(Return) X(TextElement) \
    X(TextLiteral) X(TextOfVariable) X(TextOfLocal) X(TextNumber) X(TextNumberOfVariable) X(TextNumberOfLocal) \
    X(TextCode) X(TextLength) X(StoreTextVariable) X(StoreTextLocal) X(StoreTextNumberVariable) X(StoreTextNumberLocal) \
    X(GrowTextVariable) X(GrowTextLocal) X(TextCompare) X(TextOfElement) X(TextLeave) X(StoreTextElement) X(GrowTextElement)

enum class Op : std::uint16_t {
#define KIV_BINARY_NAME(o, l, r) o##l##r,
    KIV_EACH_BINARY_INSTRUCTION(KIV_BINARY_NAME)
#undef KIV_BINARY_NAME
#define KIV_OTHER_NAME(name) name,
    KIV_EACH_OTHER_INSTRUCTION(KIV_OTHER_NAME)
#undef KIV_OTHER_NAME
};
inline constexpr int BinaryCount = OperatorCount * SourceCount * SourceCount;

constexpr Op binary(Operator o, Source left, Source right)
{
    return static_cast<Op>((static_cast<int>(o) * SourceCount + static_cast<int>(left)) * SourceCount + static_cast<int>(right));
}
constexpr bool isBinary(Op op) { return static_cast<int>(op) < BinaryCount; }
constexpr Operator operatorOf(Op op) { return static_cast<Operator>(static_cast<int>(op) / (SourceCount * SourceCount)); }
constexpr Source leftSourceOf(Op op) { return static_cast<Source>(static_cast<int>(op) / SourceCount % SourceCount); }
constexpr Source rightSourceOf(Op op) { return static_cast<Source>(static_cast<int>(op) % SourceCount); }

// A variable's record or a literal, as an operand's source says.
union Field {
    double literal;
    std::uint8_t* record;
};

// One instruction. Binary: dst = left o right, each operand register a (b),
// the record or the literal of left (right), or local a (b) as its sources
// say; "|" with any left operand loads its right one. The negated loads:
// dst = minus the right record or local b. Negate: dst = -a. Function1 and
// Function2: dst = function b of register a (and a + 1); Function1Variable
// and Function1Local: dst = function b, one that only reads its argument,
// of the right record or of local a. Function1Changing: as Function1, for
// a read of the memory bank, which moves its read position, or a formula,
// which sets the formula control's last raw result; a run handed back to the
// interpreter puts both back as the run found them (see StateBefore).
// Element: dst = the element of the
// array at the right record whose b indices are registers a on;
// ElementOfVariable and ElementOfLocal: of its one index, the left record or
// local a. StoreVariable (the right record), StoreLocal (local b) and
// StoreElement (the right record, b indices from register dst on), and
// StoreElementOfVariable and StoreElementOfLocal (of its one index, the left
// record or local dst): the value of an assignment, which the instruction
// before wrote, and which ends the program. Return: the value of an
// expression, which the instruction before wrote into register a, and which
// ends it. Value: as Return, for each value but the last of a list's
// operands run at once, and the run goes on. TextElement: the slot of the
// element of the text array at the right record whose b indices are
// registers dst on, into the engine's StrSlotIndex, and the last index,
// which the instruction before wrote into register a, as the value; it ends
// the program. The text instructions run a text assignment: TextLiteral
// (the characters at the left field, as many as the right literal),
// TextOfVariable (of the right record), TextOfLocal (text local b) and
// TextOfElement (as TextElement finds it, its indices from register 0 on,
// the registers its indices' reads leave at the left field, a LastReads)
// read text a, which dst JoinFirst or JoinNext joins; TextNumber (the right
// literal), TextNumberOfVariable (of the right record) and TextNumberOfLocal
// (local b) read a number into register dst; TextCode: the code of text 0,
// of as many characters as the value before says; TextLength: its length;
// TextCompare: 1 when text 0 is text 1, letter case aside as register a says.
// The instruction that ends the statement follows TextLeave, which only
// holds what the reads before the last leave: OperandAddr as dst says
// (AddressUnchanged, AddressFixed: the left literal, AddressOfLocal: local
// left literal of the running frame) and, a 1 when elements were read,
// ExprArrayAddr at the right literal. StoreTextVariable (the right record),
// StoreTextLocal (text local b) and StoreTextElement (the element a text
// element target read) store text 0, or the texts joined when a is 1;
// GrowTextVariable, GrowTextLocal and GrowTextElement append the a &
// ~GrowParts texts read, of each k, with GrowParts, the part that registers
// dst + 2k and dst + 2k + 1 say. StoreTextNumberVariable (the right record,
// whose variable is number a) and StoreTextNumberLocal (local b) store the
// value before as a number operand does. Each leaves the registers of the
// read before TextLeave, and ends the program.
struct Instruction {
    Op op = Op::Return;
    std::uint8_t dst = 0;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    // Its place among the instructions of its run: an expression's or an
    // assignment's, or a list operand's.
    std::uint8_t index = 0;
    // An assignment's element read or stored, or read of one variable: how
    // far past the statement's first byte the interpreter stops on its index
    // outside a bound (its "]"), or on the variable's marker that is no
    // number's (past its two bytes); 0 for none.
    std::uint16_t stop = 0;
    Field left { 0 };
    Field right { 0 };
};
static_assert(sizeof(Instruction) == 24);

// A text read's dst: not joined, the first joined, one joined after it.
inline constexpr std::uint8_t JoinNone = 0, JoinFirst = 1, JoinNext = 2;
// Where a text assignment's reads leave OperandAddr.
inline constexpr std::uint8_t AddressUnchanged = 0, AddressFixed = 1, AddressOfLocal = 2;
inline constexpr std::uint8_t GrowParts = 0x80;

inline constexpr int MaxRegisters = 16;
inline constexpr int MaxInstructions = 64;

struct Program {
    int count = 0; // 0: none compiled
    bool alone = false; // an assignment's program that storesAlone
    std::uint8_t valueFrom = 0; // an assignment's: its value's first instruction, past its target's indices
    std::array<Instruction, MaxInstructions> code {};
};

// What the first Function1Changing of a run found before it ran, kept by
// the engine: a run handed back at an instruction past at, of the same
// run's instructions, puts it back. Only that instruction keeps it, so that
// nothing else of the run pays for it.
struct StateBefore {
    const Instruction* at = nullptr;
    int bank = 0;
    std::int64_t readPosition = 0;
    double rawResult = 0;
};

} // namespace kiv::regs
