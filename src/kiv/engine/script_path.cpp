#include "kiv/engine/script_path.h"

#include "kiv/engine/engine.h"

#include "base/install_folder.h"

#include <algorithm>
#include <system_error>

namespace kiv {

std::filesystem::path scriptPath(std::string_view text)
{
    std::string slashed(text);
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    return base::findIgnoringCase(base::fileNamePath(slashed));
}

bool scriptFileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.filename().string().starts_with('.') && std::filesystem::is_regular_file(path, error);
}

bool insideInstallFolder(const Engine& engine, const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path root = std::filesystem::weakly_canonical(engine.InstallFolder, error);
    if (!root.empty() && root.filename().empty())
        root = root.parent_path();
    if (error || root.empty())
        return false;
    const std::filesystem::path target = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error)
        return false;
    const auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return r == root.end();
}

std::string pathText(const std::filesystem::path& path)
{
    return base::fileNameText(path);
}

} // namespace kiv
