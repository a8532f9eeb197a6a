#pragma once

#include <string>

namespace kiv {

class Engine;

// The absolute path with every component replaced by the name stored on disk,
// found without regard to letter case beneath the install folder held open,
// double quotes removed. The empty text when the path is not absolute, a
// component is missing or it leads outside the install folder.
std::string ExpandLongPath(const Engine& engine, std::string path);

} // namespace kiv
