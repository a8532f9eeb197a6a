#include "source_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr std::string_view IncludeLine = "#include \"";

// The file an include line names, as written: "runwindow/run_window.h".
std::string includedFile(const std::string& line)
{
    const std::string name = line.substr(IncludeLine.size());
    return name.substr(0, name.find('"'));
}

// The names of the test headers that bring run_window.h in, themselves or through others.
std::set<std::string> headersBringingTheWindow(const std::vector<sources::Line>& includes)
{
    std::set<std::string> bringing;
    for (bool grew = true; grew;) {
        grew = false;
        for (const sources::Line& line : includes) {
            const std::string header = line.file.filename().string();
            if (line.file.extension() != ".h" || bringing.contains(header))
                continue;
            const std::string included = includedFile(line.text);
            if (included == "runwindow/run_window.h" || bringing.contains(std::filesystem::path(included).filename().string())) {
                bringing.insert(header);
                grew = true;
            }
        }
    }
    return bringing;
}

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

// Neither itself nor through a test header such as a window fixture.
TEST(RunWindowHeader, NoFamilyTestIncludesIt)
{
    const auto includes = sources::linesWhere([](const sources::Line& line) { return line.text.starts_with(IncludeLine); }, "tests");
    const std::set<std::string> bringing = headersBringingTheWindow(includes);
    EXPECT_TRUE(bringing.contains("window_run.h")) << "the window fixture is not seen to bring run_window.h in";
    std::vector<sources::Line> including;
    for (const sources::Line& line : includes) {
        const std::string included = includedFile(line.text);
        if (testsAFamily(line.file)
            && (included == "runwindow/run_window.h" || bringing.contains(std::filesystem::path(included).filename().string())))
            including.push_back(line);
    }
    EXPECT_TRUE(including.empty()) << "family tests that include run_window.h in place of the test host:\n"
                                   << sources::listed(including);
}

}
