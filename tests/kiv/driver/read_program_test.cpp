// The test drivers read a program file as the editor does: one that expands past anything a
// program holds is refused at once, with little memory.

#include "run_report.h"

#include "kiv/compiler/program_file.h"

#include "base/replacing_file.h"
#include "support/expansion_bomb.h"
#include "support/test_output.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

TEST(DriverProgramFile, AFileThatExpandsPastAnyProgramIsRefusedQuicklyWithLittleMemory)
{
    const auto folder = qaros::test::scratchFolder("driver-bomb");
    const std::string bomb = qaros::test::zeroStream(2048);
    ASSERT_LT(bomb.size(), std::size_t { 3 } << 20);
    ASSERT_TRUE(base::writeWholeFile(folder / "bombe.bin", bomb));

    const long before = qaros::test::peakMemoryKilobytes();
    const auto start = qaros::test::processorTime();
    testing::internal::CaptureStderr();
    const auto program = kivdriver::readProgram(folder / "bombe.bin", "kivrun");
    const std::string said = testing::internal::GetCapturedStderr();
    const auto took = qaros::test::processorTime() - start;
    EXPECT_FALSE(program);
    EXPECT_NE(said.find("kivrun"), std::string::npos) << said;
    EXPECT_LT(qaros::test::peakMemoryKilobytes() - before, 100 * 1024);
    EXPECT_LT(took, std::chrono::seconds(1));
}

}
