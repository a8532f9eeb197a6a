#include "filemanager/file_commands.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/trash.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>

namespace filemanager {

namespace fs = std::filesystem;

namespace {

fs::path normal(const fs::path& path)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    if (error)
        canonical = path.lexically_normal();
    std::string text = canonical.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool isInside(const fs::path& item, const fs::path& folder)
{
    const auto relative = normal(item).lexically_relative(normal(folder));
    return !relative.empty() && *relative.begin() != "..";
}

bool isMountPoint(const fs::path& folder)
{
    struct stat self {}, up {};
    const fs::path parent = folder.parent_path();
    return stat(folder.c_str(), &self) == 0 && stat(parent.c_str(), &up) == 0 && self.st_dev != up.st_dev;
}

}

DiskSpace diskSpace(const fs::path& path)
{
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0)
        return {};
    const std::uint64_t unit = info.f_frsize ? info.f_frsize : info.f_bsize;
    return { info.f_blocks * unit, info.f_bfree * unit, info.f_bavail * unit };
}

bool isProtectedFolder(const fs::path& folder, const std::vector<fs::path>& keep)
{
    const fs::path target = normal(folder);
    if (target.empty() || target == "/" || isMountPoint(target))
        return true;
    if (const char* home = std::getenv("HOME"); home && *home && normal(home) == target)
        return true;
    for (const fs::path& kept : keep)
        if (!kept.empty() && (normal(kept) == target || isInside(kept, target)))
            return true;
    return false;
}

fs::path parentOf(const fs::path& folder)
{
    const fs::path target = normal(folder);
    return target.has_parent_path() ? target.parent_path() : target;
}

bool createFolder(const fs::path& parent, const std::string& name)
{
    if (name.empty() || !base::isBareName(name))
        return false;
    const fs::path path = parent / base::fileNamePath(name);
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error)))
        return false;
    return fs::create_directory(path, error);
}

bool moveToTrash(const fs::path& item)
{
    return base::moveToTrash(item);
}

bool renameEntry(const fs::path& item, const std::string& newName)
{
    if (newName.empty() || !base::isBareName(newName))
        return false;
    return base::renameWithShell(item, item.parent_path() / base::fileNamePath(newName)) == 0;
}

bool copyFolderInto(const fs::path& source, const fs::path& targetFolder)
{
    std::error_code error;
    if (!fs::is_directory(source, error) || !fs::is_directory(targetFolder, error))
        return false;
    if (normal(targetFolder) == normal(source) || isInside(targetFolder, source))
        return false;
    return base::shellFileOperation(source, targetFolder, base::ShellOperation::Copy);
}

bool copyFileReplacing(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        return false;
    const fs::path work = target.parent_path() / ("." + target.filename().string() + ".copie");
    fs::remove(work, error);
    if (!fs::copy_file(source, work, fs::copy_options::overwrite_existing, error)) {
        fs::remove(work, error);
        return false;
    }
    fs::rename(work, target, error);
    if (error) {
        fs::remove(work, error);
        return false;
    }
    return true;
}

bool holdsEntryNamed(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        if (base::fileNameText(it->path().filename()) == name)
            return true;
    return false;
}

}
