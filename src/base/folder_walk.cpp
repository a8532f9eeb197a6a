/*
 * Lists folders and walks their trees through open descriptors, and tests names against wildcard
 * masks. Both kinds of walk take their entries from listFolder, which filters and sorts what
 * entriesOf reads, and go down through openSubfolder. Paths are built alongside the descriptors
 * only to name the results; they are not used to open anything below the starting folder. Each
 * level of recursion keeps its descriptor open until its sub-tree is done, so a deep tree holds as
 * many descriptors as it has levels.
 */
#include "base/folder_walk.h"

#include "base/install_folder.h"
#include "base/text.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace base {

namespace {

struct FolderEntries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// The visible files and folders of the folder held open, without following links, in name order.
FolderEntries listFolder(const FileDescriptor& folder)
{
    FolderEntries entries;
    for (HeldEntry& entry : entriesOf(folder)) {
        if (entry.name.starts_with('.'))
            continue;
        // The facts describe a link itself, so a link is neither a folder nor a regular file and
        // drops out here, as do sockets and devices.
        if (S_ISDIR(entry.facts.st_mode))
            entries.folders.push_back(std::move(entry.name));
        else if (S_ISREG(entry.facts.st_mode))
            entries.files.push_back(std::move(entry.name));
    }
    // The order is by byte value, not by language rules: "B" comes before "a".
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return entries;
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// Name "abcbd" with mask "a*bd": after "a" the star is noted at name position 1, "b" matches, "c"
// fails against "d", and the star takes one more character at a time until "bd" fits at position
// 3.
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
    // The name is used up; stars left in the mask may stand for nothing, anything else left means
    // no match.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

void walkFiles(const FileDescriptor& folder, const std::filesystem::path& shown, TextView mask,
    std::vector<std::filesystem::path>& files, std::size_t limit)
{
    const FolderEntries entries = listFolder(folder);
    for (const auto& file : entries.files) {
        // The limit counts what the list held before the call too: with 8 paths in it and a limit
        // of 10, at most 2 are added.
        if (files.size() >= limit)
            return;
        const std::filesystem::path path = shown / std::filesystem::path(file);
        if (matchesFileMask(fileNameText(path.filename()), mask))
            files.push_back(path);
    }
    for (const auto& sub : entries.folders) {
        if (files.size() >= limit)
            return;
        if (const FileDescriptor opened = openSubfolder(folder, sub))
            walkFiles(opened, shown / std::filesystem::path(sub), mask, files, limit);
    }
}

}

// For a name without a dot, the mask "report.*" is also tried as "report"; "report.txt" goes to
// the full match below.
bool matchesFileMask(TextView nameText, TextView maskText)
{
    const std::string_view name = nameText.bytes();
    const std::string_view mask = maskText.bytes();
    if (mask == "*.*" || mask == "*")
        return true;
    // "name.*" also matches "name" without an extension, as the system's masks expect.
    if (mask.ends_with(".*") && name.find('.') == std::string_view::npos && matchFrom(name, mask.substr(0, mask.size() - 2)))
        return true;
    return matchFrom(name, mask);
}

std::vector<HeldEntry> entriesOf(const FileDescriptor& folder)
{
    std::vector<HeldEntry> entries;
    if (!folder)
        return entries;
    // A listing of its own, so that the folder held open keeps its descriptor and position.
    FileDescriptor listed(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listed)
        return entries;
    const std::unique_ptr<DIR, FolderCloser> listing(::fdopendir(listed.get()));
    if (!listing)
        return entries;
    // From here the DIR owns the descriptor and closedir closes it, so it must be released to
    // avoid a second close. Releasing only after fdopendir succeeds leaves it with its first owner
    // on failure.
    const int at = listed.release();
    while (const dirent* entry = ::readdir(listing.get())) {
        HeldEntry held { entry->d_name };
        if (held.name == "." || held.name == "..")
            continue;
        // An entry that vanished since it was read has no facts and is left out.
        if (::fstatat(at, held.name.c_str(), &held.facts, AT_SYMLINK_NOFOLLOW) == 0)
            entries.push_back(std::move(held));
    }
    return entries;
}

FileDescriptor openSubfolder(const FileDescriptor& folder, const std::string& name)
{
    // The name must be a single part: O_NOFOLLOW guards only the last part of a path, and ".."
    // would climb out of the folder.
    if (!folder || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return {};
    return FileDescriptor(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

FileDescriptor openFolder(const std::filesystem::path& path)
{
    return path.empty() ? FileDescriptor() : FileDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void collectSubfolders(const FileDescriptor& folder, const std::filesystem::path& shown, std::vector<std::filesystem::path>& folders)
{
    // Added before any descent, which gives the pre-order, and added even when the folder could
    // not be opened.
    folders.push_back(shown);
    for (const auto& sub : listFolder(folder).folders)
        if (const FileDescriptor opened = openSubfolder(folder, sub))
            collectSubfolders(opened, shown / std::filesystem::path(sub), folders);
}

void collectSubfolders(const std::filesystem::path& folder, std::vector<std::filesystem::path>& folders)
{
    collectSubfolders(openFolder(folder), folder, folders);
}

void collectFiles(const FileDescriptor& folder, const std::filesystem::path& shown, TextView mask,
    std::vector<std::filesystem::path>& files, std::size_t limit)
{
    walkFiles(folder, shown, mask, files, limit);
}

void collectFiles(const std::filesystem::path& folder, TextView mask, std::vector<std::filesystem::path>& files,
    std::size_t limit)
{
    collectFiles(openFolder(folder), folder, mask, files, limit);
}

}
