/*
 * Checks number and text assignments: each test builds statements with the assembler helpers, runs
 * them as procedure 10 and reads the outcome back from the engine's memory blocks and string
 * slots. The tables of text cases go through runTextCases, which gives every case a machine of its
 * own. The tests of text tables, the cipher and the text limit run several times on one machine,
 * because there a later run builds on an earlier one.
 */
#include "base/text.h"
#include "assembler.h"

#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <optional>

using namespace kiv;
using namespace kiv::test;

namespace {

// Variables: x (1) a number, t (2) a numeric array [3], s$ (3) a text.
struct AssignMachine : Machine {
    AssignMachine()
    {
        // The order matters: X, Tarr and S below are the numbers these declarations receive,
        // counted from 1.
        numberVariable("x");
        numericArray("t", { 3 });
        textVariable("s$");
    }
};
constexpr int X = 1, Tarr = 2, S = 3;

TEST(Assignment, NumericTargets)
{
    AssignMachine m;
    // Operators apply from left to right without precedence, so 2 + 3 * 4 gives 20 and not 14.
    // Each statement uses the one before: local 5 becomes 20 / 4 = 5, then t[2] becomes 4.
    m.runStatements(NumAssign(V(X), { N(2), Add, N(3), Mul, N(4) }) + NumAssign(L(5), { V(X), Div, N(4) })
        + NumAssign(Elem(Tarr, { N(2) }), { L(5), Sub, N(1) }));
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.number(X), 20);
    EXPECT_EQ(m.local(10, 5), 5);
    EXPECT_EQ(m.engine.blocks().peekDouble(m.elementAddress(Tarr, 2)), 4);
    EXPECT_EQ(m.engine.blocks().peekByte(variableRecordAddr(X) + variable::SlotOffset), operand::Number);
    EXPECT_EQ(m.engine.blocks().peekByte(variableRecordAddr(Tarr) + variable::SlotOffset), 0)
        << "an element store marks no record";
}

TEST(Assignment, AnUnassignedVariableIsMarkedWhenStored)
{
    AssignMachine m;
    // Marker 0 makes x unassigned whatever its declaration wrote, so the check after the run
    // passes only if the store sets the marker.
    m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::SlotOffset, 0);
    m.runStatements(NumAssign(V(X), { N(7) }));
    EXPECT_EQ(m.engine.blocks().peekByte(variableRecordAddr(X) + variable::SlotOffset), operand::Number);
    EXPECT_EQ(m.number(X), 7);
}

TEST(Assignment, EqualsComparesOnTheRightHandSide)
{
    AssignMachine m;
    m.runStatements(NumAssign(V(X), { N(3), Eq, N(3) }));
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.number(X), 1);
    EXPECT_EQ(m.engine.AssignmentActive, 0);
}

TEST(Assignment, FormulaControlClampsAndTruncates)
{
    struct Case {
        std::int16_t mode;
        std::int16_t fix;
        double value;
        double stored;
    };
    // Mode 1 limits the value to 0..10. Mode 2 stores 1 below that range, 2 inside it with both
    // bounds included, and 3 above. The fix flag truncates toward zero: -2.7 gives -2, or 0 when
    // mode 1 acts too.
    const Case cases[] = {
        { 1, 0, 12, 10 }, { 1, 0, -3, 0 }, { 1, 0, 10, 10 },
        { 2, 0, -1, 1 }, { 2, 0, 0, 2 }, { 2, 0, 10, 2 }, { 2, 0, 11, 3 },
        { 0, 1, -2.7, -2 }, { 1, 1, -2.7, 0 }, { 1, 1, 7.9, 7 },
    };
    for (const auto& c : cases) {
        AssignMachine m;
        auto& control = m.engine.FormulaControl;
        control = { c.mode, c.fix, 0, 10, 1, 2, 3, 0 };
        m.runStatements(NumAssign(V(X), { N(c.value) }));
        EXPECT_EQ(m.number(X), c.stored) << c.mode << " " << c.value;
        EXPECT_EQ(control.LastRawResult, c.value);
    }
}

TEST(Assignment, MalformedAssignments)
{
    struct Case {
        const char* name;
        Code statement;
    };
    Code badKind = Code::of({ statement::Assignment, 2, 0, 0x42, 0x00 });
    // The length is right, 2 bytes for the variable, 9 for the number and 1 for the end byte, so
    // only the missing equals sign is at fault.
    Code noEquals = Code::of({ statement::Assignment, 12, 0 }) + V(X) + N(1) + Code::of({ 0xF4 });
    Code wrongLength = NumAssign(V(X), { N(1) });
    // Raises the low byte of the length from 13 to 16, past the end byte; the rest stays well
    // formed.
    wrongLength.bytes[1] += 3;
    const Case cases[] = {
        { "unknown kind byte", badKind },
        { "no equals sign", noEquals },
        { "text variable target", NumAssign(V(S), { N(1) }) },
        { "whole array target", NumAssign(V(Tarr), { N(1) }) },
        { "length does not match", wrongLength },
    };
    for (const auto& c : cases) {
        AssignMachine m;
        const Address descriptor = m.engine.blocks().peekInt32(variableRecordAddr(Tarr) + 12);
        m.runStatements(c.statement);
        EXPECT_EQ(m.engine.ScriptError, error::WrongKind) << c.name;
        EXPECT_EQ(m.engine.blocks().peekInt32(variableRecordAddr(Tarr) + 12), descriptor) << c.name;
        // Cleared on the error path too, so a refused assignment does not leave the engine inside
        // one.
        EXPECT_EQ(m.engine.AssignmentActive, 0) << c.name;
    }
}

TEST(Assignment, TextAssignmentWithoutALetterChangesNothing)
{
    AssignMachine m;
    m.text(S) = base::Text("abc");
    m.runStatements(TextAssign(V(S), '1', N(3)));
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.text(S).bytes(), "abc");
}

// --- the 26 text operations -------------------------------------------------

struct TextCase {
    const char* name;
    char letter;
    std::string before;
    Code operands;
    std::optional<std::string> after; // nothing: the target is unchanged
    std::optional<double> stored = std::nullopt;
};

// Runs each case as one text assignment to s$ on a new machine. No case may raise a script error,
// not even one whose operation finds nothing to do.
void runTextCases(const std::vector<TextCase>& cases, const std::function<void(AssignMachine&)>& prepare = {})
{
    for (const auto& c : cases) {
        AssignMachine m;
        if (prepare)
            prepare(m);
        m.text(S) = base::Text(c.before);
        // No case expects -99, so an expected 0 proves that the operation stored it and did not
        // just leave x alone.
        m.setNumber(X, -99);
        m.runStatements(TextAssign(V(S), c.letter, c.operands));
        EXPECT_EQ(m.engine.ScriptError, 0) << c.name;
        EXPECT_EQ(m.text(S).bytes(), c.after.value_or(c.before)) << c.name;
        if (c.stored) {
            EXPECT_EQ(m.number(X), *c.stored) << c.name;
        }
    }
}

const std::string CRLF = "\r\n";

// Uses the same key as FakeHost's default, so the result is what the engine should produce for
// this text.
std::string enciphered(const std::string& text)
{
    base::TextCipher cipher;
    cipher.setKey("BRODIK");
    return cipher.encrypt(text);
}

TEST(TextOperations, BuildingTexts)
{
    runTextCases({
        { "J appends", 'J', "ab", T("c") + T("") + T("d"), "abcd" },
        { "X joins", 'X', "ab", T("c") + T("") + T("d"), "cd" },
        { "J reads the target as it was", 'J', "ab", V(S) + V(S), "ababab" },
        { "X copies the target", 'X', "ab", V(S) + T("c"), "abc" },
        { "J reads the target as it was after a piece", 'J', "ab", T("c") + V(S), "abcab" },
        { "I reads the target as it was", 'I', "ab", V(S) + N(1) + N(9) + V(S) + N(2) + N(9), "ababb" },
        { "I middle", 'I', "", T("abcdef") + N(3) + N(2), "cd" },
        { "I runs out", 'I', "", T("abcdef") + N(5) + N(9), "ef" },
        { "I whole", 'I', "", T("abcdef") + N(1) + N(6), "abcdef" },
        { "I past the end", 'I', "x", T("abc") + N(4) + N(1), "x" },
        { "I count 0 takes one", 'I', "", T("abc") + N(2) + N(0), "b" },
        { "I two groups", 'I', "", T("abc") + N(1) + N(1) + T("xyz") + N(3) + N(1), "az" },
        { "B line breaks", 'B', "x", N(0) + N(2), "x" + CRLF + CRLF },
        { "B tabs around", 'B', "x", N(3) + N(2), "\t\tx\t\t" },
        { "B blank in front", 'B', "x", N(4) + N(1), " x" },
        { "B large count", 'B', "", N(5) + N(40000), std::string(40000, ' ') },
    });
}

// E drops the outer blanks and raises the first letter. K empties with 0 and trims both ends with
// 1, the left with 2, the right with 3; only blanks count, so a leading tab survives. M and N also
// pair byte E9 with C9.
TEST(TextOperations, CaseAndBlanks)
{
    runTextCases({
        { "E capitalises", 'E', "  hello world ", {}, "Hello world" },
        { "E on blanks writes nothing", 'E', "   ", {}, std::nullopt },
        { "K empties", 'K', " a ", N(0), "" },
        { "K trims", 'K', " a ", N(1), "a" },
        { "K left", 'K', " a ", N(2), "a " },
        { "K right", 'K', " a ", N(3), " a" },
        { "K keeps tabs", 'K', "\ta ", N(1), "\ta" },
        { "M", 'M', "abc\xe9", {}, "ABC\xc9" },
        { "N", 'N', "ABC\xc9", {}, "abc\xe9" },
    });
}

// For S, modes 0 and 2 turn the given text into tabs or line breaks, and 1 and 3 turn them back.
// Blanks around that text are dropped, so " ; " finds ";" and blanks alone change nothing. Q modes
// 10 and 11 undo each other, with a two-byte line break becoming one mark.
TEST(TextOperations, Replacements)
{
    runTextCases({
        { "H", 'H', "a-b-c", T("-") + T("+="), "a+=b+=c" },
        { "H empty find", 'H', "abc", T("") + T("x"), "abc" },
        { "S to tabs", 'S', "a;b", N(0) + T(" ; "), "a\tb" },
        { "S from tabs", 'S', "a\tb", N(1) + T(";"), "a;b" },
        { "S to line breaks", 'S', "a;b", N(2) + T(";"), "a" + CRLF + "b" },
        { "S from line breaks", 'S', "a" + CRLF + "b", N(3) + T(";"), "a;b" },
        { "S empty text ends", 'S', "a b", N(0) + T("  "), std::nullopt },
        { "Q blanks to underscores", 'Q', "a b", N(2), "a_b" },
        { "Q quotes", 'Q', "\"a\"", N(6), "'a'" },
        { "Q brackets", 'Q', "(a)", N(12), "{a}" },
        { "Q line breaks", 'Q', "a" + CRLF + "b\tc", N(10), "a%#1b%#2c" },
        { "Q back", 'Q', "a%#1b%#2c", N(11), "a" + CRLF + "b\tc" },
    });
}

// F keeps characters from the front (0) or the back (1); asking for all leaves the target, asking
// for none empties it. A with 0 keeps the folder without its final separator. A with 3 trims
// before it enciphers, so a text of blanks stays untouched.
TEST(TextOperations, Cutting)
{
    runTextCases({
        { "F last", 'F', "abcdef", N(1) + N(3), "def" },
        { "F first", 'F', "abcdef", N(0) + N(2), "ab" },
        { "F all", 'F', "abcdef", N(1) + N(6), std::nullopt },
        { "F none", 'F', "abcdef", N(1) + N(0), "" },
        { "A folder", 'A', "C:\\dir\\file.txt", N(0), "C:\\dir" },
        { "A drive", 'A', "C:\\file", N(0), "C:" },
        { "A drive only", 'A', "C:file", N(0), "C:" },
        { "A plain name", 'A', "file.txt", N(0), std::nullopt },
        { "A slash path", 'A', "/home/user/file.txt", N(0), "/home/user" },
        { "A cipher", 'A', " abc ", N(3), enciphered("abc") },
        { "A cipher of blanks", 'A', "   ", N(3), std::nullopt },
    });
}

// V skips blanks even between digits and stops at what does not fit: " 1 2.5e1x" reads as 12.5e1 =
// 125. &HFFFF is taken as a signed 16-bit number, -1. P writes a number's bytes highest first
// without leading zero bytes: 16706 = 65 * 256 + 66 gives "AB". O reads them back and repeats the
// last byte of a short text, so "AB" as four bytes is 0x41424242 = 1094861378.
TEST(TextOperations, NumbersAndTexts)
{
    runTextCases({
        { "T third", 'T', "", N(1.0 / 3), "0.333333333" },
        { "T half", 'T', "", N(2.5), "2.5" },
        { "T negative", 'T', "", N(-0.25), "-0.25" },
        { "V", 'V', " 1 2.5e1x", V(X), std::nullopt, 125 },
        { "V hexadecimal", 'V', "&HFFFF", V(X), std::nullopt, -1 },
        { "V five hex digits", 'V', "&H10000", V(X), std::nullopt, 65536 },
        { "V no number", 'V', "abc", V(X), std::nullopt, 0 },
        { "W", 'W', " 255", {}, "FF" },
        { "W negative", 'W', "-1", {}, "FFFFFFFF" },
        { "W no number", 'W', "abc", {}, "0" },
        { "W ten", 'W', "10", {}, "A" },
        { "W too large", 'W', "5000000000", {}, std::nullopt },
        { "P one byte", 'P', "", N(65), "A" },
        { "P two bytes", 'P', "", N(16706), "AB" },
        { "P ten", 'P', "", N(10), "\n" },
        { "P zero", 'P', "", N(0), std::string(1, '\0') },
        { "P a low byte 0", 'P', "", N(256), std::string("\x01\0", 2) },
        { "P three bytes", 'P', "", N(0x10203), "\x01\x02\x03" },
        { "P the largest", 'P', "", N(2147483647), "\x7f\xff\xff\xff" },
        { "P a fraction toward zero", 'P', "", N(-2.5), "\xff\xff\xff\xfe" },
        { "P minus one", 'P', "", N(-1), std::string(4, '\xff') },
        { "P out of range", 'P', "", N(1e12), std::string(1, '\0') },
        { "O one", 'O', "A", N(1) + V(X), std::nullopt, 65 },
        { "O two", 'O', "AB", N(2) + V(X), std::nullopt, 16706 },
        { "O four repeats the last", 'O', "AB", N(4) + V(X), std::nullopt, 1094861378 },
        { "O empty", 'O', "", N(2) + V(X), std::nullopt, 0 },
        { "L", 'L', "abcd", V(X), std::nullopt, 4 },
    });
}

// 0.125 and 0.375 are exact in binary and lie halfway between two results, so they show ties going
// to the even digit. With 0 decimals the value is truncated: -2.7 gives -2, not -3.
TEST(TextOperations, NumberTextDecimals)
{
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    for (const auto& c : { Case { 2, 0.125, "0.12" }, Case { 2, 0.375, "0.38" }, Case { 9, 0.5, "0.5" },
             Case { 0, -2.7, "-2" }, Case { 9, 1e20, "1E+20" }, Case { 9, 123456, "123456" } }) {
        AssignMachine m;
        m.engine.NumberTextDecimals = static_cast<std::int16_t>(c.decimals);
        m.runStatements(TextAssign(V(S), 'T', N(c.value)));
        EXPECT_EQ(m.text(S).bytes(), c.text) << c.value;
    }
}

// Positions count from 1, and 0 means not found. R searches forward from its start, D backward: in
// "a.b.c" D finds the point at 4 from 5 and the one at 2 from 3. R finds an empty text at the
// start itself, D does not find it at all.
TEST(TextOperations, TestsAndSearches)
{
    runTextCases({
        { "U empty", 'U', "", V(X), std::nullopt, 0 },
        { "U blank", 'U', " ", V(X), std::nullopt, 1 },
        { "C caseless", 'C', "Abc", N(1) + T("aBC") + V(X), std::nullopt, 1 },
        { "C exact", 'C', "Abc", N(0) + T("aBC") + V(X), std::nullopt, 0 },
        { "R from 4", 'R', "abcabc", N(0) + T("c") + N(4) + V(X), std::nullopt, 6 },
        { "R from 0", 'R', "abcabc", N(0) + T("c") + N(0) + V(X), std::nullopt, 0 },
        { "R caseless", 'R', "abCabc", N(1) + T("c") + N(1) + V(X), std::nullopt, 3 },
        { "R empty text", 'R', "abc", N(0) + T("") + N(2) + V(X), std::nullopt, 2 },
        { "R large start", 'R', "abc", N(0) + T("a") + N(40000) + V(X), std::nullopt, 0 },
        { "D from 5", 'D', "a.b.c", N(0) + T(".") + N(5) + V(X), std::nullopt, 4 },
        { "D from 3", 'D', "a.b.c", N(0) + T(".") + N(3) + V(X), std::nullopt, 2 },
        { "D caseless", 'D', "aXbx", N(1) + T(" x") + N(9) + V(X), std::nullopt, 4 },
        { "D empty text", 'D', "aDb", N(0) + T("  ") + N(3) + V(X), std::nullopt, 0 },
        { "D empty target", 'D', "", N(0) + T(".") + N(3) + V(X), std::nullopt, 0 },
    });
}

TEST(TextOperations, Formulas)
{
    runTextCases({
        { "G", 'G', "(3+4)/2", V(X), std::nullopt, 3.5 },
        { "G unpaired", 'G', "(3+4/2", V(X), std::nullopt, 0 },
        { "G empty", 'G', "  ", V(X), std::nullopt, 0 },
    });
    // Targets other than a global text variable: a text local and a literal.
    AssignMachine m;
    // Key 10 is the procedure that runStatements runs, so LT(2) in the statement reads this slot.
    m.engine.StringSlots[string_slots::textLocal(10, 2)] = base::Text("2*8");
    m.runStatements(TextAssign(LT(2), 'G', V(X)));
    EXPECT_EQ(m.number(X), 16);
    AssignMachine literal;
    literal.runStatements(TextAssign(T("3*4"), 'G', V(X)));
    EXPECT_EQ(literal.engine.ScriptError, 0);
    EXPECT_EQ(literal.number(X), 12);
}

TEST(TextOperations, TextTables)
{
    AssignMachine m;
    m.text(S) = base::Text("a|b|c");
    // Y with 1 splits the target at its bars into table 4 and stores the number of pieces. Z with
    // 0 then reads index 1, which is "b" because indices start at 0.
    m.runStatements(TextAssign(V(S), 'Y', N(4) + N(1) + V(X)) + TextAssign(V(S), 'Z', N(4) + N(1) + N(0)));
    EXPECT_EQ(m.number(X), 3);
    EXPECT_EQ(m.text(S).bytes(), "b");
    EXPECT_EQ(m.engine.VarTables[4], (std::vector<std::string> { "a", "b", "c", "" }));

    struct Step {
        const char* name;
        const char* before; // nullptr: the target as the step before left it
        Code statement;
        std::string text;
        double number;
    };
    AssignMachine t;
    // The steps must stay in this order, since tables, s$ and x carry over from one to the next. A
    // final bar does not raise the count: "a||b|" gives 3. A stored piece comes back trimmed, a
    // write at index 7 is ignored without an error, and table number 10 with operation 0 empties
    // table 1 too.
    const Step steps[] = {
        { "split with a final bar", "a||b|", TextAssign(V(S), 'Y', N(1) + N(1) + V(X)), "a||b|", 3 },
        { "size", nullptr, TextAssign(V(S), 'Y', N(1) + N(2) + V(X)), "a||b|", 3 },
        { "read index 2", nullptr, TextAssign(V(S), 'Z', N(1) + N(2) + N(0)), "b", 3 },
        { "read the last piece", nullptr, TextAssign(V(S), 'Z', N(1) + N(3) + N(0)), "", 3 },
        { "write index 0", " new ", TextAssign(V(S), 'Z', N(1) + N(0) + N(1)), " new ", 3 },
        { "read it back", nullptr, TextAssign(V(S), 'Z', N(1) + N(0) + N(0)), "new", 3 },
        { "write out of range", "zzz", TextAssign(V(S), 'Z', N(1) + N(7) + N(1)), "zzz", 3 },
        { "never filled", nullptr, TextAssign(V(S), 'Y', N(2) + N(2) + V(X)), "zzz", 0 },
        { "empty all", nullptr, TextAssign(V(S), 'Y', N(10) + N(0) + V(X)), "zzz", 0 },
        { "size after emptying", nullptr, TextAssign(V(S), 'Y', N(1) + N(2) + V(X)), "zzz", 0 },
    };
    for (const auto& step : steps) {
        if (step.before)
            t.text(S) = base::Text(step.before);
        t.runStatements(step.statement);
        EXPECT_EQ(t.engine.ScriptError, 0) << step.name;
        EXPECT_EQ(t.text(S).bytes(), step.text) << step.name;
        EXPECT_EQ(t.number(X), step.number) << step.name;
    }
}

TEST(TextOperations, ListsStopAtTheNextStatement)
{
    AssignMachine m;
    m.text(S) = base::Text("");
    // The list of pieces for J carries no count; it has to end where the next statement begins,
    // and that statement must still run whole.
    m.runStatements(TextAssign(V(S), 'J', T("a") + T("b")) + NumAssign(V(X), { N(5) }));
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.text(S).bytes(), "ab");
    EXPECT_EQ(m.number(X), 5);
}

// A piece past the longest text refuses the whole statement, interpreted or
// decoded: the target keeps the text it had, not the pieces before.
TEST(TextOperations, APieceThatDoesNotFitLeavesTheTarget)
{
    // In both, "ab" and "cd" make 4 characters, within the limit of 5; the second piece would make
    // 8 and fails.
    const std::pair<const char*, Code> statements[] = {
        { "J", TextAssign(V(S), 'J', T("cd") + T("efgh")) },
        { "I", TextAssign(V(S), 'I', T("cd") + N(1) + N(2) + T("efgh") + N(1) + N(4)) },
    };
    for (const auto& [name, statement] : statements) {
        AssignMachine m;
        m.engine.TextLimit = 5;
        m.install({ { 10, statement } });
        for (int run = 0; run < 3; ++run) {
            m.text(S) = base::Text("ab");
            m.engine.ScriptError = 0;
            m.run();
            EXPECT_EQ(m.engine.ScriptError, error::Capacity) << name << " run " << run;
            EXPECT_EQ(m.text(S).bytes(), "ab") << name << " run " << run;
        }
        EXPECT_TRUE(m.engine.decodedCode().isDecoded(m.engine.procedureAddress(10) + header::Size)) << name;
    }
}

TEST(TextOperations, TargetsOfEveryKind)
{
    Machine m;
    const int arr = m.textArray("a$", { 2 });
    m.runStatements(TextAssign(LT(3), 'X', T("local")) + TextAssign(ElemExpr({ Elem(arr, { N(1) }) }), 'X', T("element")));
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.engine.StringSlots[string_slots::textLocal(10, 3)], "local");
    // The array's record holds its first string slot at offset 14 and the elements follow in
    // order, so a$[1] is one slot further.
    EXPECT_EQ(m.engine.StringSlots[m.engine.blocks().peekInt16(variableRecordAddr(arr) + 14) + 1], "element");
}

} // namespace

namespace {

TEST(TextOperations, TheCipherUndoesItself)
{
    AssignMachine m;
    m.text(S) = base::Text("  Message secret  ");
    m.runStatements(TextAssign(V(S), 'A', N(3)));
    const base::Text once = m.text(S);
    // Compared with the trimmed text, because the first run drops the outer blanks and a mere trim
    // must not pass for the cipher.
    EXPECT_NE(once, "Message secret");
    m.runStatements(TextAssign(V(S), 'A', N(3)));
    EXPECT_EQ(m.text(S).bytes(), "Message secret");
}

} // namespace

namespace {

TEST(TextOperations, PathForms)
{
    const auto root = std::filesystem::temp_directory_path() / ("kiv-paths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Dossier Long");
    std::ofstream(root / "Dossier Long" / "Fichier.TXT") << "x";
    // The whole path is lowered, so the lookup has to ignore case and return the spelling found on
    // disk.
    const std::string lower = base::lowerCase((root / "dossier long" / "fichier.txt").string());
    const std::string stored = (root / "Dossier Long" / "Fichier.TXT").string();
    // Mode 2 drops the quotes and gives the path as stored; a relative, missing or outside path
    // empties the target. Mode 1 differs on a relative path, which it leaves alone.
    runTextCases({
        { "long form", 'A', "\"" + lower + "\"", N(2), stored },
        { "missing middle folder", 'A', (root / "absent" / "fichier.txt").string(), N(2), "" },
        { "relative path", 'A', "dossier/fichier.txt", N(2), "" },
        { "short form of an existing path", 'A', stored, N(1), stored },
        { "short form of a missing path", 'A', lower + "x", N(1), "" },
        { "short form of a relative path", 'A', "Dossier Long/Fichier.TXT", N(1), "Dossier Long/Fichier.TXT" },
        { "long form outside the install folder", 'A', root.parent_path().string(), N(2), "" },
        { "short form outside the install folder", 'A', root.parent_path().string(), N(1), "" },
    }, [&](AssignMachine& m) { m.engine.InstallFolder = root; });
    std::filesystem::remove_all(root);
}

} // namespace
