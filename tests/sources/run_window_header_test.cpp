#include "source_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The window's own files and the host that opens it for a run.
bool holdsTheWindow(const std::filesystem::path& file)
{
    const std::string folder = file.parent_path().generic_string();
    return folder == "runwindow" || folder == "runwindow/statements/window" || file.generic_string().starts_with("desktop/run_window_runner.");
}

// The tests of the statement families, outside the window's own family (statements/window/).
bool testsAFamily(const std::filesystem::path& file)
{
    const std::string name = file.generic_string();
    return name.starts_with("runwindow/statements/") && !name.starts_with("runwindow/statements/window/");
}

TEST(RunWindowHeader, NoFileOutsideTheWindowAndItsHostIncludesIt)
{
    const auto including = sources::linesWhere([](const sources::Line& line) {
        return line.text.starts_with("#include \"runwindow/run_window.h\"") && !holdsTheWindow(line.file);
    });
    EXPECT_TRUE(including.empty()) << "files outside the window and its host that include run_window.h:\n"
                                   << sources::listed(including);
}

TEST(RunWindowHeader, NoFamilyTestIncludesIt)
{
    const auto including = sources::linesWhere(
        [](const sources::Line& line) {
            return line.text.starts_with("#include \"runwindow/run_window.h\"") && testsAFamily(line.file);
        },
        "tests");
    EXPECT_TRUE(including.empty()) << "family tests that include run_window.h in place of the test host:\n"
                                   << sources::listed(including);
}

}
