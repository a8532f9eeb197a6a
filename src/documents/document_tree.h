#pragma once

// The documents tree of the documents panel, read from a folder. In the documentation library
// (mode 0) each sub-folder is a group and each ".rtf" file in it an entry. In a favourites folder
// (mode 1) each sub-folder not ending in "-rla" is a group and each program file (".bin", not
// "-rla.bin") an entry; the group named like the miscellany stands for the folder itself. Names
// are the files' names as text; keys are the names in capitals, an entry's key "GROUP:NAME".

#include "base/text_encoding.h"

#include <filesystem>
#include <vector>

namespace documents {

enum class FolderMode { Library = 0, Favourites = 1 };

struct TreeEntry {
    base::Text key, caption, name;
};

struct TreeGroup {
    base::Text key, caption, name;
    std::vector<TreeEntry> entries;
};

// A folder counts when it is a plain folder: not hidden (no leading "."), not read-only, no link.
bool isListedFolder(const std::filesystem::directory_entry& entry);

// The names of the sub-folders of folder that count, in listing order.
std::vector<base::Text> listedFolders(const std::filesystem::path& folder);

// Blanks removed at both ends, the first letter in capitals.
base::Text capitalizeFirst(base::TextView name);
// The name in capitals, accented letters included.
base::Text keyOf(base::TextView name);
// Whether two names are the same, letters compared without case.
bool sameName(base::TextView a, base::TextView b);

std::vector<TreeGroup> readDocumentTree(const std::filesystem::path& root, FolderMode mode, base::TextView miscellany);

// A group's folder: for the miscellany in mode 1, the favourites folder itself.
std::filesystem::path groupFolder(const std::filesystem::path& root, FolderMode mode, base::TextView group, base::TextView miscellany);

// The document an entry opens: mode 0 the ".rtf" file, mode 1 the program's "Doc.rtf" inside its
// package folder.
std::filesystem::path entryDocument(
    const std::filesystem::path& root, FolderMode mode, base::TextView group, base::TextView entry, base::TextView miscellany);

// A program's companion document: root / group / name ".rtf", the miscellany's own name included.
std::filesystem::path companionDocument(const std::filesystem::path& root, base::TextView group, base::TextView name);

}
