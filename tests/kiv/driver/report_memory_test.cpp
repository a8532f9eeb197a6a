// kivrun holds what the texts of its run take: the report of every variable it prints at the end
// adds no copy of them, so the memory bound of the texts holds for the whole process.

#include "base/replacing_file.h"
#include "support/accented_names.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs kivrun on program with its output into report; the peak memory it held, in bytes.
std::size_t peakOfRun(const fs::path& install, const fs::path& program, const fs::path& report)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> arguments { KIVRUN, "--install-folder", install.string(), program.string() };
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawn(&child, KIVRUN, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(started, 0);
    int status = 0;
    rusage usage {};
    EXPECT_EQ(wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

TEST(DriverReport, ARunOfLongTextsHoldsWhatItsTextsTake)
{
    const fs::path folder = qaros::test::scratchFolder(std::string("driver-long-texts/") + qaros::test::accentedFolder);
    const fs::path install = folder / "Install \u00c9t\u00e9";
    fs::create_directories(install);
    // s$ of 8 MiB and 16 copies of it in a text array.
    const fs::path program = folder / "Textes Longs.kivs";
    ASSERT_TRUE(base::writeWholeFile(program, "!\tKIV\r\ns$(X,a)\r\nREPETE(I,23)\r\ns$(J,s$)\r\nREPETE(B)\r\n"
                                              "TABLE(A,t$,15)\r\nk=0\r\nREPETE(I,16)\r\nt$[k](X,s$)\r\nk=k+1\r\nREPETE(B)\r\n"));
    const fs::path report = folder / "Rapport \u00c9t\u00e9.txt";
    const std::size_t textBytes = std::size_t { 17 } << 23;
    const std::size_t peak = peakOfRun(install, program, report);
    EXPECT_LT(peak, textBytes + textBytes / 4) << "the run held " << (peak >> 20) << " MiB for " << (textBytes >> 20)
                                               << " MiB of texts";

    // The report is whole: every text in full, on its line.
    std::ifstream in(report, std::ios::binary);
    std::string line;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos);
        const std::string value = line.substr(equals + 1);
        if (value.size() == std::size_t { 1 } << 23 && value.find_first_not_of('a') == std::string::npos)
            names.push_back(line.substr(0, equals));
    }
    std::vector<std::string> expected { "s$" };
    for (int k = 0; k < 16; ++k)
        expected.push_back("t$[" + std::to_string(k) + "]");
    EXPECT_EQ(names, expected);
}

}
