/*
 * Makes sure that a fixed list of folders exists, going through it in order and ignoring failures
 * so that one bad entry does not stop the rest.
 */
#include "base/data_folders.h"

#include "base/install_folder.h"

#include <filesystem>
#include <system_error>

namespace base {

const std::array<std::string_view, 30>& dataFolderNames()
{
    static constexpr std::array<std::string_view, 30> names {
        "musique", "video", "local", "media", "media\\son",
        "archive", "archive\\bureau", "archive\\theme", "archive\\logiciel", "archive\\parc",
        "archive\\site", "archive\\modweb", "temp", "image", "adresses",
        "documentation", "projets", "ressources", "ressources\\Commun", "ressources\\instructions",
        "ressources\\Notes", "ressources\\sources", "ressources\\icones", "ressources\\icones\\16", "ressources\\icones\\22",
        "ressources\\icones\\32", "ressources\\icones\\48", "ressources\\icones\\64", "ressources\\icones\\96", "ressources\\icones\\128",
    };
    return names;
}

void createFolderIfMissing(const InstallFolder& folder, std::string_view name)
{
    const auto path = folder.find(name);
    if (!path)
        return;
    std::error_code error;
    // The link itself is looked at, so a dangling link counts as an existing entry too.
    if (std::filesystem::exists(std::filesystem::symlink_status(*path, error)))
        return;
    // Makes one level only, which is why "archive" has to precede "archive\theme" in the list. The
    // error is dropped, not thrown.
    std::filesystem::create_directory(*path, error);
}

void createDataFolders(const InstallFolder& folder)
{
    for (const auto name : dataFolderNames())
        createFolderIfMissing(folder, name);
}

}
