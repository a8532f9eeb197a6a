#include "editor/program_lists.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "editor/display_names.h"

#include <algorithm>

#include <unistd.h>

namespace editor {

namespace fs = std::filesystem;

std::vector<base::Text> listFolderNames(const fs::path& folder)
{
    std::vector<base::Text> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(base::fileNameText(it->path().filename()));
    std::sort(names.begin(), names.end(), [](const base::Text& a, const base::Text& b) {
        const auto la = base::lowerCase(a), lb = base::lowerCase(b);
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
    return fs::is_regular_file(fs::status(entry, error));
}

std::vector<base::Text> listThemeFolders(const fs::path& desktopFolder, base::TextView divers)
{
    std::vector<base::Text> themes { base::Text(divers) };
    for (const auto& name : listFolderNames(desktopFolder)) {
        const auto theme = base::lowerCase(base::trimBlanks(name));
        if (theme.ends_with("-rla") || !isListableFolder(desktopFolder / base::fileNamePath(name)))
            continue;
        themes.push_back(theme);
    }
    return themes;
}

std::vector<base::Text> listThemePrograms(const fs::path& themeFolder)
{
    std::vector<base::Text> programs;
    for (const auto& name : listFolderNames(themeFolder)) {
        if (!hasProgramExtension(name) || isPackedPackageName(name) || !isRegularFile(themeFolder / base::fileNamePath(name)))
            continue;
        programs.push_back(themeProgramDisplayName(name));
    }
    return programs;
}

std::vector<base::Text> listWebFolders(const fs::path& folder)
{
    std::vector<base::Text> shown;
    for (const auto& name : listFolderNames(folder)) {
        if (!base::lowerCase(name).ends_with("-qar") || !isListableFolder(folder / base::fileNamePath(name)))
            continue;
        shown.push_back(webDisplayName(name, "-qar"));
    }
    return shown;
}

std::vector<base::Text> listWebPrograms(const fs::path& folder)
{
    std::vector<base::Text> shown;
    for (const auto& name : listFolderNames(folder)) {
        const auto lower = base::lowerCase(base::trimBlanks(name));
        if (!lower.ends_with(".bin") || isPackedPackageName(lower) || !isRegularFile(folder / base::fileNamePath(name)))
            continue;
        shown.push_back(webDisplayName(lower, ".bin"));
    }
    return shown;
}

bool isPlainName(base::TextView name)
{
    // The empty name, "." and "..".
    const bool onlyDots = name.size() <= 2 && std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; });
    return !onlyDots && std::none_of(name.begin(), name.end(), [](char c) { return c == '\\' || c == '/' || c == '\0'; });
}

std::optional<fs::path> themeProgramFolder(const fs::path& desktopFolder, base::TextView theme, base::TextView divers)
{
    const auto name = base::lowerCase(base::trimBlanks(base::Text(theme)));
    if (name.empty() || base::equalsIgnoringCase(name, base::Text(divers)))
        return desktopFolder;
    if (!isPlainName(name))
        return std::nullopt;
    return foundEntry(desktopFolder, name);
}

fs::path foundEntry(const fs::path& folder, base::TextView name)
{
    return base::entryPath(folder, name);
}

fs::path webRoot(const fs::path& installFolder, std::string_view iisWebRoot)
{
    if (!iisWebRoot.empty())
        return base::fileNamePath(iisWebRoot);
    return installFolder / "web" / "htdocs";
}

std::optional<fs::path> webProgramFolder(const fs::path& root, base::TextView site, base::TextView project,
    base::TextView intranetSite)
{
    const auto siteName = base::lowerCase(base::trimBlanks(base::Text(site)));
    if (base::equalsIgnoringCase(siteName, base::trimBlanks(base::Text(intranetSite))))
        return root;
    const auto projectName = base::lowerCase(base::trimBlanks(base::Text(project)));
    if (!isPlainName(siteName) || !isPlainName(projectName))
        return std::nullopt;
    const auto siteFolder = foundEntry(root, webStoredName(siteName) + "-qar");
    return foundEntry(siteFolder, webStoredName(projectName) + "-qar");
}

std::optional<base::Text> programFileName(base::TextView chooserText, bool webMode)
{
    auto name = base::lowerCase(base::trimBlanks(base::Text(chooserText)));
    if (webMode)
        name = webStoredName(name);
    if (!name.ends_with(".bin"))
        name += ".bin";
    if (!isPlainName(name) || name == ".bin")
        return std::nullopt;
    return name;
}

}
