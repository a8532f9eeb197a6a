#pragma once

// The file manager's operations on folders and files. Deleting moves to the
// trash; nothing is replaced unless the caller asked the user first, and a
// replaced file gives way only to a complete copy.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace filemanager {

struct DiskSpace {
    std::uint64_t total = 0;
    std::uint64_t free = 0;      // free blocks, the root's reserve included
    std::uint64_t available = 0; // what the user may write
};

// The space of the volume that holds path; all 0 when it cannot be read.
DiskSpace diskSpace(const std::filesystem::path& path);

// The parent and the name of a folder path.
std::filesystem::path parentOf(const std::filesystem::path& folder);

// A new folder name inside parent: false when the name is no plain name or an
// entry of that name exists.
bool createFolder(const std::filesystem::path& parent, base::TextView name);

// Moves a file or folder into the trash; when the trash refuses it, says so
// and gives false, the item left where it is.
bool moveToTrash(const std::filesystem::path& item);

// Renames within its folder; an entry of the new name is never replaced.
bool renameEntry(const std::filesystem::path& item, base::TextView newName);

// Copies a folder with all it holds into targetFolder, under its own name;
// files that exist there are kept. Refused into itself or its own sub-folders.
bool copyFolderInto(const std::filesystem::path& source, const std::filesystem::path& targetFolder);

// Copies source to target through a work file beside it, then replaces
// target; on failure target is as it was.
bool copyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

// True when folder holds an entry of exactly that name (letter case counting).
bool holdsEntryNamed(const std::filesystem::path& folder, base::TextView name);

}
