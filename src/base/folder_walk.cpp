#include "base/folder_walk.h"

#include "base/install_folder.h"
#include "base/text.h"

#include <algorithm>
#include <system_error>

namespace base {

namespace {

struct FolderEntries {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
};

// The visible entries of one folder, without following links, in name order.
FolderEntries listFolder(const std::filesystem::path& folder)
{
    FolderEntries entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& path = it->path();
        if (fileNameText(path.filename()).starts_with('.'))
            continue;
        std::error_code statusError;
        const auto status = it->symlink_status(statusError);
        if (statusError)
            continue;
        if (std::filesystem::is_directory(status))
            entries.folders.push_back(path);
        else if (std::filesystem::is_regular_file(status))
            entries.files.push_back(path);
    }
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return entries;
}

bool matchFrom(std::string_view name, std::string_view mask)
{
    // Iterative wildcard match with one back-tracking point for the last "*".
    std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || lowerCase(mask[m]) == lowerCase(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

void walkFiles(const std::filesystem::path& folder, std::string_view mask, std::vector<std::filesystem::path>& files,
    std::size_t limit)
{
    const FolderEntries entries = listFolder(folder);
    for (const auto& file : entries.files) {
        if (files.size() >= limit)
            return;
        if (matchesFileMask(fileNameText(file.filename()), mask))
            files.push_back(file);
    }
    for (const auto& sub : entries.folders) {
        if (files.size() >= limit)
            return;
        walkFiles(sub, mask, files, limit);
    }
}

}

bool matchesFileMask(std::string_view name, std::string_view mask)
{
    if (mask == "*.*" || mask == "*")
        return true;
    // "name.*" also matches "name" without an extension, as the system's masks expect.
    if (mask.ends_with(".*") && name.find('.') == std::string_view::npos && matchFrom(name, mask.substr(0, mask.size() - 2)))
        return true;
    return matchFrom(name, mask);
}

void collectSubfolders(const std::filesystem::path& folder, std::vector<std::filesystem::path>& folders)
{
    folders.push_back(folder);
    for (const auto& sub : listFolder(folder).folders)
        collectSubfolders(sub, folders);
}

void collectFiles(const std::filesystem::path& folder, std::string_view mask, std::vector<std::filesystem::path>& files,
    std::size_t limit)
{
    walkFiles(folder, mask, files, limit);
}

}
