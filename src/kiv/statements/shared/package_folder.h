#pragma once
// The running program's package folder: the program file's path without its
// ".bin", followed by "-rla", beside the program file.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kiv {

class Engine;

// The folder's path as a program writes it; nothing while no program file is
// known (a path of fewer than four characters).
std::optional<base::Text> packageFolderText(const Engine& engine);
// The same as an absolute path, found without regard to case.
std::optional<std::filesystem::path> packageFolder(const Engine& engine);

// Deletes a folder and all it holds (guarded as the shared file operations
// are), opened beneath the install folder held open and walked by the folders
// held open. When the process's current folder lies in it, the install folder
// becomes the current folder first. True when the folder is gone.
bool removeWholeFolder(const Engine& engine, const std::filesystem::path& folder);

} // namespace kiv
