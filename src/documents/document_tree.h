#pragma once

// The documents tree of the documents panel, read from a folder. In the documentation library
// (mode 0) each sub-folder is a group and each ".rtf" file in it an entry. In a favourites folder
// (mode 1) each sub-folder not ending in "-rla" is a group and each program file (".bin", not
// "-rla.bin") an entry; the group named like the miscellany stands for the folder itself. Names
// are the files' names as text; keys are the names in capitals, an entry's key "GROUP:NAME".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace documents {

enum class FolderMode { Library = 0, Favourites = 1 };

struct TreeEntry {
    std::string key, caption, name;
};

struct TreeGroup {
    std::string key, caption, name;
    std::vector<TreeEntry> entries;
};

// A folder counts when it is a plain folder: not hidden (no leading "."), not read-only, no link.
bool isListedFolder(const std::filesystem::directory_entry& entry);

// The names of the sub-folders of folder that count, in listing order.
std::vector<std::string> listedFolders(const std::filesystem::path& folder);

// Blanks removed at both ends, the first letter in capitals.
std::string capitalizeFirst(std::string_view name);
// The name in capitals, accented letters included.
std::string keyOf(std::string_view name);
// Whether two names are the same, letters compared without case.
bool sameName(std::string_view a, std::string_view b);

std::vector<TreeGroup> readDocumentTree(const std::filesystem::path& root, FolderMode mode, std::string_view miscellany);

// A group's folder: for the miscellany in mode 1, the favourites folder itself.
std::filesystem::path groupFolder(const std::filesystem::path& root, FolderMode mode, std::string_view group, std::string_view miscellany);

// The document an entry opens: mode 0 the ".rtf" file, mode 1 the program's "Doc.rtf" inside its
// package folder.
std::filesystem::path entryDocument(
    const std::filesystem::path& root, FolderMode mode, std::string_view group, std::string_view entry, std::string_view miscellany);

// A program's companion document: root / group / name ".rtf", the miscellany's own name included.
std::filesystem::path companionDocument(const std::filesystem::path& root, std::string_view group, std::string_view name);

}
