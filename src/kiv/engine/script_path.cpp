#include "kiv/engine/script_path.h"

#include "base/install_folder.h"
#include "base/text.h"

#include <system_error>

namespace kiv {

std::filesystem::path scriptPath(std::string_view text)
{
    std::string slashed(text);
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    std::filesystem::path path = base::fileNamePath(slashed);
    std::error_code error;
    if (path.empty() || std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return path;

    // Part by part from the first that exists, matching names without regard to case.
    std::filesystem::path result = path.is_absolute() ? path.root_path() : std::filesystem::path();
    for (const auto& part : path.relative_path()) {
        auto exact = result / part;
        if (!std::filesystem::exists(std::filesystem::symlink_status(exact, error))) {
            const std::string wanted = base::fileNameText(part);
            const auto folder = result.empty() ? std::filesystem::path(".") : result;
            for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
                if (base::equalsIgnoringCase(base::fileNameText(it->path().filename()), wanted)) {
                    exact = result / it->path().filename();
                    break;
                }
            }
        }
        result = std::move(exact);
    }
    return result;
}

bool scriptFileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.filename().string().starts_with('.') && std::filesystem::is_regular_file(path, error);
}

std::string pathText(const std::filesystem::path& path)
{
    return base::fileNameText(path);
}

} // namespace kiv
