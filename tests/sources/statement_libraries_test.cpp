/*
 * Checks how the build files and sources of src/runwindow are written by searching their text:
 * each folder in statements/ makes a library, the window names its sources, and its event routing
 * includes no family header.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path runWindowFolder = fs::path(QAROS_SOURCE_DIR) / "src" / "runwindow";

// A file that cannot be opened gives an empty text, so callers that look for something absent must
// first check that it is not empty.
std::string contentOf(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StatementLibraries, EveryFamilyFolderBuildsAsALibraryOfItsOwn)
{
    int families = 0;
    for (const auto& entry : fs::directory_iterator(runWindowFolder / "statements")) {
        if (!entry.is_directory())
            continue;
        ++families;
        const fs::path cmake = entry.path() / "CMakeLists.txt";
        EXPECT_NE(contentOf(cmake).find("qaros_library("), std::string::npos)
            << entry.path().filename() << " has no CMakeLists.txt that makes its library";
    }
    // An empty statements/ folder would otherwise pass unchecked.
    EXPECT_GT(families, 0);
}

TEST(StatementLibraries, TheRunWindowListsItsSourcesByName)
{
    const std::string cmake = contentOf(runWindowFolder / "CMakeLists.txt");
    ASSERT_FALSE(cmake.empty());
    EXPECT_EQ(cmake.find("GLOB"), std::string::npos) << "src/runwindow/CMakeLists.txt gathers its sources with a glob";
}

TEST(StatementLibraries, TheWindowRoutesItsControlsEventsWithoutAFamilysHeader)
{
    // A further slash after this prefix marks a family's folder: "runwindow/statements/host.h" is
    // allowed, "runwindow/statements/lists/combo.h" is not.
    const std::string family = "#include \"runwindow/statements/";
    for (const char* file : { "control_events.h", "control_events.cpp" }) {
        const std::string text = contentOf(runWindowFolder / file);
        ASSERT_FALSE(text.empty()) << file;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(line.starts_with(family) && line.find('/', family.size()) != std::string::npos)
                << file << " includes a family's header: " << line;
    }
}

}
