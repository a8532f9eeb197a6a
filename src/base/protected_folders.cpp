#include "base/protected_folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace base {

namespace fs = std::filesystem;

namespace {

bool isMountPoint(const fs::path& folder)
{
    struct stat self {}, up {};
    const fs::path parent = folder.parent_path();
    return stat(folder.c_str(), &self) == 0 && stat(parent.c_str(), &up) == 0 && self.st_dev != up.st_dev;
}

}

fs::path normalPath(const fs::path& path)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    if (error)
        canonical = path.lexically_normal();
    while (!canonical.has_filename() && canonical.has_relative_path())
        canonical = canonical.parent_path();
    return canonical;
}

bool liesBelow(const fs::path& item, const fs::path& folder)
{
    const auto relative = normalPath(item).lexically_relative(normalPath(folder));
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

bool isProtectedFolder(const fs::path& folder, const std::vector<fs::path>& keep)
{
    const fs::path target = normalPath(folder);
    if (target.empty() || target == "/" || isMountPoint(target))
        return true;
    if (const char* home = std::getenv("HOME"); home && *home && normalPath(home) == target)
        return true;
    for (const fs::path& kept : keep)
        if (!kept.empty() && (normalPath(kept) == target || liesBelow(kept, target)))
            return true;
    return false;
}

}
