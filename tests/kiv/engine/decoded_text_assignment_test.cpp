// Text assignments that run again run from a decoded copy of their bytes;
// these tests hold that copy to what the interpreter does, and drop it
// whenever the bytes it came from are written.

#include "assembler.h"
#include "base/text.h"
#include "kiv/engine/script_window.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <map>
#include <tuple>

using namespace kiv;
using namespace kiv::test;

namespace {

// Variables x (1), r (2) numbers, s$ (3), u$ (4) texts, the text arrays
// m$[3] (5) and g$[1, 2] (6), the numeric array t[3] (7); procedure 10 has
// the text local V2$ and the numeric locals L2, L3.
struct TextMachine : Machine {
    // The variables get their numbers from the order of these calls, and the constants X to T
    // below repeat those numbers, so the two must change together. m$ comes directly after u$ and
    // before g$ because element() counts text slots on from u$ through both arrays.
    TextMachine()
    {
        numberVariable("x");
        numberVariable("r");
        textVariable("s$");
        textVariable("u$");
        textArray("m$", { 3 });
        textArray("g$", { 1, 2 });
        numericArray("t", { 3 });
    }
    // Address of the first statement byte of procedure 10, right behind its header. It has a
    // meaning only once install() has placed that procedure.
    Address statements() { return engine.procedureAddress(10) + header::Size; }
    // Asks about the first statement of procedure 10. For a program of several statements the
    // answer does not by itself cover the later ones.
    bool decoded() { return engine.decodedCode().isDecoded(engine.procedureAddress(10) + header::Size); }
    // Gives the slot itself by reference, so reset() can write through it and observe() reads what
    // a statement stored there.
    base::Text& textLocal() { return engine.StringSlots[string_slots::textLocal(10, 2)]; }
    // Puts back the values the statements read and write, so that each run starts from the same
    // state. It does not restore variable records, the text limit or the operand registers: a test
    // that alters a record or the limit needs a machine of its own.
    void reset()
    {
        // The cases build on x = 2 and L3 = 3: m$[x + 1] and m$[L3] are both m$[3], the last
        // element, and x - 2 gives m$[0]. Other values here would move cases past a bound.
        setNumber(X, 2);
        setNumber(R, 0);
        setLocal(10, 2, 0);
        setLocal(10, 3, 3);
        text(S) = base::Text("abcdef abcdef");
        text(U) = base::Text("CD");
        textLocal() = base::Text("local text");
        for (int k = 0; k < ElementCount; ++k)
            element(k) = base::Text(std::string("élément ") + static_cast<char>('A' + k));
        // A value that is not whole, so that cases using t[1] as an index, a length or a factor
        // also compare how a fraction is turned into a count. Numeric elements lie in the engine's
        // memory blocks, unlike the texts, which have slots.
        engine.blocks().pokeDouble(elementAddress(T, 1), 2.75);
        // Clears what a failed run left. interpretedAndDecoded() later tells from this field
        // whether statement 201 was reached, so an old error would make it pick the wrong outcome.
        engine.ScriptError = 0;
    }
    // The texts of m$ and then of g$, in the slots that follow s$ and u$.
    base::Text& element(int k) { return engine.StringSlots[U + 1 + k]; }
    static constexpr int X = 1, R = 2, S = 3, U = 4, M = 5, G = 6, T = 7;
    // Bounds are inclusive from 0: m$[3] has the 4 elements 0 to 3, and g$[1, 2] has 2 rows of 3,
    // which makes 6. With u$ in slot 4, element(0) is slot 5 and element(9), the last of g$, is
    // slot 14.
    static constexpr int ElementCount = 4 + 6;
};
// Short names for building the cases outside the machine. T is left out because T(...) already
// builds a text literal here, so the numeric array is written TextMachine::T.
constexpr int X = TextMachine::X, R = TextMachine::R, S = TextMachine::S, U = TextMachine::U, M = TextMachine::M, G = TextMachine::G;

// An element of m$ or g$ as a text operand or target.
Code mElement(const Code& index) { return ElemExpr({ Elem(M, { index }) }); }
// The indices are pieces of code and not numbers, so a literal, a local, a sum or an element of
// another array can stand in either place.
Code gElement(const Code& row, const Code& column) { return ElemExpr({ Elem(G, { row, column }) }); }

// Everything a text assignment may leave: the texts, the numbers, the error,
// the program counter and the operand registers a later statement reads.
struct Outcome {
    // The fields are filled by position in observe(), so their order here and there must stay the
    // same. Several neighbours have types that convert into each other, and a swap of r and x, for
    // example, would still compile.
    std::string s, u, local;
    std::vector<std::string> elements;
    // These numbers are compared as doubles, so a NaN in one of them would make two otherwise
    // equal outcomes differ.
    double r, x;
    double local2;
    std::int16_t error;
    Address programCounter;
    // Held as the bits of the double, so that two equal NaNs compare equal and 0 and -0 count as
    // different.
    std::uint64_t accumulator;
    std::string textAccumulator;
    std::int32_t kind;
    // Addresses from two machines can be compared because both declare the same variables in the
    // same order and install the same program.
    Address operandAddress, storeTarget;
    std::int32_t slot;
    std::int16_t alias;
    std::int16_t fixArgs;
    std::int32_t assignmentActive;
    Address arrayAddress;

    // Compares every field, so a decoded statement has to match the interpreter in its leftover
    // registers as well as in its result.
    bool operator==(const Outcome&) const = default;
};

// Statement 201 notes what the statement before it left.
struct ObservedMachine : TextMachine {
    // The registered function holds a pointer to this machine, so a machine must stay where it was
    // constructed; the tests keep each one as a local variable.
    ObservedMachine()
    {
        engine.registerStatement(201, [this](Engine& e) {
            // The letter is consumed before the note is taken, in the interpreted and the decoded
            // machine alike, so the program counters noted stand at the same point of statement
            // 201.
            e.ReadOptionLetter();
            seen = observe();
        });
    }
    // Reads the state without changing it, so it can be called from inside a statement or after a
    // run that ended early.
    Outcome observe()
    {
        const Engine& e = engine;
        std::vector<std::string> elements;
        // Takes the four texts of m$ first and then the six of g$, row by row as far as the slots
        // run, so a store into the wrong element shows up even when the intended target looks
        // right.
        for (int k = 0; k < ElementCount; ++k)
            elements.push_back(element(k).bytes());
        return { text(S).bytes(), text(U).bytes(), textLocal().bytes(), elements, number(R), number(X), local(10, 2), e.ScriptError, e.ProgramCounter,
            std::bit_cast<std::uint64_t>(e.NumAccumulator), e.StrAccumulator, e.OperandKind, e.OperandAddr,
            e.StoreTargetAddr, e.StrSlotIndex, e.StrVarAlias, e.FixArgsFlag, e.AssignmentActive, e.ExprArrayAddr };
    }
    // Holds the note of the last run that reached statement 201. A run that fails earlier leaves
    // the old note in place, so ScriptError has to be looked at before this is used.
    Outcome seen {};
};

// What the statement leaves when interpreted (by the interpreter alone) and decoded
// (the run after the first on a machine of its own).
std::pair<Outcome, Outcome> interpretedAndDecoded(const Code& statement, void (*change)(TextMachine&) = nullptr)
{
    // The observing statement follows in the same program because registers have to be noted
    // before the run ends and while a next statement could still read them.
    const Code program = statement + Statement(201, 'A', Code {});
    ObservedMachine interpreted;
    interpreted.install({ { 10, program } });
    // Set before the first run, so that this machine supplies the expected outcome without a
    // decoded copy taking part.
    interpreted.interpretOnly();
    interpreted.reset();
    // Applied after reset(), which would otherwise overwrite a changed number such as x = 4.
    if (change)
        change(interpreted);
    interpreted.run();
    // An error ends the run at the failing statement and 201 is not reached. The state is then
    // read from the machine directly; otherwise the note taken inside the run is the one to use.
    const Outcome expected = interpreted.engine.ScriptError ? interpreted.observe() : interpreted.seen;

    ObservedMachine cached;
    cached.install({ { 10, program } });
    // Two unchanged runs bring the decoded copy into being. A statement that fails by itself fails
    // in these runs too, and reset() clears its error before the next.
    for (int run = 0; run < 2; ++run) {
        cached.reset();
        cached.run();
    }
    // Without this check a statement that was not decoded would be interpreted on both machines,
    // and the comparison would pass without testing anything.
    EXPECT_TRUE(cached.decoded());
    cached.reset();
    // The change comes only now, when the copy already exists. A variable's kind, an array's bound
    // or the text limit is therefore different from what it was at decoding, and the decoded run
    // has to give the interpreter's answer for the new state.
    if (change)
        change(cached);
    cached.run();
    // The same choice as for the interpreted machine. After a failure, seen would still hold the
    // note of a warm-up run and could hide a difference.
    const Outcome got = cached.engine.ScriptError ? cached.observe() : cached.seen;
    return { expected, got };
}

// Used by the failure messages of these tests. x, fixArgs and assignmentActive take part in the
// comparison but are not printed.
std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    out << "m$, g$=";
    for (const std::string& element : o.elements)
        out << "\"" << element << "\" ";
    // The accumulator's bits are turned back into a double here so that the message shows a
    // readable number.
    return out << "s$=\"" << o.s << "\" u$=\"" << o.u << "\" V2$=\"" << o.local << "\" r=" << o.r << " L2=" << o.local2
               << " error=" << o.error << " pc=" << o.programCounter << " kind=" << o.kind << " slot=" << o.slot
               << " address=" << o.operandAddress << " store=" << o.storeTarget << " alias=" << o.alias
               << " accumulator=" << std::bit_cast<double>(o.accumulator) << " \"" << o.textAccumulator << "\" array=" << o.arrayAddress;
}

TEST(DecodedTextAssignment, LeavesWhatTheInterpreterLeaves)
{
    // Each case must succeed in the interpreter; statements that fail belong to
    // OddOperandsGiveTheInterpretersErrors. The values come from reset(): in "pieces at sums", x -
    // 1 is 1 and L3 * 2 is 6. "The most pieces" has eight pieces and the case after it nine, one
    // on each side of the limit their names speak of. Where a case needs another starting text, an
    // assignment placed in front of the tested one sets it, since reset() runs before the whole
    // program.
    const std::vector<std::pair<const char*, Code>> cases {
        { "a copy of a variable", TextAssign(V(S), 'X', V(U)) },
        { "a copy of itself", TextAssign(V(S), 'X', V(S)) },
        { "pieces of every kind", TextAssign(V(S), 'X', T("ab") + V(U) + LT(2) + T("")) },
        { "joined to the target", TextAssign(V(S), 'J', V(S) + T("!")) },
        { "joined to a piece and the target", TextAssign(V(S), 'J', T("!") + V(S) + LT(2)) },
        { "pieces of the target", TextAssign(V(S), 'I', V(S) + N(1) + N(3) + V(S) + N(2) + N(20)) },
        { "a lower case of a text local", TextAssign(LT(2), 'N', Code {}) },
        { "compared with itself", TextAssign(V(S), 'C', N(0) + V(S) + V(R)) },
        { "cut to a literal length", TextAssign(V(S), 'F', N(0) + N(3)) },
        { "cut from the right by a variable", TextAssign(V(S), 'F', N(1) + V(X)) },
        { "cut by a local", TextAssign(V(S), 'F', N(0) + L(3)) },
        { "found into a variable", TextAssign(V(S), 'R', N(0) + T("cd") + N(4) + V(R)) },
        { "found from a variable, caseless, into a local", TextAssign(V(S), 'R', N(1) + V(U) + V(X) + L(2)) },
        { "found in a text local", TextAssign(LT(2), 'R', N(0) + T("text") + N(1) + V(R)) },
        { "not found", TextAssign(V(S), 'R', N(0) + T("zz") + N(1) + V(R)) },
        { "a length", TextAssign(V(S), 'L', V(R)) },
        { "a comparison", TextAssign(V(U), 'C', N(1) + T("cd") + V(R)) },
        { "a search backwards", TextAssign(V(S), 'D', N(0) + T("c") + N(10) + V(R)) },
        { "a replacement", TextAssign(V(S), 'H', T("cd") + V(U)) },
        { "pieces", TextAssign(V(S), 'I', T("xyz") + N(2) + N(1) + V(U) + N(1) + N(5)) },
        { "a text local target", TextAssign(LT(2), 'X', V(S) + T("+")) },
        { "an upper case", TextAssign(V(S), 'M', Code {}) },
        { "a number text", TextAssign(V(S), 'T', V(X)) },
        { "an operand after the plain ones", TextAssign(V(S), 'F', N(0) + Expr({ V(X), Add, N(1) })) },
        { "a copy of an element", TextAssign(V(S), 'X', mElement(V(X))) },
        { "an element copied into the next", TextAssign(mElement(Code { V(X), Add, N(1) }), 'X', mElement(V(X))) },
        { "an element copied into itself", TextAssign(mElement(N(1)), 'X', mElement(N(1))) },
        { "the length of an element into a local", TextAssign(mElement(L(3)), 'L', L(2)) },
        { "an upper case of an element of two indices", TextAssign(gElement(N(1), Code { V(X), Sub, N(0.5) }), 'M', Code {}) },
        { "an element joined to itself", TextAssign(mElement(N(1)), 'J', T("!") + mElement(N(1)) + V(U)) },
        { "pieces of elements", TextAssign(mElement(N(3)), 'I', mElement(N(0)) + N(2) + N(3) + gElement(N(0), N(2)) + V(X) + N(1)) },
        { "elements among other pieces", TextAssign(V(S), 'X', T("a") + mElement(N(0)) + V(U) + gElement(L(2), N(1))) },
        { "an element of an index read from an element", TextAssign(V(S), 'X', mElement(Elem(TextMachine::T, { N(1) }))) },
        { "an element found in an element", TextAssign(mElement(N(2)), 'R', N(1) + mElement(N(0)) + N(1) + V(R)) },
        { "a character of a sum", TextAssign(V(S), 'P', Expr({ V(X), Add, N(97) })) },
        { "pieces at sums", TextAssign(V(S), 'I', V(U) + Expr({ V(X), Sub, N(1) }) + Expr({ L(3), Mul, N(2) })) },
        { "cut by a numeric element", TextAssign(V(S), 'F', N(0) + ElemExpr({ Elem(TextMachine::T, { N(1) }) })) },
        { "cut by a negated numeric element", TextAssign(V(S), 'F', N(1) + ElemExpr({ Minus(), Elem(TextMachine::T, { N(1) }), Mul, N(-1) })) },
        { "cut by a comparison", TextAssign(V(S), 'F', N(0) + Expr({ V(X), Gt, N(1) })) },
        { "a search from a sum of literals", TextAssign(mElement(N(0)), 'R', N(0) + T("m") + Expr({ N(1), Add, N(2) }) + L(2)) },
        { "emptied", TextAssign(V(S), 'X', T("")) },
        { "a copy of a literal", TextAssign(V(U), 'X', T("é !")) },
        { "a copy of a text local", TextAssign(V(S), 'X', LT(2)) },
        { "a text local copied into itself", TextAssign(LT(2), 'X', LT(2)) },
        { "a literal into a text local", TextAssign(LT(2), 'X', T("ici")) },
        { "pieces ending with a text local, into a text local", TextAssign(LT(2), 'X', LT(2) + T("-") + LT(2)) },
        { "pieces of variables only", TextAssign(V(U), 'X', V(S) + V(U) + V(S)) },
        { "the most pieces", TextAssign(V(S), 'X', T("1") + V(U) + T("2") + LT(2) + T("3") + V(S) + T("4") + V(U)) },
        { "more pieces than are decoded", TextAssign(V(S), 'X', T("1") + V(U) + T("2") + LT(2) + T("3") + V(S) + T("4") + V(U) + T("5")) },
        { "a piece at locals", TextAssign(V(S), 'I', V(U) + L(2) + L(3)) },
        { "pieces past the end, of no count, of nothing", TextAssign(V(S), 'I', T("xyz") + N(3) + N(0) + V(U) + N(7) + N(1)) },
        { "pieces of an empty literal and of a text local", TextAssign(V(S), 'I', T("") + N(1) + N(1) + LT(2) + N(2) + N(3)) },
        { "pieces of a text local from variables", TextAssign(V(U), 'I', LT(2) + N(2) + L(3) + V(S) + V(X) + N(-4)) },
        { "pieces into a text local", TextAssign(LT(2), 'I', V(S) + N(8) + N(99)) },
        { "a piece of a text local into itself", TextAssign(LT(2), 'I', LT(2) + L(3) + V(X)) },
        { "pieces of the target at a local count", TextAssign(V(U), 'I', V(U) + N(1) + L(3) + V(U) + N(2) + N(1)) },
        { "joined pieces of every kind", TextAssign(V(U), 'J', LT(2) + T("é !") + V(S)) },
        { "a text local joined to itself", TextAssign(LT(2), 'J', LT(2) + T("+") + LT(2)) },
        { "an empty literal joined", TextAssign(V(S), 'J', T("")) },
        { "compared caseless with a text local, into a local", TextAssign(V(U), 'C', N(1) + LT(2) + L(2)) },
        { "compared caseless, letters of other cases", TextAssign(V(S), 'X', T("\xC9t\xE9")) + TextAssign(V(S), 'C', L(3) + T("\xE9T\xC9") + V(R)) },
        { "compared with its case kept", TextAssign(V(S), 'C', N(0) + T("ABCDEF abcdef") + V(R)) },
        { "a text local compared at a caseless count past one", TextAssign(LT(2), 'C', V(X) + T("LOCAL TEXT") + V(R)) },
        { "an element compared with an element, caseless, into a local", TextAssign(mElement(N(1)), 'C', N(1) + gElement(L(2), N(1)) + L(2)) },
        { "a variable compared with an element at a local index", TextAssign(V(S), 'C', N(0) + mElement(L(3)) + V(R)) },
        { "a code of an element of two indices", TextAssign(gElement(N(0), V(X)), 'O', N(2) + V(R)) },
        { "the length of an element at an element index", TextAssign(mElement(Elem(TextMachine::T, { N(1) })), 'L', V(R)) },
        { "an element joined after a literal", TextAssign(LT(2), 'J', T("<") + mElement(V(X)) + T(">")) },
        { "pieces of an element at variable bounds", TextAssign(V(S), 'I', gElement(N(1), N(2)) + V(X) + L(3)) },
        { "an element copied into a text local", TextAssign(LT(2), 'X', mElement(Code { V(X), Sub, N(2) })) },
        { "a code into a local", TextAssign(V(S), 'O', N(1) + L(2)) },
        { "a code of two into a variable", TextAssign(V(S), 'O', N(2) + V(R)) },
        { "a code of a local count", TextAssign(V(U), 'O', L(3) + V(R)) },
        { "a code of a count from a variable", TextAssign(LT(2), 'O', V(X) + L(2)) },
        { "a code of a count past four", TextAssign(V(S), 'O', N(9) + V(R)) },
        { "a code of a count below one", TextAssign(V(S), 'O', N(-2) + L(2)) },
        { "a code of four signed", TextAssign(V(S), 'X', T("\xE9")) + TextAssign(V(S), 'O', N(4) + V(R)) },
        { "a code of an empty text", TextAssign(V(S), 'X', T("")) + TextAssign(V(S), 'O', N(4) + V(R)) },
        { "the length of a text local into a local", TextAssign(LT(2), 'L', L(2)) },
        { "the length of an emptied text", TextAssign(V(U), 'X', T("")) + TextAssign(V(U), 'L', V(R)) },
        { "copies between numeric assignments",
            NumAssign(V(R), { V(X), Add, N(1) }) + TextAssign(V(S), 'X', V(U) + T("+")) + TextAssign(LT(2), 'X', V(S))
                + NumAssign(L(2), { V(R), Mul, N(2) }) + TextAssign(V(U), 'X', LT(2) + LT(2)) },
    };
    for (const auto& [name, statement] : cases) {
        const auto [expected, got] = interpretedAndDecoded(statement);
        // Two runs that fail in the same way would compare equal, so this makes sure the case
        // really carried out its assignment.
        EXPECT_EQ(expected.error, 0) << name;
        EXPECT_EQ(got, expected) << name << "\n  decoded:     " << got << "\n  interpreted: " << expected;
    }
}

// The interpreter reads a numeric local where a text is read as the text its
// accumulator holds from the reads before it.
TEST(DecodedTextAssignment, ANumericLocalReadAsAPieceReadsWhatTheReadsBeforeLeft)
{
    // Both letters take a list of text pieces, and L2 and L3 stand after a literal and after a
    // variable, so each numeric local follows a different kind of read.
    for (const char letter : { 'X', 'J' }) {
        const Code program = TextAssign(V(S), letter, T("a") + L(2) + V(U) + L(3)) + Statement(201, 'A', Code {});
        ObservedMachine interpreted;
        interpreted.install({ { 10, program } });
        interpreted.interpretOnly();
        interpreted.reset();
        interpreted.run();
        ObservedMachine m;
        m.install({ { 10, program } });
        // reset() does not touch the text accumulator, so a later run may begin with a text left
        // by the one before, while the interpreted machine runs once from new. The last of the
        // three runs must still give the same outcome.
        for (int run = 0; run < 3; ++run) {
            m.reset();
            m.run();
        }
        EXPECT_EQ(m.seen, interpreted.seen) << letter << "\n  run:         " << m.seen << "\n  interpreted: " << interpreted.seen;
    }
}

// The measure is whatever the interpreter does, its error number and the registers and texts it
// leaves, including a target partly changed before the failure. No case states its error, so a
// change to the interpreter's rules moves the expectation with it.
TEST(DecodedTextAssignment, OddOperandsGiveTheInterpretersErrors)
{
    struct Case {
        const char* name;
        Code statement;
        // Null when the statement is odd by itself. It is a plain function pointer, so the lambdas
        // below cannot capture anything and reach the machine through their parameter.
        void (*change)(TextMachine&);
    };
    // The text limits are chosen against s$ of 13 characters, u$ of 2 and the literals. With a
    // limit of 20, s$ + s$ makes 26 and fails; joining "ab" to s$ gives 15 and fits, and the s$
    // after it makes 28 and fails. With a limit of 14, "ab" + s$ is already 15. A new case needs
    // its limit worked out in the same way if it is to fail at the intended piece.
    const Case cases[] = {
        { "a target turned into a number", TextAssign(V(S), 'X', T("a")),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(S) + variable::KindOffset, variable::KindNumber); } },
        { "a number operand turned into a text", TextAssign(V(S), 'F', N(0) + V(X)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::KindOffset, variable::KindText); } },
        { "a text operand turned into a number", TextAssign(V(S), 'X', V(U)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(U) + variable::KindOffset, variable::KindNumber); } },
        { "a store into a text", TextAssign(V(S), 'L', V(U)), nullptr },
        { "a store into a literal", TextAssign(V(S), 'L', N(3)), nullptr },
        { "a store into an unassigned variable", TextAssign(V(S), 'L', V(R)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(R) + variable::SlotOffset, operand::Absent); } },
        { "a text where a number is read", TextAssign(V(S), 'F', N(0) + T("3")), nullptr },
        { "a number where a text is read", TextAssign(V(S), 'R', N(0) + N(1) + N(1) + V(R)), nullptr },
        { "a result past the text limit", TextAssign(V(S), 'X', V(S) + V(S)), [](TextMachine& m) { m.engine.TextLimit = 20; } },
        { "a piece past the text limit after one that fits", TextAssign(V(S), 'J', T("ab") + V(S)),
            [](TextMachine& m) { m.engine.TextLimit = 20; } },
        { "an operand missing", TextAssign(V(S), 'R', N(0) + T("a")), nullptr },
        { "a comparison stored into a text", TextAssign(V(S), 'C', N(0) + V(S) + V(U)), nullptr },
        { "compared with a variable turned into a number", TextAssign(V(S), 'C', N(0) + V(U) + V(R)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(U) + variable::KindOffset, variable::KindNumber); } },
        { "an element joined past its bound after a piece that fits", TextAssign(V(S), 'J', T("a") + mElement(V(X))),
            [](TextMachine& m) { m.setNumber(X, 4); } },
        { "pieces of an element past its bound", TextAssign(V(S), 'I', T("ab") + N(1) + N(1) + mElement(V(X)) + N(1) + N(1)),
            [](TextMachine& m) { m.setNumber(X, 7); } },
        { "compared with an element of an array turned into a number", TextAssign(V(S), 'C', N(0) + mElement(N(1)) + V(R)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(M) + variable::KindOffset, variable::KindNumber); } },
        { "a code of a target element past its bound", TextAssign(mElement(V(X)), 'O', N(1) + V(R)), [](TextMachine& m) { m.setNumber(X, 5); } },
        { "a code stored into a text", TextAssign(V(S), 'O', N(1) + V(U)), nullptr },
        { "a code of a count read from a text", TextAssign(V(S), 'O', V(U) + V(R)), nullptr },
        { "a code of a count from an unassigned variable", TextAssign(V(S), 'O', V(X) + V(R)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::SlotOffset, operand::Absent); } },
        { "a code of a target turned into a number", TextAssign(V(S), 'O', N(1) + V(R)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(S) + variable::KindOffset, variable::KindNumber); } },
        { "a length stored into a text local", TextAssign(V(S), 'L', LT(2)), nullptr },
        { "a joined piece past the text limit", TextAssign(V(U), 'J', T("ab") + V(S) + T("c")), [](TextMachine& m) { m.engine.TextLimit = 10; } },
        { "a piece past the text limit", TextAssign(V(U), 'I', T("ab") + N(1) + N(2) + V(S) + N(1) + N(20)),
            [](TextMachine& m) { m.engine.TextLimit = 10; } },
        { "a piece at a number turned into a text", TextAssign(V(S), 'I', V(U) + V(X) + N(1)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::KindOffset, variable::KindText); } },
        { "a second piece of a variable turned into a number", TextAssign(V(S), 'I', T("ab") + N(1) + N(2) + V(U) + N(1) + N(1)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(U) + variable::KindOffset, variable::KindNumber); } },
        { "a joined variable turned into a number", TextAssign(V(S), 'J', T("ab") + V(U)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(U) + variable::KindOffset, variable::KindNumber); } },
        { "a piece of a count from an unassigned variable", TextAssign(V(S), 'I', V(U) + N(1) + V(X)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::SlotOffset, operand::Absent); } },
        { "a copy past the text limit", TextAssign(V(U), 'X', V(S)), [](TextMachine& m) { m.engine.TextLimit = 5; } },
        { "a literal past the text limit", TextAssign(LT(2), 'X', T("abcdef")), [](TextMachine& m) { m.engine.TextLimit = 5; } },
        { "copied pieces past the text limit", TextAssign(V(U), 'X', T("ab") + V(S) + T("c")), [](TextMachine& m) { m.engine.TextLimit = 14; } },
        { "a number where a piece is read", TextAssign(V(S), 'X', V(U) + V(X)), nullptr },
        { "a piece whose slot lies outside the variables'", TextAssign(V(S), 'X', T("a") + V(U)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(U) + variable::SlotOffset, 0); } },
        { "a text local target turned into a number", TextAssign(V(S), 'X', T("a")) + TextAssign(LT(2), 'X', V(S)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(S) + variable::KindOffset, variable::KindNumber); } },
        { "a copy after a numeric assignment into a text", NumAssign(V(R), { N(1) }) + TextAssign(V(S), 'X', V(U)),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(R) + variable::KindOffset, variable::KindText); } },
        { "an element past its bound", TextAssign(V(S), 'X', mElement(V(X))), [](TextMachine& m) { m.setNumber(X, 4); } },
        { "an element below 0", TextAssign(V(S), 'X', mElement(V(X))), [](TextMachine& m) { m.setNumber(X, -1); } },
        { "an element of a NaN index", TextAssign(V(S), 'X', mElement(Code { N(0), Div, N(0) })), nullptr },
        { "an element of an infinite index", TextAssign(V(S), 'X', mElement(V(X))),
            [](TextMachine& m) { m.setNumber(X, std::numeric_limits<double>::infinity()); } },
        { "a target element past its bound", TextAssign(mElement(V(X)), 'X', T("a")), [](TextMachine& m) { m.setNumber(X, 3.5e9); } },
        { "a target element of a NaN index", TextAssign(gElement(N(0), Code { V(X), Mul, N(std::numeric_limits<double>::quiet_NaN()) }), 'M', Code {}), nullptr },
        { "an element of an array turned into a number", TextAssign(V(S), 'X', mElement(N(1))),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(M) + variable::KindOffset, variable::KindNumber); } },
        { "an element of an array given other dimensions", TextAssign(V(S), 'X', mElement(N(1))),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(M) + variable::ValueOffset, 2); } },
        { "an element of an array whose unused bound is negative", TextAssign(mElement(N(1)), 'X', T("a")),
            [](TextMachine& m) { m.engine.blocks().pokeInt16(variableRecordAddr(M) + variable::ValueOffset + 6, -1); } },
        { "an element past the text slots", TextAssign(V(S), 'X', mElement(N(3))),
            [](TextMachine& m) { m.engine.blocks().pokeInt16(variableRecordAddr(M) + variable::ValueOffset + 2, string_slots::Count - 2); } },
        { "a numeric element past its bound", TextAssign(V(S), 'F', N(0) + ElemExpr({ Elem(TextMachine::T, { V(X) }) })),
            [](TextMachine& m) { m.setNumber(X, 9); } },
        { "a text element where a number is read", TextAssign(V(S), 'F', N(0) + mElement(N(1))), nullptr },
        { "a sum where a text is read", TextAssign(V(S), 'X', Expr({ V(X), Add, N(1) })), nullptr },
        { "an element whose array was made numeric", TextAssign(mElement(N(1)), 'X', T("a")),
            [](TextMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(M) + variable::SlotOffset, 0); } },
    };
    // Every case gets two new machines, so a record or limit altered by one case cannot reach the
    // next.
    for (const auto& c : cases) {
        const auto [expected, got] = interpretedAndDecoded(c.statement, c.change);
        EXPECT_EQ(got, expected) << c.name << "\n  decoded:     " << got << "\n  interpreted: " << expected;
    }
}

// Statement 202 reads a text operand, as statements outside assignments do,
// and notes what the read left.
struct TextOperandMachine : ObservedMachine {
    // Statement 201 is already registered by the base class; this adds 202 beside it, and the same
    // rule about not moving the machine applies.
    TextOperandMachine()
    {
        engine.registerStatement(202, [this](Engine& e) {
            e.ReadOptionLetter();
            e.EvalOperand(3);
            // Noted inside the statement, directly after the read, so that nothing the engine does
            // between statements can alter the registers first.
            reads.push_back(observe());
        });
    }
    // One entry for each time statement 202 ran to its end, in the order of the runs.
    std::vector<Outcome> reads;
};

TEST(DecodedTextAssignment, ElementOperandsOfStatementsLeaveWhatTheInterpreterLeaves)
{
    // With the values of reset() these are m$[2], m$[3], m$[1] and g$[1, 0], and last an element
    // of m$ whose index is the 2.75 of t[1].
    const std::vector<std::pair<const char*, Code>> cases {
        { "an element of a variable index", mElement(V(X)) },
        { "an element of a local index", mElement(L(3)) },
        { "an element of a sum", mElement(Code { V(X), Sub, N(1) }) },
        { "an element of two indices", gElement(N(1), L(2)) },
        { "an element of an index read from an element", mElement(Elem(TextMachine::T, { N(1) })) },
    };
    for (const auto& [name, operand] : cases) {
        TextOperandMachine interpreter;
        interpreter.install({ { 10, Statement(202, 'A', operand) } });
        interpreter.interpretOnly();
        interpreter.reset();
        interpreter.run();
        TextOperandMachine m;
        m.install({ { 10, Statement(202, 'A', operand) } });
        // The operand is decoded under its own address and not under that of its statement. FF and
        // the opcode take a byte each, the length two and the letter one, so the operand begins 5
        // bytes in.
        const Address first = m.statements() + 5; // past FF, opcode, length and letter
        m.reset();
        m.run();
        // A single run is enough for an operand, whereas the assignments above are given two runs
        // before the check.
        EXPECT_TRUE(m.engine.decodedCode().isDecoded(first)) << name;
        // Stops the test here if the statement did not run exactly once, since the comparison
        // below reads the first entry.
        ASSERT_EQ(m.reads.size(), 1u) << name;
        ASSERT_EQ(interpreter.reads.size(), 1u) << name;
        EXPECT_EQ(m.reads[0], interpreter.reads[0]) << name << "\n  decoded:     " << m.reads[0] << "\n  interpreted: " << interpreter.reads[0];
    }
}

// Stands in for a window by keeping control properties in a map, so a test can play the user's
// typing and look at what the script displayed.
class FakeWindow : public ScriptWindow {
public:
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) override
    {
        // A property nobody has set yields no value, which is different from an empty text.
        const auto it = values.find({ std::string(array), element, std::string(property) });
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) override
    {
        // Creates the entry or replaces the one there, and reports success in either case.
        values[{ std::string(array), element, std::string(property) }] = std::string(text);
        return true;
    }
    void showMessagePanel(std::string_view) override { }
    // The key is the control array's name, the element's number and the property's name. It is
    // public so that the test can write and read entries directly.
    std::map<std::tuple<std::string, int, std::string>, std::string> values;
};

// A bound variable's text lives in its control, so a decoded statement has to read and write there
// on every run and leave the variable's slot alone.
TEST(DecodedTextAssignment, BoundTextsGoThroughTheirControls)
{
    TextMachine m;
    FakeWindow window;
    // The engine gets only the address, so the window has to live through all the runs below.
    m.engine.RunWindow = &window;
    // s$ shows a label's caption; u$ a text box's text.
    m.engine.StrVarBindings[S] = { 4, 2 };
    // The first number selects the control array with its property and the second the element: {
    // 3, 1 } is found under TextBox, 1, Text and { 4, 2 } under Label, 2, Caption.
    m.engine.StrVarBindings[U] = { 3, 1 };
    m.engine.BindingsOn = 1;
    // For "one" the caption becomes "one!", the search for "one" from position 1 gives r = 1, the
    // join makes "one!one" and the last statement "ONE!ONE". Each statement needs the caption
    // written by the one before it.
    m.install({ { 10, TextAssign(V(S), 'X', V(U) + T("!")) + TextAssign(V(S), 'R', N(0) + V(U) + N(1) + V(R))
                          + TextAssign(V(S), 'J', V(U)) + TextAssign(V(S), 'M', Code {}) } });
    // The typed text changes between runs of the same program, so a copy that kept the first text
    // it read would show the wrong caption from the second run on.
    for (const char* typed : { "one", "two", "three" }) {
        m.reset();
        window.values[{ "TextBox", 1, "Text" }] = typed;
        m.run();
        ASSERT_EQ(m.engine.ScriptError, 0) << typed;
        EXPECT_EQ((window.values[{ "Label", 2, "Caption" }]), base::upperCase(std::string(typed) + "!" + typed)) << typed;
        // reset() set r to 0, so the 1 must come from this run's search.
        EXPECT_EQ(m.number(R), 1) << typed;
        EXPECT_EQ(m.text(S).bytes(), "abcdef abcdef") << typed << ": the slot of a bound variable keeps its text";
    }
    // Checked after the loop, to show that the last captions came from a program that had been
    // decoded.
    EXPECT_TRUE(m.decoded());
}

TEST(DecodedTextAssignment, WritingItsBytesDropsTheDecodedCopy)
{
    // F3 len(2) FC F0 03 F2 'X' F6 'a' 'b' 'c' 00, then F6 'd' 00.
    constexpr int LiteralOffset = 9;
    TextMachine m;
    // Two literals side by side, so that overwriting the end byte of the first can later run them
    // together.
    m.install({ { 10, TextAssign(V(S), 'X', T("abc") + T("d")) } });
    m.reset();
    m.run();
    m.run();
    // The checks that the copy is gone would prove nothing if there had been none to drop.
    ASSERT_TRUE(m.decoded());
    EXPECT_EQ(m.text(S).bytes(), "abcd");
    // F3, the two length bytes, FC, F0, 03, F2 and 'X' take offsets 0 to 7 and F6 is at 8, so
    // LiteralOffset, 9, is the 'a' and this writes over the 'b' at 10.
    m.engine.blocks().pokeByte(m.statements() + LiteralOffset + 1, 'Z');
    // The copy goes at the write itself, before any further run, so no run can start from the old
    // bytes.
    EXPECT_FALSE(m.decoded());
    // The first run after the write must already give the new text, read from the changed bytes.
    m.run();
    EXPECT_EQ(m.text(S).bytes(), "aZcd");
    m.run();
    EXPECT_TRUE(m.decoded()) << "decoded again from the new bytes";
    EXPECT_EQ(m.text(S).bytes(), "aZcd");
    // The end of the first literal written: the two make one.
    m.engine.blocks().pokeByte(m.statements() + LiteralOffset + 3, 'Y');
    // Offset 12 held the 00 that ended the first literal. With 'Y' there, the literal runs on over
    // F6 and 'd' to the next 00, and the statement has one piece where it had two.
    EXPECT_FALSE(m.decoded());
    m.run();
    EXPECT_EQ(m.engine.ScriptError, 0);
    // The string is split because 'd' is a hexadecimal digit: written together, the escape would
    // take it in as part of the number.
    const std::string joined = "aZcY\xF6" "d";
    EXPECT_EQ(m.text(S).bytes(), joined);
    // Runs the changed statement once more, so that a copy made anew from the joined literal would
    // have to give the same text as the first reading.
    m.run();
    EXPECT_EQ(m.text(S).bytes(), joined);
}

} // namespace
