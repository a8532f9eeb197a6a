#pragma once

// What the folder and file list statements put into a combo box or list box of the run window.

#include <filesystem>
#include <string>
#include <vector>

namespace runwindow {

// The visible sub-folders of a folder (no hidden ones, no "." or ".."), by name; none when the
// folder cannot be read.
std::vector<std::string> subFolders(const std::filesystem::path& folder);

// The plain visible files of a folder whose names match the pattern ("*.txt", "*.*"), by name.
std::vector<std::string> matchingFiles(const std::filesystem::path& folder, const std::string& pattern);

}
