#include "web/site_archives.h"

#include "base/bare_name.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "editor/program_lists.h"

namespace web {

namespace fs = std::filesystem;

namespace {

constexpr SiteArchiveKindInfo Kinds[2] = {
    { "parc", "gpr-", "site1", 619 },
    { "site", "sit-", "site2", 620 },
};

std::optional<fs::path> entryOfName(const fs::path& folder, const base::Text& file)
{
    if (!base::isBareName(file))
        return std::nullopt;
    if (auto found = base::entryIgnoringCase(folder, file))
        return found;
    return folder / base::fileNamePath(base::lowerCase(file));
}

}

const SiteArchiveKindInfo& siteArchiveKind(SiteArchiveKind kind)
{
    return Kinds[kind == SiteArchiveKind::Park ? 0 : 1];
}

fs::path siteArchiveFolder(const fs::path& installFolder, SiteArchiveKind kind)
{
    return installFolder / "archive" / siteArchiveKind(kind).folder;
}

std::vector<SiteArchive> listSiteArchives(const fs::path& installFolder, SiteArchiveKind kind)
{
    std::vector<SiteArchive> archives;
    const fs::path folder = siteArchiveFolder(installFolder, kind);
    const base::TextView prefix = siteArchiveKind(kind).prefix;
    for (const base::Text& file : editor::listFolderNames(folder)) {
        const fs::path path = folder / base::fileNamePath(file);
        std::error_code error;
        if (!base::matchesFileMask(file, "*.kkg") || !fs::is_regular_file(path, error)
            || base::lowerCase(file.substr(0, 4)) != prefix)
            continue;
        const base::Text bare = base::trimBlanks(base::Text(file.substr(0, file.size() - 4)));
        archives.push_back({ path, base::lowerCase(base::fileNameText(path)), base::trimBlanks(bare.substr(std::min<std::size_t>(4, bare.size()))) });
    }
    return archives;
}

std::optional<fs::path> siteArchivePath(const fs::path& installFolder, SiteArchiveKind kind, base::TextView name)
{
    return entryOfName(siteArchiveFolder(installFolder, kind), base::Text(siteArchiveKind(kind).prefix) + name + ".kkg");
}

std::optional<fs::path> descriptionPath(const fs::path& installFolder, SiteArchiveKind kind, base::TextView name)
{
    return entryOfName(siteArchiveFolder(installFolder, kind), base::Text(name) + ".txt");
}

}
