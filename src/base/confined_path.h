#pragma once

// The one rule for a file that a program, a tool or a file read names: the
// name is Windows-1252 text with "\" or "/" between folders; a relative name
// starts at a given folder, never at the process's working folder; an absolute
// name may write the root folder's own path in any letter case (a path lower-
// or upper-cased whole) and names what lies below the root; the name below it
// keeps its letter case, and where the exact path does not exist each part is
// matched to an existing entry without regard to letter case; a name holding
// a NUL or another control character, or whose real location (".." and
// symbolic links resolved) lies outside the root folder, names no file.
//
// The root is held open and files are opened relative to it by the kernel
// (openat2 with RESOLVE_BENEATH), so that the check and the open are one step:
// a link swapped in while a file is opened is not followed out of the root.

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

enum class OpenFor {
    Reading,
    Writing, // emptied once open
    Appending,
    Updating, // reading and writing
    Facts, // O_PATH: for fstat, and as the folder of the *at() calls
};
enum class IfMissing { Fail, Create };

// A name inside an open folder, for a file that is written beside and renamed.
struct ConfinedEntry {
    FileDescriptor folder; // O_PATH; none when the name is refused
    std::string name; // the name on disk
    std::filesystem::path path; // the whole path, as path() gives it
};

// An entry of a folder listed beneath the root.
struct ConfinedListing {
    enum class Kind { Other, File, Folder };
    std::filesystem::path name; // as on disk
    Kind kind = Kind::Other; // of what a link leads to inside the root; Other for one leading outside
    bool writable = false; // the user may write it
};

class ConfinedFolder {
public:
    ConfinedFolder() = default;
    // Holds root open; nothing is found in it when root is empty or cannot be
    // opened. The root "/" confines nothing and only applies the letter-case rule.
    explicit ConfinedFolder(std::filesystem::path root);
    // Holds folder, already open (beneath another held folder, say), as the root named root.
    ConfinedFolder(FileDescriptor folder, std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }
    bool isOpen() const { return static_cast<bool>(m_folder); }

    // The file text names, relative names starting at start (a folder under
    // the root; the root when empty), opened for use. A file opened for
    // writing, appending or updating is refused when it is a regular file
    // with more than one link (a hard link may lead outside). No descriptor,
    // and errno set, when the text is refused, leads outside or cannot be opened.
    FileDescriptor open(const std::filesystem::path& start, TextView text, OpenFor use,
        IfMissing missing = IfMissing::Create) const;

    // open() for a path as it is on disk (absolute, under the root as written or
    // its real location), such as one that path() gave.
    FileDescriptor openOnDisk(const std::filesystem::path& path, OpenFor use, IfMissing missing = IfMissing::Create) const;

    // The folder holding the file text names, opened inside the root, and the
    // file's name in it: the existing entry's, whatever its case, else as written.
    ConfinedEntry openEntry(const std::filesystem::path& start, TextView text) const;

    // openEntry() for a path as it is on disk.
    ConfinedEntry entryOnDisk(const std::filesystem::path& path) const;

    // The entries of the folder at a path on disk, opened beneath the root, in
    // listing order; none when it cannot be opened or is no folder.
    std::vector<ConfinedListing> listOnDisk(const std::filesystem::path& folder) const;
    // Renames one entry to another, paths on disk: an existing entry is never
    // replaced, except by itself under another letter case. 0, else an error number.
    int renameOnDisk(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Removes the file at a path on disk (a link itself, never what it leads
    // to); false for a folder, or when it fails.
    bool removeFileOnDisk(const std::filesystem::path& path) const;
    // Makes the folder at a path on disk; false when it exists or cannot be made.
    bool makeFolderOnDisk(const std::filesystem::path& path) const;
    // Puts the file at from in the place of the entry to, paths on disk: a file
    // written beside its target and renamed over it. 0, else an error number.
    int replaceOnDisk(const std::filesystem::path& from, const std::filesystem::path& to) const;

    // The path text names, found as open() finds it, for a library that opens
    // files by name: the check without the open. Missing parts stay as written;
    // an empty path when the text is refused or leads outside.
    std::filesystem::path path(const std::filesystem::path& start, TextView text) const;

    // path() for a path as it is on disk (absolute, under the root as written or its real location).
    std::filesystem::path pathOnDisk(const std::filesystem::path& path) const;

private:
    struct Found;
    std::optional<std::filesystem::path> relativeFromText(const std::filesystem::path& start, TextView text) const;
    // How a path on disk must write the root to lie under it: a path a program
    // names may write it in any letter case; a link's target as written.
    enum class RootCase { AsWritten, Any };
    std::optional<std::filesystem::path> relativeOnDisk(const std::filesystem::path& path, RootCase rootCase = RootCase::Any) const;
    Found resolve(const std::filesystem::path& relative, int flags) const;
    Found walk(const std::filesystem::path& relative, int flags) const;
    FileDescriptor openRelative(const std::optional<std::filesystem::path>& relative, OpenFor use, IfMissing missing) const;
    ConfinedEntry entryRelative(const std::optional<std::filesystem::path>& relative) const;
    std::filesystem::path foundPath(const std::filesystem::path& relative) const;

    std::filesystem::path m_root;
    std::filesystem::path m_realRoot;
    FileDescriptor m_folder;
    bool m_confines = true;
};

// ConfinedFolder(root).path(start, text): an empty path when text is empty or
// refused, or root is empty.
std::filesystem::path confinedPath(const std::filesystem::path& root, const std::filesystem::path& start, TextView text);

// True when text holds a byte below 0x20 or 0x7F.
bool holdsControlCharacter(std::string_view text);

// True when the user may write the file held open (a descriptor of any kind, O_PATH too).
bool isWritable(const FileDescriptor& file);

// True when the file held open (a descriptor of any kind, O_PATH too) is a regular file.
bool isRegularFile(const FileDescriptor& file);

// The regular file held open (a descriptor of any kind, O_PATH too) opened again for reading,
// without a walk by name; none for any other kind of file, whose open could wait (a named pipe).
FileDescriptor reopenForReading(const FileDescriptor& file);

} // namespace base
