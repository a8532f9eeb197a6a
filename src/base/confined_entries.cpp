// The changes and listings of ConfinedFolder: each is made relative to a
// folder opened beneath the root, so that a link swapped in on the way is not followed.

#include "base/confined_path.h"

#include <cerrno>
#include <memory>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

namespace {

// Looks at the entry itself, so a symbolic link is reported as a link. An entry whose name was
// refused has no folder and gives false, the same answer as a missing file.
bool statusOf(const ConfinedEntry& entry, struct stat& status)
{
    return entry.folder && ::fstatat(entry.folder.get(), entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// closedir also closes the descriptor the stream was made from.
struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

}

bool isWritable(const FileDescriptor& file)
{
    // The path under /proc leads to the open file itself, so a rename since the open does not
    // matter, and an O_PATH descriptor serves as well.
    return file && ::access(("/proc/self/fd/" + std::to_string(file.get())).c_str(), W_OK) == 0;
}

bool isRegularFile(const FileDescriptor& file)
{
    struct stat status {};
    return file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

FileDescriptor reopenForReading(const FileDescriptor& file)
{
    if (!isRegularFile(file))
        return {};
    // This open makes a new file description: reading starts at byte 0 and does not move the
    // position of the descriptor passed in.
    return FileDescriptor(::open(("/proc/self/fd/" + std::to_string(file.get())).c_str(), O_RDONLY | O_CLOEXEC));
}

std::vector<ConfinedListing> ConfinedFolder::listOnDisk(const fs::path& folder) const
{
    std::vector<ConfinedListing> entries;
    FileDescriptor opened = openOnDisk(folder, OpenFor::Reading, IfMissing::Fail);
    struct stat status {};
    if (!opened || ::fstat(opened.get(), &status) != 0 || !S_ISDIR(status.st_mode))
        return entries;
    const std::unique_ptr<DIR, FolderCloser> listing(::fdopendir(opened.get()));
    if (!listing)
        return entries;
    // After fdopendir succeeds the stream owns the descriptor, so it is released here to be closed
    // once. Had fdopendir failed, opened would still close it. The plain number stays valid as
    // long as listing lives.
    const int at = opened.release();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        ConfinedListing listed { fs::path(name) };
        // A link is followed only beneath the root; one leading outside is of no kind.
        FileDescriptor file(::openat(at, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (file && ::fstat(file.get(), &status) == 0 && S_ISLNK(status.st_mode))
            file = openOnDisk(folder / name, OpenFor::Facts, IfMissing::Fail);
        if (file && ::fstat(file.get(), &status) == 0) {
            listed.kind = S_ISDIR(status.st_mode) ? ConfinedListing::Kind::Folder
                : S_ISREG(status.st_mode)         ? ConfinedListing::Kind::File
                                                  : ConfinedListing::Kind::Other;
            listed.writable = isWritable(file);
        }
        // An entry that could not be opened, such as one removed since readdir returned it, is
        // still listed, as Other and not writable.
        entries.push_back(std::move(listed));
    }
    return entries;
}

int ConfinedFolder::renameOnDisk(const fs::path& from, const fs::path& to) const
{
    const ConfinedEntry source = entryOnDisk(from);
    const ConfinedEntry target = entryOnDisk(to);
    struct stat moved {};
    if (!statusOf(source, moved))
        return ENOENT;
    if (!target.folder)
        return EACCES;
    struct stat present {};
    if (statusOf(target, present)) {
        // Device and inode tell whether both names lead to one file; a different file in the way
        // gives EEXIST and both stay untouched.
        if (present.st_dev != moved.st_dev || present.st_ino != moved.st_ino)
            return EEXIST;
        return ::renameat(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str()) == 0 ? 0 : errno;
    }
    // The target was absent a moment ago, but another process may have made it since.
    // RENAME_NOREPLACE has the kernel check again within the rename, failing with EEXIST.
    return ::renameat2(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                                                               : errno;
}

bool ConfinedFolder::removeFileOnDisk(const fs::path& path) const
{
    const ConfinedEntry entry = entryOnDisk(path);
    struct stat status {};
    // With flags 0 unlinkat refuses a folder, even one put there after the check.
    return statusOf(entry, status) && S_ISREG(status.st_mode) && ::unlinkat(entry.folder.get(), entry.name.c_str(), 0) == 0;
}

bool ConfinedFolder::makeFolderOnDisk(const fs::path& path) const
{
    const ConfinedEntry entry = entryOnDisk(path);
    // entryOnDisk gives an existing entry's own name, so asking for "DATA" where "Data" exists
    // fails here instead of making a second folder. The umask narrows 0777.
    return entry.folder && ::mkdirat(entry.folder.get(), entry.name.c_str(), 0777) == 0;
}

int ConfinedFolder::replaceOnDisk(const fs::path& from, const fs::path& to) const
{
    const ConfinedEntry source = entryOnDisk(from);
    const ConfinedEntry target = entryOnDisk(to);
    struct stat moved {};
    if (!statusOf(source, moved))
        return ENOENT;
    if (!S_ISREG(moved.st_mode))
        return EINVAL;
    if (!target.folder)
        return EACCES;
    // The rename swaps the target in one step, so a reader finds the old file or the new one. With
    // "Report.txt" on disk, a target written "REPORT.TXT" replaces that entry and keeps its
    // spelling.
    return ::renameat(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str()) == 0 ? 0 : errno;
}

}
