#pragma once

// The browser's archives of the local web sites: a park archive
// "archive/parc/gpr-<name>.kkg" holds a whole site with its projects, a site
// archive "archive/site/sit-<name>.kkg" one project. Both are folder archives;
// a description "<name>.txt", without the prefix, may stand beside them.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace web {

enum class SiteArchiveKind { Park = 1, Site = 2 };

struct SiteArchiveKindInfo {
    const char* folder; // below the install folder's "archive"
    const char* prefix;
    const char* barKey; // of the archive list
    int caption;        // language text
};
const SiteArchiveKindInfo& siteArchiveKind(SiteArchiveKind kind);

std::filesystem::path siteArchiveFolder(const std::filesystem::path& installFolder, SiteArchiveKind kind);

struct SiteArchive {
    std::filesystem::path path;
    base::Text key;  // the lower-cased path
    base::Text name; // the file name less ".kkg" and the prefix, trimmed
};

// The "*.kkg" files of a kind's folder whose name begins with its prefix, by name.
std::vector<SiteArchive> listSiteArchives(const std::filesystem::path& installFolder, SiteArchiveKind kind);

// The archive of a kind named name (found without regard to case when it
// exists, else the lower-case name); nullopt when name is no plain name.
std::optional<std::filesystem::path> siteArchivePath(const std::filesystem::path& installFolder, SiteArchiveKind kind,
    base::TextView name);
// The description of an archive named name.
std::optional<std::filesystem::path> descriptionPath(const std::filesystem::path& installFolder, SiteArchiveKind kind,
    base::TextView name);

}
