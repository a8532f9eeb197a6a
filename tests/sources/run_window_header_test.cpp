#include "source_files.h"

#include <gtest/gtest.h>

namespace {

// The window's own files and the host that opens it for a run.
bool holdsTheWindow(const std::filesystem::path& file)
{
    const std::string folder = file.parent_path().generic_string();
    return folder == "runwindow" || folder == "runwindow/statements/window" || file.generic_string().starts_with("desktop/run_window_runner.");
}

TEST(RunWindowHeader, NoFileOutsideTheWindowAndItsHostIncludesIt)
{
    const auto including = sources::linesWhere([](const sources::Line& line) {
        return line.text.starts_with("#include \"runwindow/run_window.h\"") && !holdsTheWindow(line.file);
    });
    EXPECT_TRUE(including.empty()) << "files outside the window and its host that include run_window.h:\n"
                                   << sources::listed(including);
}

}
