#pragma once

// Recursive folder walks. Entries whose names begin with "." (hidden) are never
// visited and symbolic links are never followed; a folder's entries come in
// name order, so a walk gives the same list on every machine.

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace base {

// The most files one walk collects (the archives count them in 16 bits).
constexpr std::size_t maxWalkFiles = 32767;

// True when the Windows-1252 name matches the mask, ignoring case: "*" any run
// of characters, "?" one character; "*.*" matches every name, with or without a dot.
bool matchesFileMask(std::string_view name, std::string_view mask);

// Appends the folder and every folder below it, in pre-order: a folder, then
// the whole tree of its first sub-folder, then of its second.
void collectSubfolders(const std::filesystem::path& folder, std::vector<std::filesystem::path>& folders);

// Appends every file of the tree whose name matches mask: the files of a folder,
// then the tree of each sub-folder. Stops once the list holds limit paths.
void collectFiles(const std::filesystem::path& folder, std::string_view mask, std::vector<std::filesystem::path>& files,
    std::size_t limit = maxWalkFiles);

}
