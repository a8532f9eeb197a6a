#pragma once

// The local web sites as the page editor sees them: themes ("*-qar" folders
// of the web root), sites ("*-qar" folders of a theme) and their pages
// ("*.php"). Names typed by the user become one plain folder or file name:
// trimmed, lower case, "_" for blanks.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pageeditor {

// The page model of a site: a new page of the site is a copy of it.
inline constexpr std::string_view PageModelName = "-pg-.php";
// The copy of the open page that the preview shows; no page of the site.
inline constexpr std::string_view PreviewCopyName = "editions.php";

struct SiteEntry {
    std::filesystem::path path;
    base::Text title; // the display name
};

// A folder or file name without its suffix ("-qar", ".php", ".bin"),
// trimmed, "_" shown as blanks, first letter in capitals.
base::Text displayName(base::TextView name);

// The typed name as one entry name: nullopt for an empty name or one that
// would lead outside its folder.
std::optional<base::Text> typedEntryName(base::TextView typed, bool lowerCase = true);

// The "*-qar" folders of a folder, hidden ones left out, by name.
std::vector<SiteEntry> listSiteFolders(const std::filesystem::path& folder);
// The site models of a folder: its sub-folders, hidden ones left out, by
// name, each titled by its name with a capital first letter.
std::vector<SiteEntry> listSiteModels(const std::filesystem::path& folder);
// The pages of a site, the page model and the preview copy left out.
std::vector<SiteEntry> listPages(const std::filesystem::path& site);

enum class CreateResult { Created, Exists, BadName, Failed };

// A theme or blank site: the folder name + "-qar" with an "index.php" page.
CreateResult createSiteFolder(const std::filesystem::path& parent, base::TextView typed, std::filesystem::path* created = nullptr);
// A page: a copy of the site's page model, else the page skeleton.
CreateResult createPage(const std::filesystem::path& site, base::TextView typed, std::filesystem::path* created = nullptr);
// A site from a model folder: its whole content copied; the typed case kept.
CreateResult createSiteFromModel(const std::filesystem::path& theme, const std::filesystem::path& model, base::TextView typed);
CreateResult renamePage(const std::filesystem::path& page, base::TextView typed);
// Deletes a theme or site folder with all it holds; only a "*-qar" folder
// lying inside root is deleted.
bool deleteSiteFolder(const std::filesystem::path& root, const std::filesystem::path& folder);

// The programs of a site folder ("*.bin" but packages), as marker names.
std::vector<base::Text> listSitePrograms(const std::filesystem::path& site);
// Copies program name (and its "-rla.bin" package) from folder into the
// site under its marker name; false when the program file is missing.
bool copyProgramToSite(const std::filesystem::path& folder, base::TextView programName, const std::filesystem::path& site);
// Deletes the program, its package and its package folder from the site.
void deleteSiteProgram(const std::filesystem::path& site, base::TextView markerName);

// Writes a page whole: its trimmed text and CR LF, replacing the file.
bool writePage(const std::filesystem::path& page, std::string_view text);

}
