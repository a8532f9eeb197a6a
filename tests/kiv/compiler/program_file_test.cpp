/*
 * Covers the program file in its two layers: the plain text that formatProgramText builds and
 * parseProgramText reads, and the compressed file that writeProgramFile and readProgramFile put
 * around it. The text tests work in memory, while the file tests each take a scratch folder of
 * their own. Failures are expected as a status, so that a caller can tell a missing file from a
 * damaged or oversized one.
 */
#include "kiv/compiler/program_file.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "support/expansion_bomb.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;

using qaros::test::peakMemoryKilobytes;
using qaros::test::zeroStream;

TEST(ProgramFile, TextLayout)
{
    const std::string text = formatProgramText({ "!\tKIV\r\n#43#(A,1,2)\r\n", "x=1\r\n" });
    // The text gives the version, the number of blocks, then a length line before each block, and
    // ends with `fin`. A length includes the extra line end written after its block: the first
    // block has 7 + 13 = 20 bytes and is announced as 22, the second has 5 and is announced as 7.
    EXPECT_EQ(text, " 339 \r\n 2 \r\n 22 \r\n!\tKIV\r\n#43#(A,1,2)\r\n\r\n 7 \r\nx=1\r\n\r\nfin\r\n");
}

TEST(ProgramFile, WrittenFileReadsBackTheSameBlocks)
{
    const auto folder = qaros::test::scratchFolder("program-file-roundtrip");
    // The empty block must keep its place between the others, and the lone 0xE9 bytes, which are
    // not valid UTF-8, must come back unchanged.
    const std::vector<std::string> blocks = { "!\tKIV\r\n\t#43#(A,1152,700)\r\n", "", "x=1\r\n\xE9t\xE9\r\n" };
    ASSERT_TRUE(writeProgramFile(folder / "prog.bin", blocks));
    const ProgramFileResult result = readProgramFile(folder / "prog.bin");
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(result.program.version, 339);
    EXPECT_EQ(result.program.blockCount, 3);
    EXPECT_EQ(result.program.blocks, blocks);
}

TEST(ProgramFile, BlankAroundNumbersAndAnyCountAreRead)
{
    const ProgramFileResult empty = parseProgramText("339\r\n   0\r\nfin\r\n");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.program.blockCount, 0);
    EXPECT_TRUE(empty.program.blocks.empty());

    // A negative count reads as a program without blocks, not as an error.
    const ProgramFileResult negative = parseProgramText(" 339 \r\n-3 \r\nfin\r\n");
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative.program.blocks.empty());

    // One block more than the 64 that compileProgram installs: reading does not apply that limit.
    std::vector<std::string> many(65, "!\r\n");
    const ProgramFileResult large = parseProgramText(formatProgramText(many));
    ASSERT_TRUE(large);
    EXPECT_EQ(large.program.blocks.size(), 65u);
}

TEST(ProgramFile, MalformedTextsAreRefused)
{
    // Among these, a length of 1 cannot even hold the line end after a block, 40 runs past the end
    // of the text, and a count of 2 with one block makes the reader meet `fin` where a length is
    // due.
    const char* texts[] = {
        "",
        "abc\r\n",
        " 339 \r\n",
        " 339 \r\n 1 \r\n",
        " 339 \r\n 1 \r\n 1 \r\nx",
        " 339 \r\n 1 \r\n 40 \r\nx=1\r\n\r\nfin\r\n",
        " 339 \r\n 2 \r\n 7 \r\nx=1\r\n\r\nfin\r\n",
        " 99999 \r\n 0 \r\n",
    };
    for (const char* text : texts)
        EXPECT_EQ(parseProgramText(text).status, ProgramFileStatus::Malformed) << text;
}

TEST(ProgramFile, TruncatedOrForeignFilesFailClearly)
{
    const auto folder = qaros::test::scratchFolder("program-file-broken");
    ASSERT_TRUE(writeProgramFile(folder / "good.bin", { "x=1\r\n" }));
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(folder / "good.bin", bytes));
    ASSERT_TRUE(base::writeWholeFile(folder / "cut.bin", bytes.substr(0, bytes.size() - 3)));
    // Plain program text is refused too: the decompression comes before any parsing.
    ASSERT_TRUE(base::writeWholeFile(folder / "foreign.bin", " 339 \r\n 1 \r\n"));

    EXPECT_EQ(readProgramFile(folder / "cut.bin").status, ProgramFileStatus::NotCompressed);
    EXPECT_EQ(readProgramFile(folder / "foreign.bin").status, ProgramFileStatus::NotCompressed);
    EXPECT_EQ(readProgramFile(folder / "missing.bin").status, ProgramFileStatus::Unreadable);
    EXPECT_FALSE(readProgramFile(folder / "cut.bin").message.empty());
}

TEST(ProgramFile, FailedWriteKeepsTheOldFile)
{
    const auto folder = qaros::test::scratchFolder("program-file-keep");
    ASSERT_TRUE(writeProgramFile(folder / "prog.bin", { "x=1\r\n" }));
    std::string error;
    // The write does not create the missing folder, so it fails and reports why through the last
    // argument.
    EXPECT_FALSE(writeProgramFile(folder / "no-such-folder" / "prog.bin", { "x=2\r\n" }, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readProgramFile(folder / "prog.bin").program.blocks, std::vector<std::string> { "x=1\r\n" });
}

TEST(ProgramFile, AFileThatExpandsPastAnyProgramIsRefusedWithLittleMemory)
{
    const auto folder = qaros::test::scratchFolder("program-file-bomb");
    const std::string bomb = zeroStream(2048);
    ASSERT_LT(bomb.size(), std::size_t { 3 } << 20);
    ASSERT_TRUE(base::writeWholeFile(folder / "bomb.bin", bomb));

    // Taken once the stream exists, so that building it does not count. A peak never falls, so the
    // difference is what reading added, held below 100 MiB.
    const long before = peakMemoryKilobytes();
    const ProgramFileResult result = readProgramFile(folder / "bomb.bin");
    EXPECT_EQ(result.status, ProgramFileStatus::TooLarge);
    EXPECT_FALSE(result.message.empty());
    EXPECT_LT(peakMemoryKilobytes() - before, 100 * 1024) << "the expansion stopped at what a program can hold";
}

}
