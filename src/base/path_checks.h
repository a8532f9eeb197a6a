#pragma once

#include <filesystem>

namespace base {

// Checks and folder creation that report a failure as false instead of throwing.
bool pathExists(const std::filesystem::path& path);
bool isFolder(const std::filesystem::path& path);
bool isFile(const std::filesystem::path& path);
bool makeFolder(const std::filesystem::path& folder);

} // namespace base
