/*
 * Follows whole programs between source blocks, engine memory and file. compileProgram fills the
 * memory, storeProgram lists that memory and writes the listing with keyword numbers, and
 * readProgramFile returns blocks that compileProgram accepts again. Storing therefore needs a
 * compiled program in memory first, and loading is done into a second fixture so that nothing of
 * the first run can help it.
 */
#include "compiler_fixture.h"

#include "kiv/compiler/lister.h"
#include "kiv/compiler/program.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

// Written in the form the lister produces, so that listings can be compared with them directly.
// They compile to procedures 10, 20 and 30.
const std::vector<std::string> sourceBlocks = {
    "!\tKIV\r\n\tPAGE(E)\r\nGROUPE(A,20,1)\r\n",
    "!\tDeux\r\nx=V0+1\r\nMESSAGE(A,voir)\r\nTERMINE(B)\r\n",
    "REPETE(I,3)\r\nREPETE(B)\r\n",
};

TEST(Program, StoredProgramReadsBackIntoTheSameBlocks)
{
    const auto folder = qaros::test::scratchFolder("kiv-program-store");
    CompilerFixture f;
    ASSERT_TRUE(compileProgram(f.compiler, f.memory, f.keywords, sourceBlocks).ok());
    std::string error;
    ASSERT_TRUE(storeProgram(folder / "prog.bin", f.memory, f.keywords, &error)) << error;

    const ProgramFileResult read = readProgramFile(folder / "prog.bin");
    ASSERT_TRUE(read) << read.message;
    ASSERT_EQ(read.program.blocks.size(), 3u);
    // Keywords are stored as numbers, while tabs, comments, assignments and message texts stay as
    // written.
    EXPECT_EQ(read.program.blocks[0], "!\tKIV\r\n\t#43#(E)\r\n#33#(A,20,1)\r\n");
    EXPECT_EQ(read.program.blocks[1], "!\tDeux\r\nx=V0+1\r\n#41#(A,voir)\r\n#34#(B)\r\n");
    EXPECT_EQ(read.program.blocks[2], "#32#(I,3)\r\n#32#(B)\r\n");

    // Loaded again, the same bytecode.
    CompilerFixture g;
    ASSERT_TRUE(compileProgram(g.compiler, g.memory, g.keywords, read.program.blocks).ok());
    // Has to hold before the bytes are compared, because the length taken from one memory is used
    // to read both.
    ASSERT_EQ(g.memory.CodeAreaUsedEnd, f.memory.CodeAreaUsedEnd);
    const std::int32_t used = f.memory.CodeAreaUsedEnd - CodeAreaBase;
    EXPECT_EQ(Bytes(g.memory.blocks.data(CodeAreaBase, used), g.memory.blocks.data(CodeAreaBase, used) + used),
        Bytes(f.memory.blocks.data(CodeAreaBase, used), f.memory.blocks.data(CodeAreaBase, used) + used));
}

TEST(Program, RenamedKeywordsLoadUnderTheirNewNames)
{
    const auto folder = qaros::test::scratchFolder("kiv-program-rename");
    CompilerFixture f;
    ASSERT_TRUE(compileProgram(f.compiler, f.memory, f.keywords, sourceBlocks).ok());
    ASSERT_TRUE(storeProgram(folder / "prog.bin", f.memory, f.keywords));

    CompilerFixture g;
    // Set before loading: the stored blocks carry only 43 and 32, so they compile and list under
    // whatever names this table gives those numbers.
    g.keywords.setName(43, "SEITE");
    g.keywords.setName(32, "WIEDER");
    const ProgramFileResult read = readProgramFile(folder / "prog.bin");
    ASSERT_TRUE(compileProgram(g.compiler, g.memory, g.keywords, read.program.blocks).ok());
    EXPECT_EQ(listProcedure(g.memory, g.keywords, 10).text, "!\tKIV\r\n\tSEITE(E)\r\nGROUPE(A,20,1)\r\n");
    EXPECT_EQ(listProcedure(g.memory, g.keywords, 20).text, "!\tDeux\r\nx=V0+1\r\nMESSAGE(A,voir)\r\nTERMINE(B)\r\n");
    EXPECT_EQ(listProcedure(g.memory, g.keywords, 30).text, "WIEDER(I,3)\r\nWIEDER(B)\r\n");
}

TEST(Program, CompilingStopsAtTheFirstFailingBlock)
{
    CompilerFixture f;
    const ProgramCompileResult result = compileProgram(f.compiler, f.memory, f.keywords, { "x=1\r\n", "x=2\r\n\r\nPAGE(Q,\r\n", "x=3\r\n" });
    EXPECT_EQ(result.failedBlock, 2);
    EXPECT_EQ(result.compile.error, 3);
    EXPECT_EQ(result.compile.errorLine, 2);
    EXPECT_EQ(f.memory.CompiledProcedureCount, 1);

    CompilerFixture g;
    // The memory takes 64 procedures: the 65th block fails with error 2 and the 64 before it
    // remain.
    const std::vector<std::string> many(65, "x=1\r\n");
    const ProgramCompileResult full = compileProgram(g.compiler, g.memory, g.keywords, many);
    EXPECT_EQ(full.failedBlock, 65);
    EXPECT_EQ(full.compile.error, 2);
    EXPECT_EQ(g.memory.CompiledProcedureCount, 64);

    CompilerFixture h;
    // A program without blocks is a success that installs nothing.
    EXPECT_TRUE(compileProgram(h.compiler, h.memory, h.keywords, {}).ok());
    EXPECT_EQ(h.memory.CompiledProcedureCount, 0);
}

TEST(Program, AProgramThatDoesNotListIsNotStored)
{
    const auto folder = qaros::test::scratchFolder("kiv-program-broken");
    CompilerFixture f;
    ASSERT_TRUE(compileProgram(f.compiler, f.memory, f.keywords, { "x=1\r\n" }).ok());
    ASSERT_TRUE(storeProgram(folder / "prog.bin", f.memory, f.keywords));
    // Overwrites the first byte after the procedure's header, which the lister then cannot read.
    // The good file is stored beforehand, to show that the refused store leaves it as it was.
    f.memory.blocks.pokeByte(CodeAreaBase + header::Size, 0x99);
    std::string error;
    EXPECT_FALSE(storeProgram(folder / "prog.bin", f.memory, f.keywords, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readProgramFile(folder / "prog.bin").program.blocks, std::vector<std::string> { "x=1\r\n" });
}

}
