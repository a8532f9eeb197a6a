#include "source_files.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The window's own files and the host that opens it for a run.
bool holdsTheWindow(const std::filesystem::path& file)
{
    const std::string folder = file.parent_path().generic_string();
    return folder == "runwindow" || folder == "runwindow/statements/window" || file.generic_string().starts_with("desktop/run_window_runner.");
}

// The folders whose files still take the whole window where the statement host would do: the list
// only shrinks.
const std::set<std::string> waitingForTheStatementHost = {
    "runwindow/statements",
    "runwindow/statements/buttons",
    "runwindow/statements/drawing",
    "runwindow/statements/images",
    "runwindow/statements/input",
    "runwindow/statements/layout",
    "runwindow/statements/lists",
    "runwindow/statements/network",
    "runwindow/statements/pictures",
    "runwindow/statements/printing",
    "runwindow/statements/raytracer",
    "runwindow/statements/richtext",
    "runwindow/statements/scene3d",
    "runwindow/statements/sound",
    "runwindow/statements/sprites",
    "runwindow/statements/surfaces",
    "runwindow/statements/values",
    "runwindow/statements/views",
    "runwindow/statements/web",
};

TEST(RunWindowHeader, NoFileOutsideTheWindowAndItsHostIncludesIt)
{
    const auto including = sources::linesWhere([](const sources::Line& line) {
        return line.text.starts_with("#include \"runwindow/run_window.h\"") && !holdsTheWindow(line.file)
            && !waitingForTheStatementHost.contains(line.file.parent_path().generic_string());
    });
    EXPECT_TRUE(including.empty()) << "files outside the window and its host that include run_window.h:\n"
                                   << sources::listed(including);
}

TEST(RunWindowHeader, EveryFolderWaitingForTheStatementHostStillIncludesTheWindow)
{
    std::set<std::string> including;
    for (const auto& line : sources::linesWhere([](const sources::Line& line) {
             return line.text.starts_with("#include \"runwindow/run_window.h\"");
         }))
        including.insert(line.file.parent_path().generic_string());
    for (const std::string& folder : waitingForTheStatementHost)
        EXPECT_TRUE(including.contains(folder)) << folder << " no longer includes run_window.h: take it off the list";
}

}
