#include "base/process.h"

#include "support/descriptors_used_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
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
    const auto echo = base::runProgram({ "echo", "a $HOME;b" }, { {}, 5000, false });
    EXPECT_TRUE(echo.finished);
    EXPECT_EQ(echo.exitCode, 0);
    EXPECT_EQ(echo.output, "a $HOME;b\n");
    const auto failing = base::runProgram({ "false" }, { {}, 5000, false });
    EXPECT_TRUE(failing.finished);
    EXPECT_EQ(failing.exitCode, 1);
    const auto slow = base::runProgram({ "sleep", "10" }, { {}, 100, false });
    EXPECT_FALSE(slow.finished);
    EXPECT_FALSE(base::runProgram({ "no-such-program-qaros" }, { {}, 100, false }).finished);
}

TEST(Process, AProgramKeepsNoneOfTheCallersFiles)
{
    // A descriptor left open across exec, as a lock file held by a parent may be.
    const int held = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(held, 3);
    const auto listing = base::runProgram({ "sh", "-c", "[ -e /proc/self/fd/" + std::to_string(held) + " ] && echo held || echo free" }, { {}, 5000, false });
    ::close(held);
    EXPECT_EQ(listing.output, "free\n");
}

TEST(Process, CapturesIntoAFolderAndTellsNoPipeFromNoStart)
{
    const auto folder = std::filesystem::temp_directory_path();
    std::string output;
    const auto collect = [&output](std::string_view piece) { output += piece; };
    const auto run = base::runProgram({ "sh", "-c", "pwd; printf err >&2" }, { folder, base::NoTimeLimit, true }, collect);
    EXPECT_TRUE(run.pipeMade && run.started && run.finished);
    EXPECT_EQ(output, std::filesystem::canonical(folder).string() + "\nerr");

    const auto missing = base::runProgram({ "no-such-program-qaros" }, {}, collect);
    EXPECT_TRUE(missing.pipeMade);
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(base::runProgram({}, {}, collect).started);

    const qaros::test::DescriptorsUsedUp usedUp;
    const auto noPipe = base::runProgram({ "sh", "-c", "true" }, {}, collect);
    EXPECT_FALSE(noPipe.pipeMade);
    EXPECT_FALSE(noPipe.started);
}

TEST(Process, StartsNothingInAMissingFolderAndDropsErrorsWhenAsked)
{
    const auto missing = base::runProgram({ "sh", "-c", "echo ran" }, { "/no/such/folder/qaros", 5000, true });
    EXPECT_TRUE(missing.pipeMade);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.output, "");

    const auto quiet = base::runProgram({ "sh", "-c", "echo out; echo err >&2; read line || echo no-input" }, { {}, 5000, false });
    EXPECT_TRUE(quiet.finished);
    EXPECT_EQ(quiet.output, "out\nno-input\n");
}


// The file held open runs, a script too, whatever its name names by then; the name stays its name.
TEST(Process, RunsTheProgramFileHeldOpenInPlaceOfTheOneItsNameFinds)
{
    const auto script = std::filesystem::temp_directory_path() / ("Th\u00e9\u00e2tre \u00c9t\u00e9-" + std::to_string(::getpid()) + ".sh");
    const auto write = [&script](const std::string& body) {
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    };
    write("printf \"tenu %s\" \"$1\"");
    const int held = ::open(script.c_str(), O_PATH | O_CLOEXEC);
    ASSERT_GE(held, 0);
    std::filesystem::remove(script);
    write("printf autre");
    base::RunSettings settings;
    settings.heldProgram = held;
    const auto run = base::runProgram({ script.string(), "\u00c9t\u00e9" }, settings);
    ::close(held);
    std::filesystem::remove(script);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.output, "tenu \u00c9t\u00e9");
}

}

namespace {

bool processGone(int pid)
{
    // Gone, or a zombie that no longer runs.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool waitUntilGone(int pid)
{
    for (int i = 0; i < 500; ++i) {
        if (processGone(pid))
            return true;
        usleep(10000);
    }
    return false;
}

TEST(TiedChild, RunsUntilStoppedAndStartsOneAtATime)
{
    base::TiedChild child;
    EXPECT_FALSE(child.running());
    ASSERT_TRUE(child.start({ "sleep", "30" }));
    EXPECT_TRUE(child.running());
    EXPECT_FALSE(child.start({ "sleep", "30" })) << "one child at a time";
    child.stop();
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.start({ "no-such-program-qaros" }));

    ASSERT_TRUE(child.start({ "true" }));
    for (int i = 0; i < 500 && child.running(); ++i)
        usleep(10000);
    EXPECT_FALSE(child.running()) << "a child that ended is seen as ended";
}

TEST(TiedChild, EndsWhenItsParentIsKilled)
{
    const auto file = std::filesystem::temp_directory_path() / ("qaros-tied-" + std::to_string(getpid()));
    std::filesystem::remove(file);
    const pid_t parent = fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        base::TiedChild child;
        if (!child.start({ "sh", "-c", "echo $$ > '" + file.string() + "'; exec sleep 60" }))
            _exit(1);
        pause();
        _exit(0);
    }
    int grandchild = 0;
    for (int i = 0; i < 500 && grandchild == 0; ++i) {
        std::ifstream(file) >> grandchild;
        usleep(10000);
    }
    ASSERT_GT(grandchild, 0);
    EXPECT_FALSE(processGone(grandchild));
    kill(parent, SIGKILL);
    int status = 0;
    waitpid(parent, &status, 0);
    EXPECT_TRUE(waitUntilGone(grandchild)) << "the child does not outlive a killed parent";
    if (!processGone(grandchild))
        kill(grandchild, SIGKILL);
    std::filesystem::remove(file);
}

}
