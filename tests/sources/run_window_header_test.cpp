#include "source_files.h"

#include <gtest/gtest.h>

#include <set>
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

// Family tests that still build the whole window.
bool runsOnTheWholeWindow(const std::filesystem::path& file)
{
    static const std::set<std::string> listed {
        "runwindow/statements/buttons/frame_panel_test.cpp",
        "runwindow/statements/drawing/chart_axes_test.cpp",
        "runwindow/statements/drawing/drawing_statements_test.cpp",
        "runwindow/statements/drawing/framed_caption_test.cpp",
        "runwindow/statements/drawing/gdiplus_statements_test.cpp",
        "runwindow/statements/drawing/mouse_test.cpp",
        "runwindow/statements/drawing/screen_drawing_test.cpp",
        "runwindow/statements/input/joystick_statement_test.cpp",
        "runwindow/statements/input/keyboard_statement_test.cpp",
        "runwindow/statements/network/network_statements_test.cpp",
        "runwindow/statements/pictures/image_objects_test.cpp",
        "runwindow/statements/pictures/picture_statements_test.cpp",
        "runwindow/statements/scene3d/scene3d_test.cpp",
        "runwindow/statements/sound/avi_recording_test.cpp",
        "runwindow/statements/sound/sound_statements_test.cpp",
        "runwindow/statements/sound/wave_editor_test.cpp",
        "runwindow/statements/sprites/animation_test.cpp",
        "runwindow/statements/surfaces/frame_edit_test.cpp",
        "runwindow/statements/values/drawn_bar_test.cpp",
        "runwindow/statements/values/value_statements_test.cpp",
    };
    return listed.contains(file.generic_string());
}

TEST(RunWindowHeader, NoFileOutsideTheWindowAndItsHostIncludesIt)
{
    const auto including = sources::linesWhere([](const sources::Line& line) {
        return line.text.starts_with("#include \"runwindow/run_window.h\"") && !holdsTheWindow(line.file);
    });
    EXPECT_TRUE(including.empty()) << "files outside the window and its host that include run_window.h:\n"
                                   << sources::listed(including);
}

TEST(RunWindowHeader, NoFamilyTestIncludesItButTheListedOnes)
{
    const auto including = sources::linesWhere(
        [](const sources::Line& line) {
            return line.text.starts_with("#include \"runwindow/run_window.h\"") && testsAFamily(line.file)
                && !runsOnTheWholeWindow(line.file);
        },
        "tests");
    EXPECT_TRUE(including.empty()) << "family tests that include run_window.h in place of the test host:\n"
                                   << sources::listed(including);
}

}
