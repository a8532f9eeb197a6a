/*
 * Finds includes that lead from one folder to another beside it, and those among them that form
 * loops. folderIncludes() turns each line and its header into an edge between the folders where
 * the two paths part, includesInLoops() keeps the edges whose target leads back to their source,
 * and listed() writes them out one a line.
 */
#include "folder_includes.h"

#include <map>
#include <regex>
#include <set>

namespace sources {

namespace {

// The file name is left out: "a/b/c.h" gives a and b, "c.h" gives nothing.
std::vector<std::string> folderParts(const std::filesystem::path& file)
{
    std::vector<std::string> parts;
    for (const auto& part : file.parent_path())
        parts.push_back(part.string());
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? "/" : "") + parts[i];
    return text;
}

}

// Empty for a line without a quoted include, so also for one in angle brackets or behind comment
// signs.
std::string includedHeader(const std::string& text)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::smatch match;
    return std::regex_search(text, match, include) ? match[1].str() : std::string();
}

std::vector<FolderInclude> folderIncludes(const std::vector<std::pair<Line, std::string>>& lineAndHeader)
{
    std::vector<FolderInclude> includes;
    for (const auto& [line, header] : lineAndHeader) {
        const auto from = folderParts(line.file);
        const auto to = folderParts(header);
        std::size_t shared = 0;
        while (shared < from.size() && shared < to.size() && from[shared] == to[shared])
            ++shared;
        // "a/b/x.cpp" including "a/c/y.h" shares one part and gives a/b -> a/c. When one folder
        // lies within the other, or both are the same, there is no edge.
        if (shared < from.size() && shared < to.size())
            includes.push_back({ joined(from, shared + 1), joined(to, shared + 1), line });
    }
    return includes;
}

std::vector<FolderInclude> includesInLoops(const std::vector<FolderInclude>& includes)
{
    std::map<std::string, std::set<std::string>> next;
    for (const FolderInclude& include : includes)
        next[include.from].insert(include.to);
    const auto reaches = [&next](const std::string& start, const std::string& goal) {
        // Folders already seen are not opened again; without this a loop that misses the goal
        // would never end.
        std::set<std::string> seen { start };
        std::vector<std::string> open { start };
        while (!open.empty()) {
            const std::string folder = open.back();
            open.pop_back();
            if (folder == goal)
                return true;
            for (const std::string& to : next[folder])
                if (seen.insert(to).second)
                    open.push_back(to);
        }
        return false;
    };
    std::vector<FolderInclude> inLoops;
    for (const FolderInclude& include : includes)
        if (reaches(include.to, include.from))
            inLoops.push_back(include);
    return inLoops;
}

std::string listed(const std::vector<FolderInclude>& includes)
{
    std::string text;
    for (const FolderInclude& include : includes)
        text += include.from + " -> " + include.to + ": " + include.line.file.string() + ":"
            + std::to_string(include.line.number) + ": " + include.line.text + "\n";
    return text;
}

}
