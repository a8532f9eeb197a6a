#pragma once

// The local web sites as the browser sees them: the "*-qar" folders of the
// web root are its sites, the "*-qar" folders of a site its projects; a
// project opens at its start page, "index.html", else "index.php".

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace web {

struct SiteFolder {
    std::filesystem::path path; // as on disk
    base::Text key;             // the lower-cased path
    base::Text caption;         // the name less "-qar", "_" shown as blanks, capitalised
};

// The listable "*-qar" folders of folder (not hidden, not read-only, no link), by name.
std::vector<SiteFolder> listSiteFolders(const std::filesystem::path& folder);

// The folder of a project shown as caption in site: lower case, "_" for
// blanks, "-qar" added, matched to the folder on disk without regard to case;
// nullopt for an empty caption or one that is no plain name.
std::optional<std::filesystem::path> projectFolder(const std::filesystem::path& site, base::TextView caption);

// The start page of a project folder: "index.html" when it exists, else "index.php".
std::filesystem::path projectStartPage(const std::filesystem::path& project);

// The address of a file below root: rootAddress, then its path below root with "/",
// "%", "#" and "?" escaped.
base::Text addressBelowRoot(const std::filesystem::path& root, const std::filesystem::path& file, base::TextView rootAddress);

}
