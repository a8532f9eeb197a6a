/*
 * Compiles small source blocks and checks the bytes left in the compile buffer, the reported error
 * and line, and whether a procedure was installed. The expected byte lists are compared with
 * body(), which drops the 88-byte header, so they start at the first compiled line. Calls on the
 * same fixture share its variable table: a name keeps the number an earlier compile gave it, which
 * makes the order of those calls part of the expected bytes.
 */
#include "compiler_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

// Blank source still succeeds and yields the bare 88-byte header, but nothing is installed, so
// ok() alone does not prove that a procedure exists.
TEST(BlockCompiler, EmptyBlockIsOnlyAHeader)
{
    for (const char* source : { "", "\r\n\r\n", "   \r\n  " }) {
        CompilerFixture f;
        const CompileResult result = f.compile(source);
        EXPECT_TRUE(result.ok()) << source;
        EXPECT_EQ(result.size, 88) << source;
        EXPECT_FALSE(result.installed) << source;
        EXPECT_EQ(f.compiler.lastProcedureSize(), 88);
    }
}

TEST(BlockCompiler, HeaderAndNameLine)
{
    CompilerFixture f;
    const CompileResult result = f.compile("!\t---\r\n!\tMon PROGRAMME\r\n!\t---\r\n", 3);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.installed);
    const std::uint8_t* p = f.memory.blocks.data(CompileBufferAddr, 88);
    EXPECT_EQ(p[0], 0xFE);
    EXPECT_EQ(p[1], 0xF2);
    // The header holds the key, not the block number: block 3 is compiled under 3 * 10 = 30.
    EXPECT_EQ(f.memory.blocks.peekInt16(CompileBufferAddr + 2), 30);
    EXPECT_EQ(f.memory.blocks.peekInt16(CompileBufferAddr + 4), result.size);
    // The name is the middle comment line without its "!" and tab; PROGRAMME is lowered while the
    // leading M stays.
    EXPECT_EQ(f.compiler.procedureName(3), "Mon programme");

    f.compile("x=1\r\nPAGE(E)\r\n", 4);
    EXPECT_EQ(f.compiler.procedureName(4), "----");
    f.compile("x=1\r\n", 4);
    EXPECT_EQ(f.compiler.procedureName(4), "----");
}

TEST(BlockCompiler, CommentsAndIndentation)
{
    CompilerFixture f;
    // The length 6 counts five characters and the closing 00, which also serves as the end byte of
    // the block.
    EXPECT_EQ(f.body("!\tKIV"), (ByteList() << 0xAB << 6 << 0).text("!\tKIV").bytes + Bytes({ 0 }));
    EXPECT_EQ(f.body("\t!note"), (ByteList() << 0xAB << 6 << 0).text("!note").bytes + Bytes({ 0 }));
    EXPECT_EQ(f.body("\t\tPAGE(E)"), (Bytes({ 0xFB, 2, 0xFF, 43, 1, 0, 'E', 0 })));
    EXPECT_EQ(f.body("\tx = 1"), f.body("\t x=1"));
    // The length 13 is 2 for the variable, 1 for E7, 9 for the number and 1 for F4. The final 0 is
    // the end byte and is not counted.
    EXPECT_EQ(f.body("x=1"), (ByteList() << 0xF3 << 13 << 0 << 0xF0 << 1 << 0xE7).number(1).bytes + Bytes({ 0xF4, 0 }));
}

TEST(BlockCompiler, AssignmentsOfNumbersAndTexts)
{
    CompilerFixture f;
    // X=Y-1: the target, "=", the expression, F4.
    EXPECT_EQ(f.body("X=Y-1"), (ByteList() << 0xF3 << 16 << 0 << 0xF0 << 1 << 0xE7 << 0xF0 << 2 << 0xE4).number(1).bytes + Bytes({ 0xF4, 0 }));
    // s$(S,...) takes the signature of its letter: S is a number and a text.
    EXPECT_EQ(f.body("s$(S,2,abc)"), (ByteList() << 0xF3 << 19 << 0 << 0xFC << 0xF0 << 3 << 0xF2 << 'S').number(2).text("\xF6" "abc").bytes + Bytes({ 0 }));
    // s$ is variable 3 because X and Y took 1 and 2 in the first compile; FC F0 3 F2 E makes the
    // length 5.
    EXPECT_EQ(f.body("s$(E)"), (Bytes({ 0xF3, 5, 0, 0xFC, 0xF0, 3, 0xF2, 'E', 0 })));
    // T takes the one number its text operation reads.
    EXPECT_EQ(f.body("s$(t,1)"), (ByteList() << 0xF3 << 14 << 0 << 0xFC << 0xF0 << 3 << 0xF2 << 'T').number(1).bytes + Bytes({ 0 }));
    // I: a text and two numbers, repeated to the end of the line.
    const Bytes i = f.body("s$(I,ab,1,2,cd,3,4)");
    ASSERT_FALSE(i.empty());
    // The marker, the two length bytes and the end byte lie outside the length, hence size - 4.
    EXPECT_EQ(i[1] | (i[2] << 8), static_cast<int>(i.size()) - 4);
}

TEST(BlockCompiler, LineErrorsAndTheirLine)
{
    struct Case {
        const char* source;
        int error;
        int line;
    };
    const Case cases[] = {
        { "x=1\r\nx=2\r\nx=3\r\nPAGE(A", 3, 3 },
        { "PAGE(E))", 3, 0 },
        { "PAGE((E)", 3, 0 },
        { "x[1=2", 3, 0 },
        { "NOPE(A)", 3, 0 },
        { "(A)", 3, 0 },
        { "PA GE(E)", 3, 0 },
        { "PAGE(E) x", 3, 0 },
        { "PAGE(E)\t\t", 3, 0 },
        { "abc", 3, 0 },
        { "\t\t\r\n", 3, 0 },
        { "\t\n", 3, 0 },
        { "#\r\n", 3, 0 },
        { "x#=1\r\n", 3, 0 },
        { "FIN(C)", 3, 0 },
        { "FIN(A, 5)", 3, 0 },
        { "MESSAGE(A,un (deux)", 3, 0 },
        { "x[(1)]=2", 3, 0 },
        { "DSCRIPT(B,1,x)\r\nPAGE(E)", 3, 1 },
        { "DSCRIPT(B,1,x)\r\n\tx", 3, 1 },
    };
    for (const Case& c : cases) {
        CompilerFixture f;
        const CompileResult result = f.compile(c.source);
        EXPECT_EQ(result.error, c.error) << c.source;
        EXPECT_EQ(result.errorLine, c.line) << c.source;
        EXPECT_FALSE(result.installed) << c.source;
    }
}

TEST(BlockCompiler, LinesThatCompile)
{
    for (const char* source : { "page(E)", "PAGE  (E)", "  PAGE(E)  ", "\t\r\n", "PAGE(E)\t\r\nx=1", "x=(2)", "x = 1 + 2" }) {
        CompilerFixture f;
        EXPECT_TRUE(f.compile(source).ok()) << source;
    }
}

TEST(BlockCompiler, RawTextOfDscript)
{
    CompilerFixture f;
    // The length 23 is 1 for B, 9 for the number, 2 for F6 and x, 2 zeros, 8 for the raw text with
    // its inner line break, and its closing 0. Neither "#" is stored.
    const Bytes body = f.body("DSCRIPT(B,1,x)\r\n#\r\nun\r\ndeux#\r\nPAGE(E)\r\n");
    const Bytes expected = (ByteList() << 0xFF << 52 << 23 << 0 << 'B').number(1).text("\xF6x").bytes
        + Bytes({ 0, 0 }) + ByteList().text("un\r\ndeux").bytes + Bytes({ 0, 0xFF, 43, 1, 0, 'E', 0 });
    EXPECT_EQ(body, expected);

    // Three lines from "#" to the closing "#" count as one line.
    const CompileResult error = f.compile("DSCRIPT(B,1,x)\r\n#\r\nun\r\ndeux#\r\nPAGE(E\r\n");
    EXPECT_EQ(error.error, 3);
    EXPECT_EQ(error.errorLine, 2);

    // No closing "#": the "#" line itself is the text.
    EXPECT_EQ(f.body("DSCRIPT(B,1,x)\r\n# la\r\nPAGE(E)"),
        (ByteList() << 0xFF << 52 << 19 << 0 << 'B').number(1).text("\xF6x").bytes + Bytes({ 0, 0 })
            + ByteList().text("# la").bytes + Bytes({ 0, 0xFF, 43, 1, 0, 'E', 0 }));
    // A DSCRIPT that ends its block has no raw block.
    EXPECT_TRUE(f.compile("DSCRIPT(B,1,x)").ok());
}

TEST(BlockCompiler, EndByteAndSizeLimit)
{
    CompilerFixture f;
    EXPECT_EQ(f.body("!x").back(), 0);
    EXPECT_EQ(f.body("!x").size(), 3u + 3u);
    EXPECT_EQ(f.body("x=1").size(), 3u + 13u + 1u);

    // Comment lines of 103 bytes each: AB, length, 99 characters, 00.
    const std::string line = "!" + std::string(98, 'c') + "\r\n";
    std::string source;
    // Stops at 317 lines: 88 + 317 * 103 = 32739 is still below 0x7FFF (32767), while one more
    // line would give 32842.
    while (88 + (source.size() / line.size() + 1) * 103 < 0x7FFF)
        source += line;
    const CompileResult fits = f.compile(source);
    EXPECT_TRUE(fits.ok());
    EXPECT_LT(fits.size, 0x7FFF);
    source += line;
    const CompileResult full = f.compile(source);
    // Overflow is signalled by blockFull with error left at 0, so a caller has to test both. The
    // last procedure size stays that of the compile that fitted.
    EXPECT_TRUE(full.blockFull);
    EXPECT_EQ(full.error, 0);
    EXPECT_FALSE(full.installed);
    EXPECT_EQ(f.compiler.lastProcedureSize(), fits.size);
}

TEST(BlockCompiler, AHugeBlockStopsAtTheBufferEnd)
{
    CompilerFixture f;
    std::string source;
    // Each line needs 107 bytes (4 for opcode and length, A, F6, 100 characters, 00), so the block
    // asks for 535000, many times the limit, and not just one line too many.
    for (int i = 0; i < 5000; ++i)
        source += "MESSAGE(A," + std::string(100, 'a') + ")\r\n";
    const CompileResult result = f.compile(source);
    EXPECT_TRUE(result.blockFull);
    EXPECT_FALSE(result.installed);
}

}
