#pragma once

// What the folder and file list statements put into a combo box or list box of the run window.

#include "base/text_encoding.h"

#include <filesystem>
#include <vector>

namespace runwindow {

// The visible sub-folders of a folder (no hidden ones, no "." or ".."), by name; none when the
// folder cannot be read.
std::vector<base::Text> subFolders(const std::filesystem::path& folder);

// The plain visible files of a folder whose names match the pattern ("*.txt", "*.*"), by name.
std::vector<base::Text> matchingFiles(const std::filesystem::path& folder, base::TextView pattern);

}
