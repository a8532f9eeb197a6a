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
#include "base/replacing_file.h"
#include "base/zim_archive.h"


namespace kiv {

namespace {

namespace fs = std::filesystem;

fs::path commonFolder(const Engine& engine)
{
    return scriptPath(engine, "Ressources/Commun");
}

// The resource folder of a name; nothing for a name that would lead outside the common folder.
std::optional<fs::path> resourceFolder(const Engine& engine, const base::Text& name)
{
    if (name.empty() || !base::isBareName(name))
        return std::nullopt;
    return scriptPath(engine, base::Text(pathText(commonFolder(engine))) + "/" + name);
}

fs::path archiveOf(const Engine& engine, const fs::path& folder)
{
    return scriptPath(engine, base::TextView(pathText(folder) + ".rlc"));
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
            makeFoundFolder(engine, common);
            in.storeText(*target, base::TextView(pathText(common)));
        }
        break;
    case 'B': case 'G': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto folder = resourceFolder(engine, *name);
        const bool found = folder && openFoundFile(engine, *folder, base::OpenFor::Facts);
        if (option == 'G')
            state.selectedResourceFolder = found ? pathText(*folder) : std::string();
        in.storeNumber(found ? 1 : 0);
        break;
    }
    case 'C': case 'D': case 'E': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto folder = resourceFolder(engine, *name);
        if (!folder)
            return;
        if (option == 'C') {
            makeFoundFolder(engine, *folder);
        } else if (option == 'D') {
            removeWholeFolder(engine, *folder);
            scriptRoot(engine).removeFileOnDisk(archiveOf(engine, *folder));
        } else if (openFoundFile(engine, *folder, base::OpenFor::Facts)) {
            removeWholeFolder(engine, *folder);
            makeFoundFolder(engine, *folder);
        }
        break;
    }
    case 'F': {
        const auto mode = in.whole(0, 1);
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto folder = resourceFolder(engine, *name);
        int count = 0;
        const auto& root = scriptRoot(engine);
        if (folder && *mode == 0 && openFoundFile(engine, *folder, base::OpenFor::Facts)) {
            const auto archive = archiveOf(engine, *folder);
            root.removeFileOnDisk(archive);
            auto place = root.entryOnDisk(archive);
            base::ReplacingFile out(std::move(place.folder), std::move(place.name), place.path);
            count = base::zim::writeArchive(root, *folder, out).written;
        } else if (folder && *mode == 1) {
            const auto archive = archiveOf(engine, *folder);
            auto held = openFoundFile(engine, archive);
            if (scriptFileExists(held, base::TextView(pathText(archive)))) {
                removeWholeFolder(engine, *folder);
                makeFoundFolder(engine, *folder);
                if (const auto into = openFoundFolder(engine, *folder))
                    count = base::zim::extractArchive(held, base::TextView(pathText(archive)), into, *folder).unpacked;
            }
        }
        in.storeNumber(count);
        break;
    }
    case 'H':
        if (const auto target = in.textVariable()) {
            if (!state.selectedResourceFolder.empty()
                && !openFoundFile(engine, scriptPath(engine, base::TextView(state.selectedResourceFolder)), base::OpenFor::Facts))
                state.selectedResourceFolder.clear();
            in.storeText(*target, base::TextView(state.selectedResourceFolder));
        }
        break;
    default:
        break;
    }
}

} // namespace kiv
