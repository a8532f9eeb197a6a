#pragma once

// The themes, programs and web projects of the program editor's choosers,
// and the folders and file names the editor works on.
//
// A desktop folder ("projets", "projet1" ...) holds program files and theme
// folders one level below it. The web root holds the intranet site's programs
// and the sites ("*-qar"), whose projects ("*-qar") hold programs.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace editor {

// Entry names of a folder (Windows-1252), ordered by name without regard to
// case; empty when the folder cannot be listed.
std::vector<base::Text> listFolderNames(const std::filesystem::path& folder);

// A plain folder the lists may show: a real directory (no link), not hidden,
// writable by the user.
bool isListableFolder(const std::filesystem::path& entry);

// The theme chooser: divers first, then the listable folders of the desktop
// folder, lower-cased, without the package folders ("-rla").
std::vector<base::Text> listThemeFolders(const std::filesystem::path& desktopFolder, base::TextView divers);

// The program chooser of a theme folder: its "*.bin" files but packages, as shown names.
std::vector<base::Text> listThemePrograms(const std::filesystem::path& themeFolder);

// Sites of the web root after the intranet site, or projects of a site.
std::vector<base::Text> listWebFolders(const std::filesystem::path& folder);

// Programs of a web project or of the web root.
std::vector<base::Text> listWebPrograms(const std::filesystem::path& folder);

// A name typed or chosen by the user, usable as one part of a path: not
// empty, no "\" or "/", not "." or "..".
bool isPlainName(base::TextView name);

// The folder of a theme's programs: the desktop folder itself for an empty
// theme or divers (any case), else its folder whatever the letter case on
// disk; nullopt when the theme is no plain name.
std::optional<std::filesystem::path> themeProgramFolder(const std::filesystem::path& desktopFolder,
    base::TextView theme, base::TextView divers);

// The entry name of folder, matched to an existing entry without regard to
// letter case ("bank-g" finds "Bank-G"); folder / name when none matches.
std::filesystem::path foundEntry(const std::filesystem::path& folder, base::TextView name);

// The web root: iisWebRoot when set, else "web/htdocs" of the install folder.
std::filesystem::path webRoot(const std::filesystem::path& installFolder, std::string_view iisWebRoot);

// The folder of a web program: the web root for the intranet site, else the
// site's and the project's "-qar" folders (blanks written "_").
std::optional<std::filesystem::path> webProgramFolder(const std::filesystem::path& root,
    base::TextView site, base::TextView project, base::TextView intranetSite);

// The program file name of a chooser text: trimmed, lower-cased, in web mode
// blanks written "_", ".bin" added unless present; nullopt when no plain name.
std::optional<base::Text> programFileName(base::TextView chooserText, bool webMode);

}
