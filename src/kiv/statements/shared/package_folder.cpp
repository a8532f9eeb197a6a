#include "kiv/statements/shared/package_folder.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/script_path.h"

#include "base/file_operations.h"

#include "base/text.h"

#include <algorithm>
#include <system_error>

namespace kiv {

std::optional<std::string> packageFolderText(const Engine& engine)
{
    const std::string running = base::trimBlanks(engine.RunningProgramPath);
    if (running.size() < 4)
        return std::nullopt;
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

void removeWholeFolder(const Engine& engine, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return;
    const auto current = fs::current_path(error);
    const auto target = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (!error) {
        const auto [f, c] = std::mismatch(target.begin(), target.end(), current.begin(), current.end());
        if (f == target.end())
            fs::current_path(engine.InstallFolder, error);
    }
    base::emptyFolder(folder);
    if (fs::is_directory(folder, error))
        base::removeFolderTree(folder);
}

} // namespace kiv
