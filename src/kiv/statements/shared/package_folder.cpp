/*
 * Derives the running program's package folder from the program's path and deletes whole folders.
 * The text form is built first, and scriptPath then turns it into a real path; an empty optional
 * at either step means there is no folder. Deletion works through an entry opened beneath the
 * script root, so the checks and the removal go by the same held parent folder.
 */
#include "kiv/statements/shared/package_folder.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/script_path.h"

#include "base/file_operations.h"

#include "base/text.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace kiv {

std::optional<base::Text> packageFolderText(const Engine& engine)
{
    const base::Text running = base::trimBlanks(base::TextView(engine.RunningProgramPath));
    if (running.size() < 4)
        return std::nullopt;
    // Takes off the last four characters: "/k/demo.bin" becomes "/k/demo-rla".
    return running.substr(0, running.size() - 4) + "-rla";
}

std::optional<std::filesystem::path> packageFolder(const Engine& engine)
{
    const auto text = packageFolderText(engine);
    if (!text)
        return std::nullopt;
    auto folder = scriptPath(engine, *text);
    if (folder.empty())
        return std::nullopt;
    return folder;
}

bool removeWholeFolder(const Engine& engine, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    const base::ConfinedEntry entry = scriptRoot(engine).entryOnDisk(folder);
    struct stat status {};
    // AT_SYMLINK_NOFOLLOW looks at the entry itself, so a symbolic link to a folder is turned down
    // rather than emptied.
    if (!entry.folder || ::fstatat(entry.folder.get(), entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode))
        return false;
    std::error_code error;
    const auto current = fs::current_path(error);
    const auto target = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (!error) {
        // The folder holds the current one when all its path components begin the current path:
        // "/k/a-rla" matches "/k/a-rla/sub" but not "/k/a-rla2".
        const auto [f, c] = std::mismatch(target.begin(), target.end(), current.begin(), current.end());
        if (f == target.end())
            fs::current_path(engine.InstallFolder, error);
    }
    base::emptyFolder(entry.folder, entry.name);
    base::removeFolderTree(entry.folder, entry.name);
    // Only ENOENT proves the folder gone; a lookup that fails for another reason gives false.
    return ::fstatat(entry.folder.get(), entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

} // namespace kiv
