/*
 * Turns relative Windows-1252 names into paths under a root folder and matches them to entries on
 * disk regardless of letter case. A name is first split and checked by relativeNameParts, then
 * joined to the root, and only then looked up, so a refused name never reaches the disk.
 */
#include "base/install_folder.h"

#include "base/folder_listing.h"
#include "base/text.h"
#include "base/windows1252.h"

#include <system_error>
#include <vector>

namespace base {

InstallFolder::InstallFolder(std::filesystem::path root)
    : m_root(std::move(root))
{
}

// "web\.\htdocs\" gives "web" and "htdocs"; an empty name gives an empty list, not a refusal.
std::optional<std::vector<std::string>> relativeNameParts(std::string_view name)
{
    // The system ends a file name at a NUL character, so such a name would stand for another file.
    if (!name.empty() && (name.front() == '\\' || name.front() == '/' || name.find('\0') != std::string_view::npos))
        return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = name.size();
        const auto part = name.substr(start, end - start);
        if (part == "..")
            return std::nullopt;
        // A colon is refused until a first part has been kept, so "C:\x" and ".\C:" both fail,
        // while "a\b:c" passes.
        if (parts.empty() && part.find(':') != std::string_view::npos)
            return std::nullopt;
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

std::optional<std::filesystem::path> InstallFolder::path(TextView name) const
{
    const auto parts = relativeNameParts(name.bytes());
    if (!parts)
        return std::nullopt;
    auto result = m_root;
    for (const auto& part : *parts)
        result /= fileNamePath(base::TextView(part));
    return result;
}

std::optional<std::filesystem::path> InstallFolder::find(TextView name) const
{
    const auto exact = path(name);
    if (!exact)
        return std::nullopt;
    return findIgnoringCase(*exact);
}

std::optional<std::filesystem::path> entryIgnoringCase(const std::filesystem::path& folder, TextView name)
{
    std::error_code error;
    auto exact = folder / fileNamePath(name);
    // The entry's own status is asked for, so a link whose target is missing still counts as
    // existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, error)))
        return exact;
    return listedEntryIgnoringCase(folder, name);
}

std::filesystem::path entryPath(const std::filesystem::path& folder, TextView name)
{
    auto entry = entryIgnoringCase(folder, name);
    return entry ? std::move(*entry) : folder / fileNamePath(name);
}

std::filesystem::path findIgnoringCase(const std::filesystem::path& path)
{
    std::error_code error;
    if (path.empty() || std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return path;
    auto result = path.root_path();
    for (const auto& part : path.relative_path()) {
        if (part.empty() || part == ".") {
            result /= part;
            continue;
        }
        auto found = entryIgnoringCase(result, fileNameText(part));
        // Each part is looked up in the folder matched so far. Once a part has no match, the later
        // ones find no folder to search and stay as written.
        result = found ? std::move(*found) : result / part;
    }
    return result;
}

bool isInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    std::error_code folderError;
    std::error_code pathError;
    const auto base = std::filesystem::absolute(folder, folderError).lexically_normal();
    const auto candidate = std::filesystem::absolute(path, pathError).lexically_normal();
    if (folderError || pathError)
        return false;
    auto b = base.begin();
    auto c = candidate.begin();
    // Whole parts are compared, not characters, so "/a/bc" is not inside "/a/b".
    for (; b != base.end(); ++b, ++c) {
        if (b->empty() && std::next(b) == base.end())
            break; // trailing separator of the folder
        if (c == candidate.end() || *b != *c)
            return false;
    }
    return true;
}

}
