#include "base/path_checks.h"

#include <system_error>

namespace base {

namespace fs = std::filesystem;

bool pathExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool makeFolder(const fs::path& folder)
{
    if (isFolder(folder))
        return true;
    std::error_code error;
    fs::create_directories(folder, error);
    return isFolder(folder);
}

} // namespace base
