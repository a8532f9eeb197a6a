#pragma once
// The running program's package folder: the program file's path without its
// ".bin", followed by "-rla", beside the program file.

#include <optional>
#include <string>

namespace kiv {

class Engine;

// The folder's path as a program writes it; nothing while no program file is
// known (a path of fewer than four characters).
std::optional<std::string> packageFolderText(const Engine& engine);

} // namespace kiv
