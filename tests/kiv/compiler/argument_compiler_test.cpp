/*
 * Compiles single lines and compares the bytes their arguments become. payloadOf strips the
 * statement header, and ByteList builds the expected bytes from letters, numbers and text. Other
 * tests check the error codes of refused lines and the variable records that array declarations
 * leave in memory.
 */
#include "compiler_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

// The payload of the one statement of a block (after FF, opcode and length).
Bytes payloadOf(CompilerFixture& f, const std::string& line, int* length = nullptr)
{
    const Bytes body = f.body(line);
    if (body.size() < 4 || body[0] != 0xFF)
        return {};
    // The length is two bytes, low one first, after FF and the opcode: 10 00 means 16 bytes,
    // starting at the fifth.
    const int size = body[2] | (body[3] << 8);
    if (length)
        *length = size;
    return Bytes(body.begin() + 4, body.begin() + 4 + size);
}

TEST(ArgumentCompiler, BySignature)
{
    struct Case {
        const char* line;
        Bytes payload;
    };
    // A variable is F0 and its number, counted by first appearance; a text is F6, its characters
    // and a closing 0. Blanks after a comma stay in a text, and option letters become capitals.
    // "\xF6" stands apart before a, b or d because a hex escape would swallow those letters as
    // further digits.
    const Case cases[] = {
        { "COMBO(B, 2, abc)", (ByteList() << 'B').number(2).text("\xF6 abc").bytes + Bytes({ 0 }) },
        { "combo(b,2,abc)", (ByteList() << 'B').number(2).text("\xF6" "abc").bytes + Bytes({ 0 }) },
        { "REPETE(I, 10)", (ByteList() << 'I').number(10).bytes },
        { "REPETE(M,0)", (ByteList() << 'M').number(0).bytes },
        { "REPETE(B)", { 'B' } },
        { "REPETE(A,n)", { 'A', 0xF0, 1 } },
        { "PAGEPAO(Y)", { 'Y' } },
        { "MICROBASE(D)", { 'D' } },
        { "MICROBASE(O,1,2,3)", (ByteList() << 'O').number(1).number(2).number(3).bytes },
        { "OPTION(H,1,a,b)", (ByteList() << 'H').number(1).bytes + Bytes({ 0xF0, 1, 0xF0, 2 }) },
        { "ENRBASE(Z,un,deux)", (ByteList().text("Z\xF6un") << 0).text("\xF6" "deux").bytes + Bytes({ 0 }) },
        { "SAUT(D,0,5)", (ByteList() << 'D').number(0).number(5).bytes },
        { "FERME(A,1,2)", {} },
    };
    for (const Case& c : cases) {
        // A fresh fixture per line, so that variable numbers start again at 1.
        CompilerFixture f;
        EXPECT_EQ(payloadOf(f, c.line), c.payload) << c.line;
    }
    CompilerFixture f;
    int length = 0;
    payloadOf(f, "COMBO(B, 2, abc)", &length);
    // One byte for the letter, 9 for the number, 5 for F6 and " abc", and 1 for the closing 0.
    EXPECT_EQ(length, 16);
}

TEST(ArgumentCompiler, RefusedLetters)
{
    for (const char* line : { "FIN(C)", "REPETE(D,1)", "SI(A)", "GROUPE(E,1)", "TABLE(B,t,1)", "PAGE()", "SAUT(1)" }) {
        CompilerFixture f;
        // A letter the statement does not accept, an empty list, and a digit in the letter's place
        // give the same error.
        EXPECT_EQ(f.compile(line).error, 3) << line;
    }
}

TEST(ArgumentCompiler, OwnSteps)
{
    struct Case {
        const char* line;
        Bytes payload;
    };
    // In SI, a=1 is F0 1, E7 and the number, between F8 and F9. RESSOURCE puts FA and a two-byte
    // length before its arguments: 9 for a number, 2 for a variable, and 7 for the quoted "abc"
    // with its F6 and closing 0.
    const Case cases[] = {
        { "BLOC(1)", ByteList().number(1).bytes },
        { "BLOC(1, 2,3)", ByteList().number(1).number(2).number(3).bytes },
        { "SI(F)", { 'F' } },
        { "SI(T, a, b, c)", { 'T', 0xF0, 1, 0xF0, 2, 0xF0, 3 } },
        { "SI(u,a=1)", (ByteList() << 'U' << 0xF8 << 0xF0 << 1 << 0xE7).number(1).bytes + Bytes({ 0xF9 }) },
        { "GROUPE(A,20,5,6)", ByteList().text("A").number(20).number(5).number(6).bytes },
        { "GROUPE(C,2,1,3,20,7)", ByteList().text("C").number(2).number(1).number(3).number(20).number(7).bytes },
        { "GROUPE(D,0,a,1,9)", ByteList().text("D").number(0).bytes + Bytes({ 0xF0, 1 }) + ByteList().number(1).number(9).bytes },
        { "TERMINE(B)", { 'B' } },
        { "TERMINE(A,0,9)", ByteList().text("A").number(0).number(9).bytes },
        { "TERMINE(E,0,fini)", ByteList().text("E").number(0).text("\xF6" "fini").bytes + Bytes({ 0 }) },
        { "TERMINE(F,0,1,1,ok)", ByteList().text("F").number(0).number(1).number(1).text("\xF6ok").bytes + Bytes({ 0 }) },
        { "RESSOURCE(5, x$)", (ByteList() << 0xFA << 9 << 0).number(5).bytes + Bytes({ 0xFA, 2, 0, 0xF0, 1 }) },
        { "RESSOURCE(1,\"abc\")", ((ByteList() << 0xFA << 9 << 0).number(1) << 0xFA << 7 << 0).text("\xF6\"abc\"").bytes + Bytes({ 0 }) },
        { "COLLECTER(B, 1, v, t$)", ByteList().text("B").number(1).bytes + Bytes({ 0xF0, 1, 0xF0, 2 }) },
        { "CHOIX(A,1,x,un,deux)", ((ByteList().text("A").number(1).text("\xF6x") << 0).text("\xF6un") << 0).text("\xF6" "deux").bytes + Bytes({ 0 }) },
        { "CHOIX(G,1,2,3)", ByteList().text("G").number(1).number(2).number(3).bytes },
        { "PROCEDURE(un,deux)", (ByteList().text("\xF6un") << 0).text("\xF6" "deux").bytes + Bytes({ 0 }) },
    };
    for (const Case& c : cases) {
        CompilerFixture f;
        EXPECT_EQ(payloadOf(f, c.line), c.payload) << c.line;
    }
    CompilerFixture f;
    int length = 0;
    payloadOf(f, "RESSOURCE(5, x$)", &length);
    // 3 + 9 bytes for the number with its prefix and 3 + 2 for the variable.
    EXPECT_EQ(length, 17);
}

TEST(ArgumentCompiler, ArrayDeclarations)
{
    CompilerFixture f;
    ASSERT_TRUE(f.compile("TABLE(A, t, 10, 20)").ok());
    // Looked up once and used again after the next compile, so the checks rely on t keeping its
    // index although x comes first in that source.
    const int t = f.variable("t");
    EXPECT_EQ(f.memory.blocks.peekByte(variableRecordAddr(t) + variable::KindOffset), variable::KindNumericArray);
    EXPECT_EQ(f.memory.blocks.peekByte(variableRecordAddr(t) + variable::ValueOffset), 1);
    ASSERT_TRUE(f.compile("x=1\nTABLE(A, t, 10)").ok());
    EXPECT_EQ(f.memory.blocks.peekByte(variableRecordAddr(t) + variable::ValueOffset), 0);
    EXPECT_EQ(f.memory.blocks.peekByte(variableRecordAddr(f.variable("x")) + variable::ValueOffset), 0);
    // Three dimensions and none are refused with different codes, 6 and 5.
    EXPECT_EQ(f.compile("TABLE(A, t, 2, 3, 4)").error, 6);
    EXPECT_EQ(f.compile("TABLE(A, t)").error, 5);
    // t$ is a variable of its own beside t, and the $ makes its record a text array.
    ASSERT_TRUE(f.compile("TABLE(A, t$, 10)").ok());
    EXPECT_EQ(f.memory.blocks.peekByte(variableRecordAddr(f.variable("t$")) + variable::KindOffset), variable::KindTextArray);
}

}
