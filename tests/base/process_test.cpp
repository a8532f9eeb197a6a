#include "base/process.h"

#include "support/descriptors_used_up.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(Process, SplitsCommandLines)
{
    struct Case {
        const char* line;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        { "", {} },
        { "prog", { "prog" } },
        { "  prog  a\tb ", { "prog", "a", "b" } },
        { "prog \"a b\" c", { "prog", "a b", "c" } },
        { "prog \"\"", { "prog", "" } },
        { "prog \"say \"\"hi\"\"\"", { "prog", "say \"hi\"" } },
        { "prog x\"y z\"", { "prog", "xy z" } },
        { "prog a;rm -rf b|c", { "prog", "a;rm", "-rf", "b|c" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::splitCommandLine(c.line), c.arguments) << c.line;
}

TEST(Process, FindsProgramsOnThePath)
{
    EXPECT_TRUE(base::findProgram("sh"));
    EXPECT_FALSE(base::findProgram("no-such-program-qaros"));
    EXPECT_FALSE(base::findProgram(""));
    EXPECT_TRUE(base::findProgram("/bin/sh"));
}

TEST(Process, RunsAndWaits)
{
    const auto echo = base::runProgram({ "echo", "a $HOME;b" }, 5000);
    EXPECT_TRUE(echo.finished);
    EXPECT_EQ(echo.exitCode, 0);
    EXPECT_EQ(echo.output, "a $HOME;b\n");
    const auto failing = base::runProgram({ "false" }, 5000);
    EXPECT_TRUE(failing.finished);
    EXPECT_EQ(failing.exitCode, 1);
    const auto slow = base::runProgram({ "sleep", "10" }, 100);
    EXPECT_FALSE(slow.finished);
    EXPECT_FALSE(base::runProgram({ "no-such-program-qaros" }, 100).finished);
}

TEST(Process, AProgramKeepsNoneOfTheCallersFiles)
{
    // A descriptor left open across exec, as a lock file held by a parent may be.
    const int held = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(held, 3);
    const auto listing = base::runProgram({ "sh", "-c", "[ -e /proc/self/fd/" + std::to_string(held) + " ] && echo held || echo free" }, 5000);
    ::close(held);
    EXPECT_EQ(listing.output, "free\n");
}

TEST(Process, CapturesIntoAFolderAndTellsNoPipeFromNoStart)
{
    const auto folder = std::filesystem::temp_directory_path();
    std::string output;
    const auto collect = [&output](std::string_view piece) { output += piece; };
    const auto run = base::runCapturingOutput({ "sh", "-c", "pwd; printf err >&2" }, { folder, base::NoTimeLimit, true }, collect);
    EXPECT_TRUE(run.pipeMade && run.started && run.finished);
    EXPECT_EQ(output, std::filesystem::canonical(folder).string() + "\nerr");

    const auto missing = base::runCapturingOutput({ "no-such-program-qaros" }, {}, collect);
    EXPECT_TRUE(missing.pipeMade);
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(base::runCapturingOutput({}, {}, collect).started);

    const qaros::test::DescriptorsUsedUp usedUp;
    const auto noPipe = base::runCapturingOutput({ "sh", "-c", "true" }, {}, collect);
    EXPECT_FALSE(noPipe.pipeMade);
    EXPECT_FALSE(noPipe.started);
}

}
