/*
 * Looks an absolute path up through scriptPath and returns it only when the file found can also be
 * opened.
 */
#include "kiv/engine/long_path.h"

#include "kiv/engine/script_path.h"

#include <algorithm>

namespace kiv {

std::string ExpandLongPath(const Engine& engine, std::string path)
{
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    // An empty path fails the first test, so path[0] is not reached.
    if (path.find_first_not_of("/\\") == std::string::npos || (path[0] != '/' && path[0] != '\\'))
        return {};
    const auto found = scriptPath(engine, base::TextView(path));
    return !found.empty() && openFoundFile(engine, found, base::OpenFor::Facts) ? pathText(found) : std::string();
}

} // namespace kiv
