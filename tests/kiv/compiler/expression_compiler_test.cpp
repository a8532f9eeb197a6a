/*
 * Pins down how operands become bytes, by placing them in statements such as FERME for numbers and
 * MESSAGE for texts and comparing the whole block. statementBytes() wraps the expected payload the
 * way the compiler does. Other tests look at the variable table instead: numbering, records,
 * arrays and its limit. Where several compiles share a fixture, the later ones rely on names or
 * arrays the earlier ones created.
 */
#include "compiler_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

// The bytes of a one-statement block: FF, opcode, length, payload, end byte.
Bytes statementBytes(int opcode, const Bytes& payload)
{
    // The length goes into one byte with a high byte of 0, so this helper only suits payloads of
    // up to 255 bytes.
    Bytes bytes = { 0xFF, static_cast<std::uint8_t>(opcode), static_cast<std::uint8_t>(payload.size()), 0 };
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    // A payload that ends in 0, such as one closed by a text, needs no further end byte.
    if (bytes.back() != 0)
        bytes.push_back(0);
    return bytes;
}

struct OperandCase {
    const char* operand;
    Bytes bytes; // after the option letter
};

// FERME(A,...) takes one numeric expression; variables are numbered in order of first use.
TEST(ExpressionCompiler, OperandsOfOneExpression)
{
    // A lone operand stands bare, even with a minus in front (AE F0 1), while operators, functions
    // or parentheses put the expression between F8 and F9. SIN(X)*2 becomes F8, D2 for the name
    // with its "(", F0 1, E2 for ")", E5 for "*", the number 2 and F9. A minus after an operator
    // folds into a number (-3) but stays a separate AE before a parenthesis or function. V1 to V9
    // style names give AF, yet V10 is an ordinary variable, as are 5E3 and 1A. In "MAX(1),5" the
    // comma stays inside the expression as EF.
    const OperandCase cases[] = {
        { "5", ByteList().number(5).bytes },
        { "X", { 0xF0, 1 } },
        { "V3", { 0xAF, 3 } },
        { "v9", { 0xAF, 9 } },
        { "V10", { 0xF0, 1 } },
        { "-X", { 0xAE, 0xF0, 1 } },
        { " -X", { 0xAE, 0xF0, 1 } },
        { "A+1", (ByteList() << 0xF8 << 0xF0 << 1 << 0xE3).number(1).bytes + Bytes({ 0xF9 }) },
        { "SIN(X)*2", (ByteList() << 0xF8 << 0xD2 << 0xF0 << 1 << 0xE2 << 0xE5).number(2).bytes + Bytes({ 0xF9 }) },
        { "MAX(A,B)", { 0xF8, 0xD6, 0xF0, 1, 0xEF, 0xF0, 2, 0xE2, 0xF9 } },
        { "(A)-3", (ByteList() << 0xF8 << 0xE1 << 0xF0 << 1 << 0xE2 << 0xE4).number(3).bytes + Bytes({ 0xF9 }) },
        { "(A)*-3", (ByteList() << 0xF8 << 0xE1 << 0xF0 << 1 << 0xE2 << 0xE5).number(-3).bytes + Bytes({ 0xF9 }) },
        { "A -1", (ByteList() << 0xF8 << 0xF0 << 1 << 0xE4).number(1).bytes + Bytes({ 0xF9 }) },
        { "A-1", (ByteList() << 0xF8 << 0xF0 << 1 << 0xE4).number(1).bytes + Bytes({ 0xF9 }) },
        { "A|B", { 0xF8, 0xF0, 1, 0xE8, 0xF0, 2, 0xF9 } },
        { "A<=B", { 0xF8, 0xF0, 1, 0xEB, 0xF0, 2, 0xF9 } },
        { "A<>B", { 0xF8, 0xF0, 1, 0xE0, 0xF0, 2, 0xF9 } },
        { "A>=B", { 0xF8, 0xF0, 1, 0xEC, 0xF0, 2, 0xF9 } },
        { "A>B", { 0xF8, 0xF0, 1, 0xEA, 0xF0, 2, 0xF9 } },
        { "2*-(A)", (ByteList() << 0xF8).number(2).bytes + Bytes({ 0xE5, 0xAE, 0xE1, 0xF0, 1, 0xE2, 0xF9 }) },
        { "5E3", { 0xF0, 1 } },
        { "1A", { 0xF0, 1 } },
        { "1.2.3", ByteList().number(1.2).bytes },
        { ".5", ByteList().number(0.5).bytes },
        { "5.50", ByteList().number(5.5).bytes },
        { "MAX(1),5", (ByteList() << 0xF8 << 0xD6).number(1).bytes + Bytes({ 0xE2, 0xEF }) + ByteList().number(5).bytes + Bytes({ 0xF9 }) },
        { "-SIN(A)", { 0xF8, 0xAE, 0xD2, 0xF0, 1, 0xE2, 0xF9 } },
        { "SIN(A)-COS(A)", { 0xF8, 0xD2, 0xF0, 1, 0xE2, 0xE4, 0xD1, 0xF0, 1, 0xE2, 0xF9 } },
        { "2*-COS(A)", (ByteList() << 0xF8).number(2).bytes + Bytes({ 0xE5, 0xAE, 0xD1, 0xF0, 1, 0xE2, 0xF9 }) },
    };
    for (const OperandCase& c : cases) {
        // Starting afresh makes the first variable of every case number 1.
        CompilerFixture f;
        Bytes payload = { 'A' };
        payload.insert(payload.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(f.body(std::string("FERME(A,") + c.operand + ")"), statementBytes(63, payload)) << c.operand;
    }
}

TEST(ExpressionCompiler, TwoArgumentFunctionsCountTheirCommas)
{
    CompilerFixture f;
    EXPECT_TRUE(f.compile("FERME(A,MAX(1,2)+MIN(3,4))").ok());
    // MAX takes exactly one comma, so a third argument is refused, and in an assignment a missing
    // one is refused too.
    EXPECT_EQ(f.compile("FERME(A,MAX(1,2,3))").error, 3);
    EXPECT_EQ(f.compile("x=MAX(1)").error, 3);
    // A closing ")" that ends a statement ends its expression unchecked.
    EXPECT_TRUE(f.compile("FERME(A,MAX(1))").ok());
}

TEST(ExpressionCompiler, TextArguments)
{
    // A final $ turns the whole argument into a variable, even with a space inside; without it the
    // characters are stored as they stand, outer spaces included. V2$ gives AF 12, that is 2 + 10,
    // whereas V3 without $ is plain text.
    const OperandCase cases[] = {
        { "Bonjour", ByteList().text("\xF6" "Bonjour").bytes + Bytes({ 0 }) },
        { " deux mots ", ByteList().text("\xF6 deux mots ").bytes + Bytes({ 0 }) },
        { "nom$", { 0xF0, 1 } },
        { "V2$", { 0xAF, 12 } },
        { "V3", ByteList().text("\xF6V3").bytes + Bytes({ 0 }) },
        { "Prix 5$", { 0xF0, 1 } },
    };
    for (const OperandCase& c : cases) {
        CompilerFixture f;
        Bytes payload = { 'A' };
        payload.insert(payload.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(f.body(std::string("MESSAGE(A,") + c.operand + ")"), statementBytes(41, payload)) << c.operand;
    }
    CompilerFixture f;
    ASSERT_TRUE(f.compile("MESSAGE(A,Prix 5$)").ok());
    // Names are stored in lower case and without spaces, so a lookup has to use that form.
    EXPECT_EQ(f.memory.VariableNames[1], "prix5$");
}

TEST(ExpressionCompiler, ArrayElements)
{
    CompilerFixture f;
    ASSERT_TRUE(f.compile("TABLE(A,t,10,10)\nTABLE(A,n$,5)").ok());
    const int t = f.variable("t");
    const int i = 3;
    EXPECT_EQ(f.body("FERME(A,T[I,2])"), statementBytes(63, (ByteList() << 'A' << 0xF7 << 0xF0 << t << 0xED << 0xF0 << i << 0xEF).number(2).bytes + Bytes({ 0xEE, 0xF9 })));
    // An element of a name never declared or used before gives error 4, not the syntax error 3.
    EXPECT_EQ(f.compile("FERME(A,u[1])").error, 4);
    EXPECT_EQ(f.compile("FERME(A,])").error, 3);
    // The commas between an element's indices are not a two-argument function's.
    EXPECT_TRUE(f.compile("x=MAX(t[1,2],3)").ok());
    EXPECT_TRUE(f.compile("t[1,2]=MOD(x,10)+t[2,1]").ok());
    EXPECT_EQ(f.compile("x=t[2,MIN(1,2)]").error, 3) << "a two-argument function inside brackets";
    EXPECT_EQ(f.compile("x=MAX(t[1,2])").error, 3);
    // An index still open where a NUL byte cut the line short is an error, not an endless read past its end.
    using namespace std::string_literals;
    // The s suffix keeps the NUL and the "]" after it in the string; converted from a plain
    // literal, the source would end before them.
    EXPECT_EQ(f.compile("TABLE(A,m,2,3)\nm[x=m[1]\0]"s).error, 3);
    // A text array element as a text argument.
    const Bytes element = f.body("MESSAGE(A,n$[2])");
    ASSERT_FALSE(element.empty());
    // Bytes 0 to 3 are FF, opcode and length, and byte 4 is the letter, so 5 is the first byte of
    // the operand.
    EXPECT_EQ(element[5], 0xF7);
}

TEST(ExpressionCompiler, VariablesLiveInFamilies)
{
    CompilerFixture f;
    ASSERT_TRUE(f.compile("x=1\nMESSAGE(A,x$)\nMESSAGE(B,y$)").ok());
    EXPECT_EQ(f.variable("x"), 1);
    // x and x$ are two entries, as the $ belongs to the name.
    EXPECT_EQ(f.variable("x$"), 2);
    const Address text = variableRecordAddr(3);
    EXPECT_EQ(f.memory.blocks.peekByte(text + variable::KindOffset), variable::KindText);
    // Texts have slots of their own: y$ is variable 3 but only the second text after x$.
    EXPECT_EQ(f.memory.blocks.peekByte(text + variable::SlotOffset), 2); // the second string
    EXPECT_EQ(f.memory.blocks.peekByte(variableRecordAddr(1) + variable::SlotOffset), operand::Number);
    // A name used as a number is taken for an array of the same family.
    ASSERT_TRUE(f.compile("x=1\nFERME(A,x[1])").ok());
}

TEST(ExpressionCompiler, TheVariableTableHolds254Names)
{
    CompilerFixture f;
    std::string source;
    for (int i = 1; i <= 254; ++i)
        source += "v" + std::to_string(i) + "x=1\n";
    // The x after each number keeps v1 to v9 from being read as AF operands, which would take no
    // entry. All 254 names therefore fill the table, and it is still full for the next compile,
    // which fails with error 2.
    ASSERT_TRUE(f.compile(source).ok());
    EXPECT_EQ(f.compile("deborde=1").error, 2);
}

TEST(ExpressionCompiler, NumericLists)
{
    CompilerFixture f;
    // After the 20, nine numbers are accepted and a tenth is refused.
    EXPECT_TRUE(f.compile("GROUPE(A, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9)").ok());
    EXPECT_EQ(f.compile("GROUPE(A, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)").error, 3);
    EXPECT_EQ(f.compile("GROUPE(A, 20, a$)").error, 3);
    EXPECT_EQ(f.body("GROUPE(A,20,1)"), statementBytes(33, ByteList().text("A").number(20).number(1).bytes));
    EXPECT_EQ(f.body("GROUPE(B,4)"), statementBytes(33, ByteList().text("B").number(4).bytes));
}

}
