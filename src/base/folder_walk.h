#pragma once

// Recursive folder walks. Entries whose names begin with "." (hidden) are never
// visited and symbolic links are never followed; a folder's entries come in
// name order, so a walk gives the same list on every machine. A walk holds each
// folder open and opens the next one beneath it, so a folder swapped for a link
// while the walk runs is not followed.

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace base {

// The most files one walk collects (the archives count them in 16 bits).
constexpr std::size_t maxWalkFiles = 32767;

// True when the Windows-1252 name matches the mask, ignoring case: "*" any run
// of characters, "?" one character; "*.*" matches every name, with or without a dot.
bool matchesFileMask(TextView name, TextView mask);

// An entry of a folder held open, as it is on disk: a link's own facts.
struct HeldEntry {
    std::string name; // as on disk
    struct stat facts {};
};

// Every entry of the folder held open (a descriptor of any kind, O_PATH too)
// but "." and "..", in listing order; none when it cannot be read.
std::vector<HeldEntry> entriesOf(const FileDescriptor& folder);

// The entry name of the folder held open, opened beneath it for reading when it
// is a real folder (never through a link); no descriptor otherwise.
FileDescriptor openSubfolder(const FileDescriptor& folder, const std::string& name);

// The folder at path opened to be walked; no descriptor when it is no folder.
FileDescriptor openFolder(const std::filesystem::path& path);

// Appends the folder and every folder below it, in pre-order: a folder, then
// the whole tree of its first sub-folder, then of its second. The folder held
// open is named shown in the list, and the folders below by their names after it.
void collectSubfolders(const FileDescriptor& folder, const std::filesystem::path& shown,
    std::vector<std::filesystem::path>& folders);
void collectSubfolders(const std::filesystem::path& folder, std::vector<std::filesystem::path>& folders);

// Appends every file of the tree whose name matches mask: the files of a folder,
// then the tree of each sub-folder. Stops once the list holds limit paths.
void collectFiles(const FileDescriptor& folder, const std::filesystem::path& shown, TextView mask,
    std::vector<std::filesystem::path>& files, std::size_t limit = maxWalkFiles);
void collectFiles(const std::filesystem::path& folder, TextView mask, std::vector<std::filesystem::path>& files,
    std::size_t limit = maxWalkFiles);

}
