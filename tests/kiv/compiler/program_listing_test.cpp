/*
 * Takes each `.kiv` program of the test folder through parsing, compiling, listing and compiling
 * again. Two separate fixtures hold the two compiled forms, so their code areas can be compared
 * after both are complete.
 */
#include "compiler_fixture.h"

#include "base/replacing_file.h"
#include "kiv/compiler/lister.h"
#include "kiv/compiler/program.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kiv;
using namespace kiv::test;

// Copies the used part of the code area, from CodeAreaBase up to CodeAreaUsedEnd. Comparing two
// copies therefore compares their lengths as well.
Bytes codeArea(EngineMemory& memory)
{
    const std::int32_t used = memory.CodeAreaUsedEnd - CodeAreaBase;
    const std::uint8_t* start = memory.blocks.data(CodeAreaBase, used);
    return Bytes(start, start + used);
}

// Every test program that compiles lists back as its own source (the programs
// are kept in the listed form) and compiles again to the same bytecode.
TEST(ProgramListing, TestProgramsListAsTheirSourceAndRecompileByteForByte)
{
    const std::filesystem::path folder = std::filesystem::path(QAROS_SOURCE_DIR) / "tests/kiv/programs";
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".kiv")
            continue;
        std::string text;
        ASSERT_TRUE(base::readWholeFile(entry.path(), text));
        const ProgramFileResult read = parseProgramText(text);
        ASSERT_TRUE(read) << entry.path() << ": " << read.message;
        CompilerFixture first;
        // A program that does not compile is passed over, not reported, and does not count below.
        if (!compileProgram(first.compiler, first.memory, first.keywords, read.program.blocks).ok())
            continue;
        ++programs;
        std::vector<std::string> listed;
        for (size_t block = 1; block <= read.program.blocks.size(); ++block) {
            // Blocks count from 1 and each becomes the procedure of ten times its number: block 3
            // is procedure 30.
            const ListResult listing = listProcedure(first.memory, first.keywords, static_cast<int>(block) * 10);
            EXPECT_EQ(listing.text, read.program.blocks[block - 1]) << entry.path() << " block " << block;
            listed.push_back(listing.text);
        }
        CompilerFixture second;
        ASSERT_TRUE(compileProgram(second.compiler, second.memory, second.keywords, listed).ok()) << entry.path();
        EXPECT_EQ(codeArea(second.memory), codeArea(first.memory)) << entry.path();
    }
    // Without this, a folder with no program that compiles would pass unnoticed.
    EXPECT_GT(programs, 0);
}

}
