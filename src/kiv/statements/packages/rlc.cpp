// RLC: resource folders that every program shares, under the install
// folder's common resource folder, each with its packed form beside it.

#include "kiv/statements/packages/package_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/package_folder.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/path_checks.h"
#include "base/zim_archive.h"

#include <system_error>

namespace kiv {

namespace {

namespace fs = std::filesystem;

fs::path commonFolder(const Engine& engine)
{
    return scriptPath(engine, "Ressources/Commun");
}

// The resource folder of a name; nothing for a name that would lead outside the common folder.
std::optional<fs::path> resourceFolder(const Engine& engine, const std::string& name)
{
    if (name.empty() || !base::isBareName(name))
        return std::nullopt;
    return scriptPath(engine, pathText(commonFolder(engine)) + "/" + name);
}

fs::path archiveOf(const Engine& engine, const fs::path& folder)
{
    return scriptPath(engine, pathText(folder) + ".rlc");
}

bool rlcOptionIsRefused(char option)
{
    return option == 'A' || (option >= 'C' && option <= 'F');
}

} // namespace

void execRlc(Engine& engine, PackagesState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    if (rlcOptionIsRefused(option) && refusedInRestrictedMode(engine))
        return;
    switch (option) {
    case 'A':
        if (const auto target = in.textVariable()) {
            const auto common = commonFolder(engine);
            base::makeFolder(common);
            in.storeText(*target, pathText(common));
        }
        break;
    case 'B': case 'G': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto folder = resourceFolder(engine, name->bytes());
        const bool found = folder && base::pathExists(*folder);
        if (option == 'G')
            state.selectedResourceFolder = found ? pathText(*folder) : std::string();
        in.storeNumber(found ? 1 : 0);
        break;
    }
    case 'C': case 'D': case 'E': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto folder = resourceFolder(engine, name->bytes());
        if (!folder)
            return;
        if (option == 'C') {
            base::makeFolder(*folder);
        } else if (option == 'D') {
            removeWholeFolder(engine, *folder);
            std::error_code error;
            const auto archive = archiveOf(engine, *folder);
            if (fs::is_regular_file(archive, error))
                fs::remove(archive, error);
        } else if (base::pathExists(*folder)) {
            removeWholeFolder(engine, *folder);
            base::makeFolder(*folder);
        }
        break;
    }
    case 'F': {
        const auto mode = in.whole(0, 1);
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto folder = resourceFolder(engine, name->bytes());
        int count = 0;
        if (folder && *mode == 0 && base::pathExists(*folder)) {
            std::error_code error;
            fs::remove(archiveOf(engine, *folder), error);
            count = base::zim::writeArchive(*folder, archiveOf(engine, *folder)).written;
        } else if (folder && *mode == 1 && scriptFileExists(archiveOf(engine, *folder))) {
            const auto archive = archiveOf(engine, *folder);
            removeWholeFolder(engine, *folder);
            base::makeFolder(*folder);
            std::error_code error;
            if (fs::is_directory(*folder, error))
                count = base::zim::extractArchive(archive, *folder).unpacked;
        }
        in.storeNumber(count);
        break;
    }
    case 'H':
        if (const auto target = in.textVariable()) {
            std::error_code error;
            if (!state.selectedResourceFolder.empty() && !fs::exists(scriptPath(engine, state.selectedResourceFolder), error))
                state.selectedResourceFolder.clear();
            in.storeText(*target, state.selectedResourceFolder);
        }
        break;
    default:
        break;
    }
}

} // namespace kiv
