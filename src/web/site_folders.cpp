#include "web/site_folders.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "editor/program_lists.h"

namespace web {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SiteSuffix = "-qar";

base::Text blanksForUnderscores(base::Text text)
{
    for (char& c : text)
        if (c == '_')
            c = ' ';
    return text;
}

// A name as a segment of an address: the signs that would end the path or
// start an escape are escaped themselves.
base::Text addressSegment(const base::Text& name)
{
    base::Text segment;
    for (const char c : name) {
        if (c == '%')
            segment += "%25";
        else if (c == '#')
            segment += "%23";
        else if (c == '?')
            segment += "%3F";
        else
            segment += c;
    }
    return segment;
}

}

std::vector<SiteFolder> listSiteFolders(const fs::path& folder)
{
    std::vector<SiteFolder> sites;
    for (const base::Text& entry : editor::listFolderNames(folder)) {
        const base::Text name = base::trimBlanks(entry);
        if (name.empty() || name == "." || name == ".." || !base::lowerCase(name).ends_with(SiteSuffix))
            continue;
        const fs::path path = folder / base::fileNamePath(entry);
        if (!editor::isListableFolder(path))
            continue;
        const base::Text bare = base::trimBlanks(name.substr(0, name.size() - SiteSuffix.size()));
        sites.push_back({ path, base::lowerCase(base::fileNameText(path)), common::CapitalizeFirst(blanksForUnderscores(bare)) });
    }
    return sites;
}

std::optional<fs::path> projectFolder(const fs::path& site, base::TextView caption)
{
    base::Text name = base::lowerCase(base::trimBlanks(base::Text(caption)));
    if (name.empty())
        return std::nullopt;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    name += SiteSuffix;
    if (!editor::isPlainName(name))
        return std::nullopt;
    return base::entryPath(site, name);
}

fs::path projectStartPage(const fs::path& project)
{
    std::error_code error;
    if (const auto html = base::entryIgnoringCase(project, "index.html"); html && fs::is_regular_file(*html, error))
        return *html;
    return base::entryPath(project, "index.php");
}

base::Text addressBelowRoot(const fs::path& root, const fs::path& file, base::TextView rootAddress)
{
    base::Text address(rootAddress);
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    for (const auto& part : file.lexically_normal().lexically_relative(root.lexically_normal()))
        address += "/" + addressSegment(base::fileNameText(part));
    return address;
}

}
