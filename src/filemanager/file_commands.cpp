/*
 * Carries out the file manager's single steps on disk, reporting success as a plain result without
 * throwing for a failed disk call. Names and folders are checked first, and the work then goes to
 * the standard library or to the shared file operations. The functions share no state: what they
 * need comes in as paths and names.
 */
#include "filemanager/file_commands.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/protected_folders.h"
#include "base/trash.h"
#include "common/user_messages.h"

#include <sys/statvfs.h>
#include <unistd.h>


namespace filemanager {

namespace fs = std::filesystem;


DiskSpace diskSpace(const fs::path& path)
{
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0)
        return {};
    // Block counts are in units of f_frsize; f_bsize steps in when that is 0. A million blocks of
    // 4096 make 4,096,000,000 bytes.
    const std::uint64_t unit = info.f_frsize ? info.f_frsize : info.f_bsize;
    return { info.f_blocks * unit, info.f_bfree * unit, info.f_bavail * unit };
}

// The root gives itself, and so does a path without a parent part.
fs::path parentOf(const fs::path& folder)
{
    const fs::path target = base::normalPath(folder);
    return target.has_parent_path() ? target.parent_path() : target;
}

bool createFolder(const fs::path& parent, base::TextView name)
{
    if (name.empty() || !base::isBareName(name))
        return false;
    const fs::path path = parent / base::fileNamePath(name);
    std::error_code error;
    // Looks at the entry itself, so a dangling link also blocks the name.
    if (fs::exists(fs::symlink_status(path, error)))
        return false;
    return fs::create_directory(path, error);
}

bool moveToTrash(const fs::path& item)
{
    if (base::moveToTrash(item))
        return true;
    common::ShowMessageText((base::fileNameText(item.filename()) + base::fromUtf8(" n'a pas pu être mis à la corbeille : il reste à sa place")));
    return false;
}

bool renameEntry(const fs::path& item, base::TextView newName)
{
    if (newName.empty() || !base::isBareName(newName))
        return false;
    // The shell operation returns 0 for success, hence the comparison.
    return base::renameWithShell(item, item.parent_path() / base::fileNamePath(newName)) == 0;
}

bool copyFolderInto(const fs::path& source, const fs::path& targetFolder)
{
    std::error_code error;
    if (!fs::is_directory(source, error) || !fs::is_directory(targetFolder, error))
        return false;
    // Copying a folder below itself would make the copy meet its own result again and again.
    if (base::normalPath(targetFolder) == base::normalPath(source) || base::liesBelow(targetFolder, source))
        return false;
    return base::shellFileOperation(source, targetFolder, base::ShellOperation::Copy);
}

bool copyFileReplacing(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        return false;
    // For "notes.txt" the work file is ".notes.txt.copie". Being in the target's folder, it can
    // take the target's place by a rename within one volume.
    fs::path workName(".");
    workName += target.filename();
    workName += ".copie";
    const fs::path work = target.parent_path() / workName;
    // Clears what an interrupted copy may have left.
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

// Compares the names one by one, because a volume that ignores letter case would also report
// another spelling as existing. An unreadable folder gives false.
bool holdsEntryNamed(const fs::path& folder, base::TextView name)
{
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        if (base::fileNameText(it->path().filename()) == name)
            return true;
    return false;
}

}
