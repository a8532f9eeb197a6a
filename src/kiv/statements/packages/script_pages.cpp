#include "kiv/statements/packages/script_pages.h"

#include "kiv/statements/packages/package_statements.h"

#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/package_folder.h"

#include "base/replacing_file.h"

#include <system_error>

namespace kiv {

namespace {
constexpr const char* extensions[] = { ".php", ".html" };
}

std::optional<std::filesystem::path> pagePath(const Engine& engine, const PackagesState& state, int kind, int page)
{
    const auto folder = packageFolder(engine);
    if (!folder)
        return std::nullopt;
    const std::string extension = kind < 2 ? extensions[kind] : state.pageExtension;
    return scriptPath(engine, pathText(*folder) + "/www/code" + std::to_string(page) + extension);
}

void makePageFolders(const Engine& engine)
{
    const auto folder = packageFolder(engine);
    if (!folder)
        return;
    std::error_code error;
    const auto www = scriptPath(engine, pathText(*folder) + "/www");
    if (!std::filesystem::is_directory(www, error))
        std::filesystem::create_directories(www, error);
}

void writePage(const std::filesystem::path& page, const std::string& text)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(page, error)))
        std::filesystem::remove(page, error);
    base::writeWholeFile(page, text + "\r\n");
}

} // namespace kiv
