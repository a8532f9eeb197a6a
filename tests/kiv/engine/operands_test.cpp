/*
 * Decodes operands the way a statement does and checks what they leave in the engine's registers.
 * The tests register a handler under Probe, assemble a procedure holding that statement and run
 * it; the handler skips the option letter and then calls EvalOperand, EvalNumArgs or one of the
 * Store functions. Operands are consumed in order through ProgramCounter, so the calls in a
 * handler must match the sequence assembled after the letter. The later tests follow results back
 * into variables, locals, array elements and bound window controls.
 */
#include "assembler.h"

#include "kiv/engine/script_window.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace kiv;
using namespace kiv::test;

namespace {

constexpr int Probe = 201;

// Declares x (1, a number), s$ (2, a text) and t (3, a numeric array); runs
// one statement that decodes the operands with the requests given.
struct OperandMachine : Machine {
    OperandMachine()
    {
        // The order of these declarations fixes the numbers that the cases below write out as
        // V(1), V(2) and V(3).
        x = numberVariable("x");
        s = textVariable("s$");
        t = numericArray("t", { 2 });
    }
    void decode(const Code& operands, std::vector<int> requests)
    {
        // The requests are captured by value because the engine keeps the handler after decode has
        // returned.
        engine.registerStatement(Probe, [this, requests](Engine& e) {
            // The letter 'A' stands before the operands; until it is read, ProgramCounter is not
            // yet at the first of them.
            e.ReadOptionLetter();
            for (int request : requests) {
                e.EvalOperand(request);
                // Stops at the first error, so that a later operand cannot change the registers
                // being checked.
                if (e.ScriptError != 0)
                    return;
            }
        });
        install({ { 20, Statement(Probe, 'A', operands) } });
        setLocal(20, 4, 2.5);
        setNumber(x, 7);
        text(s) = base::Text("texte");
        run(20);
    }
    int x, s, t;
};

TEST(Operands, EachKindDecodes)
{
    struct Case {
        const char* name;
        Code operand;
        int request;
        int kind;
        double number;
        const char* text; // expected StrAccumulator, nullptr: left as it was
        int slot;
        int error = 0;
    };
    // Request 2 asks for a number and 3 for a text, but no error does not mean that the kind asked
    // for was found. A text variable asked as a number still decodes as text with kind 255, and a
    // numeric local asked as text gives its number with kind 175, while a literal or a numeric
    // variable of the wrong kind is an error. Callers have to look at OperandKind.
    const Case cases[] = {
        { "numeric local", L(4), 2, 175, 2.5, nullptr, 0 },
        { "numeric local asked as text", L(4), 3, 175, 2.5, nullptr, 0 },
        { "number literal", N(-3.25), 2, 241, -3.25, nullptr, 0 },
        { "literal text", T("abc"), 3, 254, 0, "abc", 0 },
        { "numeric variable", V(1), 2, 241, 7, nullptr, 0 },
        { "text variable", V(2), 3, 255, 0, "texte", 1 },
        { "text variable asked as number", V(2), 2, 255, 0, "texte", 1 },
        { "text local of procedure 20", LT(0), 3, 255, 0, "", 265 },
        { "array without index", V(3), 2, 240, 0, nullptr, 0 },
        { "negated variable", Minus() + V(1), 2, 241, -7, nullptr, 0 },
        { "negated local", Minus() + L(4), 2, 175, -2.5, nullptr, 0 },
        { "minus before a text is ignored", Minus() + V(2), 3, 255, 0, "texte", 1 },
        { "expression", Expr({ N(1), Add, N(2) }), 2, 240, 3, nullptr, 0 },
        { "absent operand", Code::of({ 0 }), 2, 0, 0, nullptr, 0 },
        { "number where text is asked", N(1), 3, 0, 0, nullptr, 0, error::WrongKind },
        { "text where a number is asked", T("a"), 2, 0, 0, nullptr, 0, error::WrongKind },
        { "numeric variable asked as text", V(1), 3, 0, 0, nullptr, 0, error::WrongKind },
        { "second bank", Code::of({ 0xF5, 1 }), 2, 0, 0, nullptr, 0, error::WrongKind },
        { "minus before a literal", Minus() + N(1), 2, 0, 0, nullptr, 0, error::Syntax },
        { "variable 0", V(0), 2, 0, 0, nullptr, 0, error::WrongKind },
        { "local 20", L(20), 2, 0, 0, nullptr, 0, error::WrongKind },
        { "no operand byte", Code::of({ 0x42 }), 2, 0, 0, nullptr, 0, error::WrongKind },
    };
    for (const auto& c : cases) {
        // A new machine for each case keeps registers, and an error above all, from carrying over.
        OperandMachine m;
        // A marker: where a case expects no text, finding it again shows that the decoding left
        // StrAccumulator alone.
        m.engine.StrAccumulator = "before";
        m.decode(c.operand, { c.request });
        auto& e = m.engine;
        EXPECT_EQ(e.ScriptError, c.error) << c.name;
        // After an error only the code is compared; the registers are not part of what is promised
        // here.
        if (c.error != 0)
            continue;
        EXPECT_EQ(e.OperandKind, c.kind) << c.name;
        EXPECT_EQ(e.NumAccumulator, c.number) << c.name;
        EXPECT_EQ(e.StrAccumulator, c.text ? c.text : "before") << c.name;
        EXPECT_EQ(e.StrSlotIndex, c.slot) << c.name;
    }
}

TEST(Operands, ArrayWithoutIndexPointsAtItsDescriptor)
{
    OperandMachine m;
    m.decode(V(3), { 2 });
    // An array named without an index yields an address inside its variable record, not that of an
    // element.
    EXPECT_EQ(m.engine.OperandAddr, variableRecordAddr(3) + 12);
}

TEST(Operands, TextLocalSlotsFollowTheProcedureKey)
{
    EXPECT_EQ(string_slots::textLocal(20, 0), 265);
    // Each procedure has ten slots, counted from 265 for key 20. Key 640 comes 62 procedures
    // later: 265 + 620 + 9 = 894.
    EXPECT_EQ(string_slots::textLocal(640, 9), 894);
}

TEST(Operands, ProgramCounterStandsAfterEachOperand)
{
    OperandMachine m;
    std::vector<Address> after;
    m.engine.registerStatement(Probe, [&](Engine& e) {
        e.ReadOptionLetter();
        const Address start = e.ProgramCounter;
        for (int request : { 2, 3, 2 }) {
            e.EvalOperand(request);
            after.push_back(e.ProgramCounter - start);
        }
    });
    const std::string literal(254, 'a');
    m.install({ { 10, Statement(Probe, 'A', V(1) + T(literal) + N(1)) } });
    m.run();
    EXPECT_EQ(m.engine.ScriptError, 0);
    // The offsets add up. A variable takes 2 bytes; a text takes its mark, its characters and an
    // end byte, here 1 + 254 + 1 = 256; a number takes its mark and 8 bytes. That gives 2, 258 and
    // 267.
    EXPECT_EQ(after, (std::vector<Address> { 2, 2 + 256, 2 + 256 + 9 }));
    // The number read last has not disturbed the text.
    EXPECT_EQ(m.engine.StrAccumulator, literal);
}

TEST(Operands, ALiteralTextLeavesNoRegisterOfTheReadBefore)
{
    // The starting values differ from the expected ones, so the test also fails if the handler
    // never runs.
    struct Registers {
        int error = -1, kind = 0, slot = -1, alias = -1;
        double number = -1;
        std::string text;
        Address storeTarget = -1, saved = -1, operand = 0, counter = 0, start = 0;
    } seen;
    OperandMachine m;
    m.engine.registerStatement(Probe, [&](Engine& e) {
        e.ReadOptionLetter();
        seen.start = e.ProgramCounter;
        // A numeric variable read first sets the store target, the operand address and the number.
        e.EvalOperand(2);
        // Planted so that the 0 found afterwards proves that reading the literal clears SavedAddr.
        e.SavedAddr = 99;
        e.EvalOperand(3);
        // The assignment replaces the whole structure, so start has to be passed through or it
        // would be lost.
        seen = { e.ScriptError, e.OperandKind, e.StrSlotIndex, e.StrVarAlias, e.NumAccumulator, e.StrAccumulator,
            e.StoreTargetAddr, e.SavedAddr, e.OperandAddr, e.ProgramCounter, seen.start };
    });
    m.install({ { 10, Statement(Probe, 'A', V(1) + T("abc")) } });
    m.setNumber(m.x, 7);
    m.run();
    EXPECT_EQ(seen.error, 0);
    EXPECT_EQ(seen.kind, 254);
    EXPECT_EQ(seen.text, "abc");
    EXPECT_EQ(seen.number, 0);
    EXPECT_EQ(seen.slot, 0);
    EXPECT_EQ(seen.alias, 0);
    EXPECT_EQ(seen.storeTarget, 0);
    EXPECT_EQ(seen.saved, 0);
    // The literal's first character, past the variable's two bytes and the text mark; then past its end.
    EXPECT_EQ(seen.operand, seen.start + 3);
    EXPECT_EQ(seen.counter, seen.start + 2 + 5);
}

TEST(Operands, LiteralsLongerThan255CharactersDecodeWhole)
{
    OperandMachine m;
    const std::string literal(600, 'z');
    m.decode(T(literal), { 3 });
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.engine.StrAccumulator, literal);
}

TEST(Operands, ALiteralRunningOffTheCodeAreaIsMalformed)
{
    Machine m;
    m.engine.registerStatement(Probe, [](Engine& e) {
        e.ReadOptionLetter();
        e.EvalOperand(3);
    });
    auto& mem = m.engine.blocks();
    const Address end = CodeAreaBase + layoutOf(Block::CodeArea).size;
    // A statement placed at the very end of the code area, its text never ended.
    m.install({ { 10, Code {} } });
    const Code bytes = Statement(Probe, 'A', Code::of({ operand::Text, 'a' }));
    // Aligned to the end of the block: the 'a' is its last byte, and the search for the end of the
    // text has nowhere left to go.
    const Address at = end - static_cast<Address>(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        mem.pokeByte(at + static_cast<Address>(i), bytes.bytes[i]);
    // The entry holds the address of the header, not of the first statement, so the header must
    // start header::Size bytes before the statement and carry both marks.
    mem.pokeInt32(procedureEntryAddr(0) + 2, at - header::Size);
    mem.pokeByte(at - header::Size, header::Mark1);
    mem.pokeByte(at - header::Size + 1, header::Mark2);
    m.run();
    EXPECT_EQ(m.engine.ScriptError, error::WrongKind);
}

TEST(Operands, EvalNumArgsTruncates)
{
    OperandMachine m;
    m.engine.registerStatement(Probe, [](Engine& e) {
        e.ReadOptionLetter();
        e.EvalNumArgs(3, 1);
    });
    m.install({ { 10, Statement(Probe, 'A', N(2.7) + N(-2.7) + N(5)) } });
    m.run();
    // Cut towards zero, not rounded: 2.7 gives 2 where rounding would give 3, and -2.7 gives -2
    // where rounding down would give -3.
    EXPECT_EQ(m.engine.ArgValues[0], 2);
    EXPECT_EQ(m.engine.ArgValues[1], -2);
    EXPECT_EQ(m.engine.ArgValues[2], 5);
}

TEST(Operands, StoreNumResultTargets)
{
    struct Case {
        const char* name;
        Code target;
        int error;
    };
    const Case cases[] = {
        { "numeric variable", V(1), 0 },
        { "numeric local", L(2), 0 },
        { "array element", ElemExpr({ Elem(3, { N(1) }) }), 0 },
        { "whole array", V(3), error::WrongKind },
        { "literal", N(4), error::WrongKind },
        { "text variable", V(2), error::WrongKind },
    };
    for (const auto& c : cases) {
        OperandMachine m;
        // Kept to show that no store, and above all the refused one into the whole array,
        // overwrites the array's descriptor.
        const Address descriptorBefore = m.engine.blocks().peekInt32(variableRecordAddr(3) + 12);
        m.engine.registerStatement(Probe, [](Engine& e) {
            e.ReadOptionLetter();
            e.StoreNumResult(42);
        });
        m.install({ { 10, Statement(Probe, 'A', c.target) } });
        m.run();
        EXPECT_EQ(m.engine.ScriptError, c.error) << c.name;
        EXPECT_EQ(m.engine.blocks().peekInt32(variableRecordAddr(3) + 12), descriptorBefore) << c.name;
        if (c.error == 0) {
            // The place to read back is chosen by the case's name, and any other name means the
            // array element; a renamed or added case must be matched here.
            const double stored = std::string(c.name) == "numeric variable" ? m.number(1)
                : std::string(c.name) == "numeric local"                  ? m.local(10, 2)
                                                                          : m.engine.blocks().peekDouble(m.elementAddress(3, 1));
            EXPECT_EQ(stored, 42) << c.name;
        }
    }
}

TEST(Operands, AStoredVariableReadsBackAndIsMarked)
{
    Machine m;
    const int x = m.numberVariable("x");
    std::vector<std::pair<int, double>> seen;
    m.engine.registerStatement(Probe, [&](Engine& e) {
        e.ReadOptionLetter();
        e.EvalOperand(2);
        seen.emplace_back(e.OperandKind, e.NumAccumulator);
        e.StoreNumResult(12.5);
        e.EvalOperand(2);
        seen.emplace_back(e.OperandKind, e.NumAccumulator);
    });
    // One operand for each call: the first read, the target that StoreNumResult reads for itself,
    // and the second read.
    m.install({ { 10, Statement(Probe, 'A', V(x) + V(x) + V(x)) } });
    m.run();
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, double>> { { 241, 0 }, { 241, 12.5 } }));
    // Storing a number also marks the variable's slot byte as numeric.
    EXPECT_EQ(m.engine.blocks().peekByte(variableRecordAddr(x) + variable::SlotOffset), operand::Number);
}

// Stands in for the script's window with a map keyed by control array, element and property.
// Reading an unknown key gives no value; writing creates the key and always succeeds.
class FakeWindow : public ScriptWindow {
public:
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) override
    {
        const auto it = values.find({ std::string(array), element, std::string(property) });
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
    bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) override
    {
        values[{ std::string(array), element, std::string(property) }] = std::string(text);
        return true;
    }
    void showMessagePanel(std::string_view) override { }
    std::map<std::tuple<std::string, int, std::string>, std::string> values;
};

TEST(Operands, BoundTextVariablesUseTheirControl)
{
    OperandMachine m;
    FakeWindow window;
    window.values[{ "Label", 2, "Caption" }] = "étiquette";
    m.engine.RunWindow = &window;
    // The binding leads to the caption of Label number 2: the second figure is the element, and
    // the first selects the control array and property.
    m.engine.StrVarBindings[m.s] = { 4, 2 };
    m.engine.BindingsOn = 1;

    std::string read;
    m.engine.registerStatement(Probe, [&](Engine& e) {
        e.ReadOptionLetter();
        e.EvalOperand(3);
        read = e.StrAccumulator;
        // The statement has a single operand, so the result goes to the variable EvalOperand has
        // just read, unlike StoreNumResult, which reads its own target.
        e.StoreStrResult("nouveau");
    });
    m.install({ { 10, Statement(Probe, 'A', V(m.s)) } });
    m.text(m.s) = base::Text("own");
    m.run();
    EXPECT_EQ(read, "étiquette");
    EXPECT_EQ((window.values[{ "Label", 2, "Caption" }]), "nouveau");
    // While bound, the variable's own text is neither read nor changed.
    EXPECT_EQ(m.text(m.s).bytes(), "own");

    // The binding stays in place; the switch alone decides whether the control or the variable's
    // own text is used.
    m.engine.BindingsOn = 0;
    m.run();
    EXPECT_EQ(read, "own");
    EXPECT_EQ(m.text(m.s).bytes(), "nouveau");

    // Without a window a bound variable reads empty and takes nothing.
    m.engine.BindingsOn = 1;
    m.engine.RunWindow = nullptr;
    m.run();
    // No falling back: the variable's own text is "nouveau" at this point, yet the read gives an
    // empty text.
    EXPECT_EQ(read, "");
    EXPECT_EQ(m.text(m.s).bytes(), "nouveau");
}

} // namespace
