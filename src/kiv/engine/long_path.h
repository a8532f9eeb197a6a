#pragma once

#include <string>

namespace kiv {

// The path with every component replaced by the name stored on disk, found
// without regard to letter case. Removes the double quotes from path (in
// place). The empty text when the path is not absolute or a component is
// missing.
std::string ExpandLongPath(std::string& path);

} // namespace kiv
