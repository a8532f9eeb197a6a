// ESCRIPT: the package's page files tested, deleted, read, written and
// located, and the extension of the third page kind.

#include "kiv/statements/packages/package_statements.h"
#include "kiv/statements/packages/script_pages.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/c_file.h"
#include "base/text.h"

#include <cstdio>
#include <system_error>

namespace kiv {

namespace {

// A page reads back as at most this many bytes, less the CR LF the writers add.
constexpr std::size_t maxPageBytes = 65000;

std::optional<std::string> readPage(const Engine& engine, const std::filesystem::path& page)
{
    const base::CFile in = base::streamOver(openPage(engine, page), "rb");
    if (!in)
        return std::nullopt;
    std::string bytes(maxPageBytes, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in.get()));
    bytes.resize(bytes.size() >= 2 ? bytes.size() - 2 : 0);
    return bytes;
}

} // namespace

void execEscript(Engine& engine, PackagesState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    if (option >= 'A' && option <= 'E' && refusedInRestrictedMode(engine))
        return;
    if (option == 'F') {
        if (const auto text = in.trimmedText())
            state.pageExtension = base::trimBlanks(text->starts_with('.') ? *text : "." + *text);
        return;
    }
    if (option == 'G') {
        if (const auto target = in.textVariable())
            in.storeText(*target, state.pageExtension);
        return;
    }
    if (option < 'A' || option > 'E')
        return;
    const auto kind = in.whole(0, 2);
    const auto page = in.whole(0, 255);
    if (!page)
        return;
    const auto path = pagePath(engine, state, static_cast<int>(*kind), static_cast<int>(*page));
    switch (option) {
    case 'A':
        in.storeNumber(path && openPage(engine, *path) ? 1 : 0);
        break;
    case 'B':
        if (path)
            scriptRoot(engine).removeFileOnDisk(*path);
        break;
    case 'C': {
        const auto target = in.textVariable();
        if (!target || !path)
            return;
        if (const auto text = readPage(engine, *path))
            in.storeText(*target, base::TextView(*text));
        break;
    }
    case 'D': {
        const auto text = in.trimmedText();
        if (!text || !path)
            return;
        makePageFolders(engine);
        writePage(engine, *path, *text);
        break;
    }
    case 'E': {
        const auto target = in.textVariable();
        std::error_code error;
        const auto file = path && openPage(engine, *path) ? std::filesystem::absolute(*path, error) : std::filesystem::path();
        if (target)
            in.storeText(*target, base::TextView(error ? std::string() : pathText(file)));
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
