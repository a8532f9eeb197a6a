// The guide's timer chapter teaches a program that runs: its example, taken from the chapter's
// text, beats in a real run window as the chapter says.

#include "window_run.h"

#include "kiv/statements/engine_statements.h"

#include "base/windows1252.h"
#include "support/test_output.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace runwindow;

// The blocks of a chapter's example: the lines after "exemple" indented by two blanks, in
// Windows-1252 with CR LF; a line starting with "!" after one that does not starts a block.
std::vector<std::string> exampleBlocks(const std::filesystem::path& chapter)
{
    std::ifstream in(chapter, std::ios::binary);
    std::vector<std::string> blocks;
    bool inExample = false;
    bool lastWasHeader = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "exemple") {
            inExample = true;
            continue;
        }
        if (!inExample || !line.starts_with("  "))
            inExample = false;
        if (!inExample)
            continue;
        std::string program = line.substr(2);
        if (program.starts_with("! "))
            program = "!\t" + program.substr(2);
        const bool header = program.starts_with("!");
        if (header && !lastWasHeader)
            blocks.emplace_back();
        lastWasHeader = header;
        if (!blocks.empty())
            blocks.back() += base::utf8ToWindows1252(program) + "\r\n";
    }
    return blocks;
}

TEST(GuideTimerChapter, ItsExampleBeatsOnceTheTimerHasItsInterval)
{
    const auto blocks = exampleBlocks(std::filesystem::path(QAROS_SOURCE_DIR) / "resources" / "guide" / "4 - une minuterie.txt");
    ASSERT_EQ(blocks.size(), 2u);
    test::WindowRun program { qaros::test::installFolder("guide_timer") };
    kiv::registerEngineStatements(program.run.engine);
    ASSERT_TRUE(program.startShown(blocks));
    EXPECT_EQ(program.run.global("battements"), "0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.run.global("battements") == "1"; }, 2500))
        << "the timer never called its procedure; the run ended with error " << program.window->session().endError();
    EXPECT_EQ(program.run.global("etat"), "1");
}

}
