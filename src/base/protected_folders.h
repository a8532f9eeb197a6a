#pragma once

// The folders that a delete never touches, for every window that deletes folders.

#include <filesystem>
#include <vector>

namespace base {

// The path made absolute and canonical as far as it exists, without a closing "/".
std::filesystem::path normalPath(const std::filesystem::path& path);
// Whether item lies below folder (never folder itself).
bool liesBelow(const std::filesystem::path& item, const std::filesystem::path& folder);

// The root, mount points, the user's home, and the folders in keep together with their ancestors.
bool isProtectedFolder(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& keep);

}
