#pragma once

// The install folder of the source tree: the pictures, samples and texts a fresh install copies.

#include <filesystem>

inline const std::filesystem::path Install = std::filesystem::path(QAROS_SOURCE_DIR) / "resources" / "install";
