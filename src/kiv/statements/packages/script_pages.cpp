#include "kiv/statements/packages/script_pages.h"

#include "kiv/statements/packages/package_statements.h"

#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/package_folder.h"


namespace kiv {

namespace {
constexpr const char* extensions[] = { ".php", ".html" };
}

std::optional<std::filesystem::path> pagePath(const Engine& engine, const PackagesState& state, int kind, int page)
{
    const auto folder = packageFolder(engine);
    if (!folder)
        return std::nullopt;
    const base::Text extension = kind < 2 ? base::Text(extensions[kind]) : state.pageExtension;
    return scriptPath(engine, base::Text(pathText(*folder) + "/www/code" + std::to_string(page)) + extension);
}

void makePageFolders(const Engine& engine)
{
    const auto folder = packageFolder(engine);
    if (!folder)
        return;
    makeFoundFolder(engine, scriptPath(engine, base::TextView(pathText(*folder) + "/www")));
}

base::FileDescriptor openPage(const Engine& engine, const std::filesystem::path& page)
{
    auto file = openFoundFile(engine, page);
    return scriptFileExists(file, base::TextView(pathText(page))) ? std::move(file) : base::FileDescriptor();
}

void writePage(const Engine& engine, const std::filesystem::path& page, base::TextView text)
{
    writeFoundFile(engine, page, (text + base::Text("\r\n")).bytes()); // the page file's contents
}

} // namespace kiv
