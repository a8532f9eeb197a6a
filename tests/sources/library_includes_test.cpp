/*
 * Tests the rule that a file includes only headers its library reaches, on a small invented build
 * and then on the real one. strayNamed feeds the invented facts and a case's includes through
 * readLibraries and strayIncludes, and shortens the result to strings. The last test reads the
 * facts file written by the build, gathers the include lines of src/ and expects no stray among
 * them.
 */
#include "folder_includes.h"
#include "library_includes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Two families over a shared core, in a tree of folders as src/ has them.
const char* const familyFacts = "library core\n"
                                "source core runwindow/statements/host.cpp\n"
                                "library lists\n"
                                "source lists runwindow/statements/lists/combo.cpp\n"
                                "links lists core\n"
                                "library buttons\n"
                                "source buttons runwindow/statements/buttons/button.cpp\n"
                                "source buttons runwindow/statements/buttons/toolbar.cpp\n"
                                "links buttons lists\n"
                                "library window\n"
                                "source window runwindow/run_window.cpp\n"
                                "source window runwindow/run_menus.cpp\n"
                                "links window core\n"
                                "links window lists\n"
                                "library charts\n"
                                "shared charts\n"
                                "source charts runwindow/chart_module.cpp\n"
                                "loads window charts\n"
                                "library view\n"
                                "shared view\n"
                                "source view runwindow/statements/web/view.cpp\n"
                                "links buttons view\n";

// The facts are read afresh for each case, so no case depends on another. The line number and text
// are fillers, because strayIncludes judges by the file and the header alone.
std::vector<std::string> strayNamed(const std::vector<std::pair<std::string, std::string>>& fileAndHeader)
{
    std::istringstream facts(familyFacts);
    const sources::Libraries libraries = sources::readLibraries(facts);
    std::vector<std::pair<sources::Line, std::string>> lines;
    for (const auto& [file, header] : fileAndHeader)
        lines.push_back({ { file, 1, "#include \"" + header + "\"" }, header });
    std::vector<std::string> named;
    for (const auto& include : sources::strayIncludes(libraries, lines))
        named.push_back(include.line.file.generic_string() + " -> " + include.header);
    return named;
}

TEST(LibraryIncludes, AnIncludeOfALibraryNotLinkedIsNamedWithItsFile)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> includes;
        // Expected as "file -> header", in the order of the includes, which strayIncludes keeps.
        std::vector<std::string> stray;
    };
    // For list_kinds.h there is no list_kinds.cpp, so its folder makes it part of lists. The
    // window links lists and may include it; host.cpp is in core, which links nothing, and may
    // not. For view.cpp, the shared view is held by buttons, which links lists, which links core:
    // combo.h is within reach, but window is not. From button.cpp the way up is closed, since
    // buttons is not shared, so window stays out of reach there as well.
    const std::vector<Case> cases = {
        { "its own library's header", { { "runwindow/statements/buttons/button.cpp", "runwindow/statements/buttons/toolbar.h" } },
            {} },
        { "a library linked directly", { { "runwindow/statements/lists/combo.cpp", "runwindow/statements/host.h" } }, {} },
        { "a library linked through another",
            { { "runwindow/statements/buttons/toolbar.cpp", "runwindow/statements/host.h" } }, {} },
        { "a sibling family not linked",
            { { "runwindow/statements/lists/combo.cpp", "runwindow/statements/buttons/toolbar.h" } },
            { "runwindow/statements/lists/combo.cpp -> runwindow/statements/buttons/toolbar.h" } },
        { "a library that links the including one",
            { { "runwindow/statements/host.cpp", "runwindow/run_window.h" } },
            { "runwindow/statements/host.cpp -> runwindow/run_window.h" } },
        { "a header without a source of its name belongs to its folder's library",
            { { "runwindow/run_menus.cpp", "runwindow/statements/lists/list_kinds.h" },
                { "runwindow/statements/host.cpp", "runwindow/statements/lists/list_kinds.h" } },
            { "runwindow/statements/host.cpp -> runwindow/statements/lists/list_kinds.h" } },
        { "a header's own includes follow its library's links",
            { { "runwindow/statements/lists/combo.h", "runwindow/statements/buttons/button.h" } },
            { "runwindow/statements/lists/combo.h -> runwindow/statements/buttons/button.h" } },
        { "a module reaches what its loader reaches", { { "runwindow/chart_module.cpp", "runwindow/statements/lists/combo.h" } },
            {} },
        { "a shared library reaches what the libraries linking it reach",
            { { "runwindow/statements/web/view.cpp", "runwindow/statements/lists/combo.h" },
                { "runwindow/statements/web/view.cpp", "runwindow/run_window.h" } },
            { "runwindow/statements/web/view.cpp -> runwindow/run_window.h" } },
        { "a library linking a shared one reaches no further",
            { { "runwindow/statements/buttons/button.cpp", "runwindow/run_window.h" } },
            { "runwindow/statements/buttons/button.cpp -> runwindow/run_window.h" } },
        { "a folder of no library, or inside one", { { "tools/probe.cpp", "runwindow/run_window.h" },
            { "runwindow/statements/buttons/icons/icon_set.h", "runwindow/statements/lists/combo.h" } }, {} },
    };
    // The case's description is printed on a mismatch, as all cases run in the one test.
    for (const Case& c : cases)
        EXPECT_EQ(strayNamed(c.includes), c.stray) << c.what;
}

TEST(LibraryIncludes, EveryFileIncludesOnlyWhatItsLibraryLinks)
{
    std::ifstream facts(QAROS_LIBRARY_FACTS);
    // Without facts no file would have a library, strayIncludes would skip every include, and the
    // test would pass having checked nothing.
    ASSERT_TRUE(facts) << QAROS_LIBRARY_FACTS;
    const sources::Libraries libraries = sources::readLibraries(facts);
    // A known source and a known link show that the facts hold real content in the expected form.
    // If a key is absent, at() throws, which also fails the test.
    ASSERT_EQ(libraries.libraryOf.at("runwindow/statements/buttons/buttons_registration.cpp"), "runwindow_statements_buttons");
    ASSERT_TRUE(libraries.links.at("runwindow_statements_buttons").contains("runwindow_statements_lists"));
    const fs::path src = fs::path(QAROS_SOURCE_DIR) / "src";
    std::vector<std::pair<sources::Line, std::string>> lines;
    // linesWhere reads src/ by default and gives paths relative to it, the same form as the files
    // in the facts, so librariesOf can look them up directly.
    for (const auto& line : sources::linesWhere([](const sources::Line& line) {
             return line.text.find("#include \"") != std::string::npos;
         })) {
        const std::string header = sources::includedHeader(line.text);
        // Keeps the headers that exist under src/ by the name written. Others, such as those of
        // outside libraries, have no place in the facts.
        if (!header.empty() && fs::exists(src / header))
            lines.push_back({ line, header });
    }
    // Each stray include is listed with its file, line number and library, so a failure shows
    // which link is missing or which include to move.
    const auto stray = sources::strayIncludes(libraries, lines);
    EXPECT_TRUE(stray.empty()) << "includes of headers of libraries not linked:\n" << sources::listed(stray);
}

}
