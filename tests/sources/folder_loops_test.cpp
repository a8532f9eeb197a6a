/*
 * Checks the search for folder loops on made-up includes first and then on the real tree under
 * src/. The made-up pairs of file and header become include lines in includesOf, go through
 * folderIncludes and come back from loopsNamed as short "from -> to" strings. The real tree
 * supplies its pairs through linesWhere and includedHeader, and must give no loop.
 */
#include "folder_includes.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::vector<sources::FolderInclude> includesOf(const std::vector<std::pair<std::string, std::string>>& fileAndHeader)
{
    std::vector<std::pair<sources::Line, std::string>> lines;
    // The number 1 is a filler, as loopsNamed reads only the two folders of a result.
    for (const auto& [file, header] : fileAndHeader)
        lines.push_back({ { file, 1, "#include \"" + header + "\"" }, header });
    return sources::folderIncludes(lines);
}

// The names stay in the order includesInLoops gives them, and the cases compare whole vectors, so
// order and repeats count.
std::vector<std::string> loopsNamed(const std::vector<sources::FolderInclude>& includes)
{
    std::vector<std::string> named;
    for (const auto& include : sources::includesInLoops(includes))
        named.push_back(include.from + " -> " + include.to);
    return named;
}

TEST(FolderLoops, AnIncludeBackToAFolderThatIncludesItIsNamedWithBothFolders)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> includes;
        std::vector<std::string> loops;
    };
    // In "three folders round", web reaches pageeditor, then tablebuilder, then web again, so
    // these three includes are named. The include of base/text.h is left out, because nothing
    // leads from base back to web.
    const std::vector<Case> cases = {
        { "two folders each way", { { "audio/mp3.cpp", "disc/rate.h" }, { "disc/writer.cpp", "audio/wav.h" } },
            { "audio -> disc", "disc -> audio" } },
        { "one way only", { { "audio/mp3.cpp", "base/text.h" }, { "disc/writer.cpp", "base/text.h" } }, {} },
        { "three folders round",
            { { "web/menu.cpp", "pageeditor/window.h" }, { "pageeditor/dialogs.cpp", "tablebuilder/table.h" },
                { "tablebuilder/table.cpp", "web/view.h" }, { "web/menu.cpp", "base/text.h" } },
            { "web -> pageeditor", "pageeditor -> tablebuilder", "tablebuilder -> web" } },
        { "a folder and the folders inside it",
            { { "runwindow/engine_link.cpp", "runwindow/statements/lists/combo.h" },
                { "runwindow/statements/lists/combo.cpp", "runwindow/control_kind.h" } },
            {} },
        { "sibling folders deep inside",
            { { "runwindow/statements/images/bitmap.cpp", "runwindow/statements/pictures/targets.h" },
                { "runwindow/statements/pictures/targets.cpp", "runwindow/statements/images/buffers.h" } },
            { "runwindow/statements/images -> runwindow/statements/pictures",
                "runwindow/statements/pictures -> runwindow/statements/images" } },
        { "a file of src/ itself", { { "main.cpp", "audio/wav.h" }, { "audio/wav.cpp", "main.h" } }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(loopsNamed(includesOf(c.includes)), c.loops) << c.what;
}

TEST(FolderLoops, NoTwoFoldersOfSrcIncludeEachOther)
{
    const fs::path src = fs::path(QAROS_SOURCE_DIR) / "src";
    std::vector<std::pair<sources::Line, std::string>> lines;
    for (const auto& line : sources::linesWhere([](const sources::Line& line) {
             return line.text.find("#include \"") != std::string::npos;
         })) {
        const std::string header = sources::includedHeader(line.text);
        // A name that is no path from src/ is dropped, since its folder could not be compared with
        // line.file, which is relative to src/ too.
        if (!header.empty() && fs::exists(src / header))
            lines.push_back({ line, header });
    }
    const auto loops = sources::includesInLoops(sources::folderIncludes(lines));
    EXPECT_TRUE(loops.empty()) << "folders of src/ that include each other:\n" << sources::listed(loops);
}

}
