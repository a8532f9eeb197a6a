#pragma once
// The files that programs name. A program writes "\" or "/" between folders
// and Windows-1252 names; a relative path starts at the current folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace kiv {

class Engine;

// The path a program's text names. Where the exact path does not exist, each
// part is matched to an existing entry without regard to letter case.
std::filesystem::path scriptPath(std::string_view text);

// A file exists for the statements when it is a regular file (or a link to
// one) whose name does not begin with "." (hidden); folders do not count.
bool scriptFileExists(const std::filesystem::path& path);

// True when path lies inside the install folder (the folder itself included),
// links resolved: the statements that keep to it reach nothing else.
bool insideInstallFolder(const Engine& engine, const std::filesystem::path& path);

// A path as a program reads it: Windows-1252, "/" between folders.
std::string pathText(const std::filesystem::path& path);

} // namespace kiv
