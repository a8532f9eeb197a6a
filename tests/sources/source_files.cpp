/*
 * Reads the source files under a project folder line by line and keeps the lines a test's
 * predicate picks, then formats such lines for failure messages.
 */
#include "source_files.h"

#include <algorithm>
#include <fstream>

namespace sources {

std::vector<Line> linesWhere(const std::function<bool(const Line&)>& keep, const std::filesystem::path& folder)
{
    const std::filesystem::path root = std::filesystem::path(QAROS_SOURCE_DIR) / folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the same results and messages on each
    // run.
    std::sort(files.begin(), files.end());
    std::vector<Line> kept;
    for (const auto& file : files) {
        std::ifstream in(file);
        // One Line serves the whole file, with its number raised before keep sees it, so lines
        // count from 1.
        Line line { file.lexically_relative(root), 0, {} };
        while (std::getline(in, line.text)) {
            ++line.number;
            if (keep(line))
                kept.push_back(line);
        }
    }
    return kept;
}

std::string listed(const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& line : lines)
        text += line.file.string() + ":" + std::to_string(line.number) + ": " + line.text + "\n";
    return text;
}

}
