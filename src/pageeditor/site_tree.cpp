/*
 * Lists, creates, renames and deletes the folders and files that make up local sites, working
 * straight on the disk and keeping no state between calls. The listing functions share
 * visibleEntries(), which filters and sorts, and then pick by type and suffix. The creating
 * functions and renamePage() share one path: typedEntryName() cleans the name, the suffix is
 * added, present() refuses a name already taken, and only then is the disk changed. File system
 * errors come back as results, through error codes.
 */
#include "pageeditor/site_tree.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "web/page_skeleton.h"
#include "web/program_marker.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace pageeditor {

namespace fs = std::filesystem;

namespace {

base::Text entryName(const fs::path& path)
{
    return base::fileNameText(path.filename());
}

// The suffix must be given in lower case, since only the text's tail is lowered. The size is
// tested first because the subtraction would wrap around for a text shorter than the suffix.
bool endsWithIgnoringCase(const base::Text& text, base::TextView suffix)
{
    return text.size() >= suffix.size() && base::lowerCase(text.substr(text.size() - suffix.size())) == suffix;
}

// Entries of a folder that a list may show: not hidden, not links.
std::vector<fs::directory_entry> visibleEntries(const fs::path& folder)
{
    // Each entry with its lower-case name, made once for the sort.
    std::vector<std::pair<base::Text, fs::directory_entry>> keyed;
    std::error_code error;
    // With the error code form, a missing or unreadable folder ends the loop instead of throwing,
    // and the entries gathered so far are still returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code entryError;
        const base::Text name = entryName(entry.path());
        if (name.starts_with('.') || entry.is_symlink(entryError))
            continue;
        keyed.emplace_back(base::lowerCase(name), entry);
    }
    // Compares the lower-case keys alone, so "Zoo" comes after "apple"; entries themselves are
    // never compared.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<fs::directory_entry> entries;
    entries.reserve(keyed.size());
    for (auto& [key, entry] : keyed)
        entries.push_back(std::move(entry));
    return entries;
}

// Whether folder holds an entry of that name, whatever its letter case.
bool present(const fs::path& folder, base::TextView name)
{
    // Ignoring letter case keeps "Shop-qar" and "shop-qar" from standing side by side where the
    // file system would allow both.
    return base::entryIgnoringCase(folder, name).has_value();
}

}

// For example "my_shop-qar" loses its suffix, becomes "my shop" and is shown as "My shop". The
// result can be empty, so the first letter is touched only after a test.
base::Text displayName(base::TextView name)
{
    base::Text shown(name);
    // One suffix at most is taken off: "a.bin.php" becomes "a.bin", and the break keeps ".bin"
    // from going too.
    for (const base::TextView suffix : { "-qar", ".php", ".bin" }) {
        if (endsWithIgnoringCase(shown, suffix)) {
            shown.resize(shown.size() - suffix.size());
            break;
        }
    }
    shown = base::trimBlanks(shown);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    if (!shown.empty())
        shown[0] = base::upperCase(shown[0]);
    return shown;
}

// For example " My Shop " becomes "my_shop", or "My_Shop" when lowerCase is false. The checks run
// on the finished name, the one that reaches the disk. A leading dot is refused because
// visibleEntries() would hide the new entry from the lists.
std::optional<base::Text> typedEntryName(base::TextView typed, bool lowerCase)
{
    base::Text name = base::trimBlanks(base::Text(typed));
    if (lowerCase)
        name = base::lowerCase(name);
    std::replace(name.begin(), name.end(), ' ', '_');
    if (name.empty() || !base::isBareName(name) || name.starts_with('.'))
        return std::nullopt;
    return name;
}

std::vector<SiteEntry> listSiteFolders(const fs::path& folder)
{
    std::vector<SiteEntry> folders;
    std::error_code error;
    for (const auto& entry : visibleEntries(folder)) {
        const base::Text name = entryName(entry.path());
        if (entry.is_directory(error) && endsWithIgnoringCase(name, "-qar"))
            folders.push_back({ entry.path(), displayName(name) });
    }
    return folders;
}

// Unlike displayName(), the title keeps its underscores and any suffix. A name of blanks alone is
// skipped, which also keeps title[0] within the text.
std::vector<SiteEntry> listSiteModels(const fs::path& folder)
{
    std::vector<SiteEntry> models;
    std::error_code error;
    for (const auto& entry : visibleEntries(folder)) {
        base::Text title = base::trimBlanks(entryName(entry.path()));
        if (!entry.is_directory(error) || title.empty())
            continue;
        title[0] = base::upperCase(title[0]);
        models.push_back({ entry.path(), title });
    }
    return models;
}

std::vector<SiteEntry> listPages(const fs::path& site)
{
    std::vector<SiteEntry> pages;
    std::error_code error;
    for (const auto& entry : visibleEntries(site)) {
        const base::Text name = entryName(entry.path());
        const base::Text lower = base::lowerCase(name);
        // The two special names are constants in lower case, so the lowered name is compared and
        // "Editions.PHP" is left out as well.
        if (entry.is_regular_file(error) && endsWithIgnoringCase(name, ".php") && lower != PageModelName && lower != PreviewCopyName)
            pages.push_back({ entry.path(), displayName(name) });
    }
    return pages;
}

// The output path is written only on success, and only if the caller passed one. The suffix is
// added before the search for an existing entry, because the full name is what could clash.
CreateResult createSiteFolder(const fs::path& parent, base::TextView typed, fs::path* created)
{
    const auto name = typedEntryName(typed);
    if (!name)
        return CreateResult::BadName;
    const base::Text entry = *name + "-qar";
    if (present(parent, entry))
        return CreateResult::Exists;
    const fs::path folder = parent / base::fileNamePath(entry);
    std::error_code error;
    // create_directories() returns false for a folder that already exists, so only a newly made
    // one gets the start page.
    if (!fs::create_directories(folder, error) || !writePage(folder / "index.php", web::pageSkeleton()))
        return CreateResult::Failed;
    if (created)
        *created = folder;
    return CreateResult::Created;
}

CreateResult createPage(const fs::path& site, base::TextView typed, fs::path* created)
{
    const auto name = typedEntryName(typed);
    if (!name)
        return CreateResult::BadName;
    const base::Text entry = *name + ".php";
    if (present(site, entry))
        return CreateResult::Exists;
    const fs::path page = site / base::fileNamePath(entry);
    std::error_code error;
    const fs::path model = site / std::string(PageModelName);
    // A page model is copied byte for byte, without passing through writePage(). copy_file() has
    // no overwrite option here, so it fails rather than replace a page that appeared after the
    // check.
    const bool made = fs::is_regular_file(model, error) ? fs::copy_file(model, page, error) : writePage(page, web::pageSkeleton());
    if (!made)
        return CreateResult::Failed;
    if (created)
        *created = page;
    return CreateResult::Created;
}

// Passing false keeps the typed capitals: "My Shop" makes "My_Shop-qar", where createSiteFolder()
// would make "my_shop-qar".
CreateResult createSiteFromModel(const fs::path& theme, const fs::path& model, base::TextView typed)
{
    const auto name = typedEntryName(typed, false);
    if (!name)
        return CreateResult::BadName;
    const base::Text entry = *name + "-qar";
    if (present(theme, entry))
        return CreateResult::Exists;
    const fs::path folder = theme / base::fileNamePath(entry);
    std::error_code error;
    fs::create_directories(folder, error);
    // Copying a folder onto an existing folder puts its content inside, sub-folders included;
    // links in the model are not carried over.
    fs::copy(model, folder, fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
    return error ? CreateResult::Failed : CreateResult::Created;
}

CreateResult renamePage(const fs::path& page, base::TextView typed)
{
    const auto name = typedEntryName(typed);
    if (!name)
        return CreateResult::BadName;
    const base::Text entry = *name + ".php";
    // This must come before present(), which would find the page itself and report Exists. A
    // change of letter case alone therefore counts as a bad name.
    if (base::equalsIgnoringCase(entry, entryName(page)))
        return CreateResult::BadName;
    if (present(page.parent_path(), entry))
        return CreateResult::Exists;
    const fs::path renamed = page.parent_path() / base::fileNamePath(entry);
    std::error_code error;
    fs::rename(page, renamed, error);
    // Created stands here for a completed rename.
    return error ? CreateResult::Failed : CreateResult::Created;
}

// Both paths are resolved first, so ".." parts and links can't disguise where the folder lies.
// With root "/w", "/w/a-qar" gives "a-qar" and passes, "/x/a-qar" gives "../x/a-qar" and is
// refused, and the root itself gives ".".
bool deleteSiteFolder(const fs::path& root, const fs::path& folder)
{
    std::error_code error;
    const fs::path base = fs::weakly_canonical(root, error);
    const fs::path target = fs::weakly_canonical(folder, error);
    const auto relative = target.lexically_relative(base);
    if (error || relative.empty() || *relative.begin() == ".." || relative == "." || !endsWithIgnoringCase(entryName(target), "-qar"))
        return false;
    // Asked of the folder as given, since links are already resolved in target and would no longer
    // be seen there.
    if (fs::is_symlink(folder, error))
        return false;
    // On failure remove_all() returns the greatest unsigned value, which is also above 0, so the
    // error must be tested too.
    return fs::remove_all(target, error) > 0 && !error;
}

std::vector<base::Text> listSitePrograms(const fs::path& site)
{
    std::vector<base::Text> programs;
    std::error_code error;
    for (const auto& entry : visibleEntries(site)) {
        const base::Text name = base::lowerCase(entryName(entry.path()));
        // "calc.bin" is listed as "calc", the 4 being the length of ".bin"; "calc-rla.bin" is a
        // package and is skipped.
        if (entry.is_regular_file(error) && name.ends_with(".bin") && !name.ends_with("-rla.bin"))
            programs.push_back(name.substr(0, name.size() - 4));
    }
    return programs;
}

// The source is looked up under the trimmed program name, while the copy takes the marker name.
// Both must be plain names, as both become parts of paths.
bool copyProgramToSite(const fs::path& folder, base::TextView programName, const fs::path& site)
{
    const base::Text name = base::trimBlanks(base::Text(programName));
    const base::Text target(web::markerProgramName(name.bytes()));
    if (!base::isBareName(name) || name.empty() || !base::isBareName(target))
        return false;
    std::error_code error;
    const fs::path source = folder / base::fileNamePath(name + ".bin");
    if (!fs::is_regular_file(source, error))
        return false;
    if (!fs::copy_file(source, site / base::fileNamePath(target + ".bin"), fs::copy_options::overwrite_existing, error))
        return false;
    const fs::path package = folder / base::fileNamePath(name + "-rla.bin");
    // The package is optional: neither its absence nor a failed copy changes the result, which
    // tells of the program file alone.
    if (fs::is_regular_file(package, error))
        fs::copy_file(package, site / base::fileNamePath(target + "-rla.bin"), fs::copy_options::overwrite_existing, error);
    return true;
}

// The name goes through the same conversion as in copyProgramToSite(), so it leads to the files
// that one wrote. An empty name stops here, and files that don't exist are passed over silently.
void deleteSiteProgram(const fs::path& site, base::TextView markerName)
{
    const base::Text name(web::markerProgramName(markerName.bytes()));
    if (name.empty() || !base::isBareName(name))
        return;
    std::error_code error;
    fs::remove(site / base::fileNamePath(name + ".bin"), error);
    fs::remove(site / base::fileNamePath(name + "-rla.bin"), error);
    const fs::path package = site / base::fileNamePath(name + "-rla");
    if (!fs::is_symlink(package, error))
        fs::remove_all(package, error);
}

// False means the file could not be written; createSiteFolder() and createPage() then report
// Failed.
bool writePage(const fs::path& page, std::string_view text)
{
    // The web engine's markup ends its lines with LF alone; a page's lines end with CR LF.
    std::string lines;
    for (const std::string& line : base::splitLines(base::trimBlanks(text).bytes()))
        base::appendLine(lines, line);
    return base::writeWholeFile(page, lines);
}

}
