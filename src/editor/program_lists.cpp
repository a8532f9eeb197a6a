/*
 * Reads the folders behind the editor's choosers and turns chooser texts back into paths. The list
 * functions all start from listFolderNames, filter by name and kind of entry, and return names for
 * display. In the other direction a text is trimmed, lower-cased and passed through isPlainName
 * before foundEntry looks for the entry on disk in any letter case. Disk errors are not thrown by
 * the listing; the entries concerned are just absent.
 */
#include "editor/program_lists.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "editor/display_names.h"

#include <algorithm>

#include <unistd.h>

namespace editor {

namespace fs = std::filesystem;

std::vector<std::string> listFolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list; an error midway ends the loop and keeps
    // the names read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(base::fileNameText(it->path().filename()).bytes());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto la = base::lowerCase(a), lb = base::lowerCase(b);
        // Names that differ only in case fall back to byte order, "Bank" before "bank", so the
        // result does not depend on the order of the directory.
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool isListableFolder(const fs::path& entry)
{
    std::error_code error;
    const auto name = base::fileNameText(entry.filename());
    return !name.empty() && name[0] != '.' && fs::is_directory(fs::symlink_status(entry, error))
        && ::access(entry.c_str(), W_OK) == 0;
}

static bool isRegularFile(const fs::path& entry)
{
    std::error_code error;
    // status follows links, so a link to a program file is listed, unlike a link to a folder in
    // isListableFolder.
    return fs::is_regular_file(fs::status(entry, error));
}

std::vector<std::string> listThemeFolders(const fs::path& desktopFolder, std::string_view divers)
{
    std::vector<std::string> themes { std::string(divers) };
    for (const auto& name : listFolderNames(desktopFolder)) {
        // The lower-cased form serves for the suffix test and the display; the path is built from
        // the name as read, since the disk may tell cases apart.
        const auto theme = base::lowerCase(base::trimBlanks(base::TextView(name))).bytes();
        if (theme.ends_with("-rla") || !isListableFolder(desktopFolder / base::fileNamePath(base::TextView(name))))
            continue;
        themes.push_back(theme);
    }
    return themes;
}

std::vector<std::string> listThemePrograms(const fs::path& themeFolder)
{
    std::vector<std::string> programs;
    for (const auto& name : listFolderNames(themeFolder)) {
        if (!hasProgramExtension(name) || isPackedPackageName(name) || !isRegularFile(themeFolder / base::fileNamePath(base::TextView(name))))
            continue;
        programs.push_back(themeProgramDisplayName(name));
    }
    return programs;
}

std::vector<std::string> listWebFolders(const fs::path& folder)
{
    std::vector<std::string> shown;
    for (const auto& name : listFolderNames(folder)) {
        if (!base::lowerCase(name).ends_with("-qar") || !isListableFolder(folder / base::fileNamePath(base::TextView(name))))
            continue;
        shown.push_back(webDisplayName(name, "-qar"));
    }
    return shown;
}

std::vector<std::string> listWebPrograms(const fs::path& folder)
{
    std::vector<std::string> shown;
    for (const auto& name : listFolderNames(folder)) {
        const auto lower = base::lowerCase(base::trimBlanks(base::TextView(name))).bytes();
        if (!lower.ends_with(".bin") || isPackedPackageName(lower) || !isRegularFile(folder / base::fileNamePath(base::TextView(name))))
            continue;
        shown.push_back(webDisplayName(lower, ".bin"));
    }
    return shown;
}

bool isPlainName(std::string_view name)
{
    // Without separators or dot names, the joined path stays directly under its folder. A zero
    // byte is refused because system calls would end the path there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

std::optional<fs::path> themeProgramFolder(const fs::path& desktopFolder, std::string_view theme, std::string_view divers)
{
    const auto name = base::lowerCase(base::trimBlanks(theme)).bytes();
    // The empty theme has to be handled before isPlainName, which refuses empty names.
    if (name.empty() || base::equalsIgnoringCase(base::TextView(name), divers))
        return desktopFolder;
    if (!isPlainName(name))
        return std::nullopt;
    return foundEntry(desktopFolder, name);
}

fs::path foundEntry(const fs::path& folder, std::string_view name)
{
    return base::entryPath(folder, name);
}

fs::path webRoot(const fs::path& installFolder, std::string_view iisWebRoot)
{
    if (!iisWebRoot.empty())
        return base::fileNamePath(iisWebRoot);
    return installFolder / "web" / "htdocs";
}

std::optional<fs::path> webProgramFolder(const fs::path& root, std::string_view site, std::string_view project,
    std::string_view intranetSite)
{
    const auto siteName = base::lowerCase(base::trimBlanks(site)).bytes();
    // For the intranet site the project text is ignored, even when it is no plain name.
    if (base::equalsIgnoringCase(base::TextView(siteName), base::trimBlanks(intranetSite)))
        return root;
    const auto projectName = base::lowerCase(base::trimBlanks(project)).bytes();
    if (!isPlainName(siteName) || !isPlainName(projectName))
        return std::nullopt;
    // Site "Ma Banque" is looked up as "ma_banque-qar", and the project's folder inside it in the
    // same way.
    const auto siteFolder = foundEntry(root, webStoredName(siteName) + "-qar");
    return foundEntry(siteFolder, webStoredName(projectName) + "-qar");
}

std::optional<std::string> programFileName(std::string_view chooserText, bool webMode)
{
    auto name = base::lowerCase(base::trimBlanks(chooserText)).bytes();
    if (webMode)
        name = webStoredName(name);
    // " Bank " and "Bank.BIN" both become "bank.bin". An empty text becomes ".bin" here, which the
    // next test turns into nullopt.
    if (!name.ends_with(".bin"))
        name += ".bin";
    if (!isPlainName(name) || name == ".bin")
        return std::nullopt;
    return name;
}

}
