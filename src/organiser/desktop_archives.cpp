/*
 * Keeps the organiser's archives on disk: it lists, packs, installs, renames and deletes them
 * together with their descriptions. The Kinds table links a kind to its folder and prefix, and the
 * archive paths start from it. An install first unpacks into a hidden folder beside the target and
 * goes on only when every entry came out; a folder archive then takes the target's place by
 * renaming, while a program archive is merged into its theme by moveInto. The functions share no
 * changing state, so callers pass the folders each time.
 */
#include "organiser/desktop_archives.h"

#include "organiser/desktop_folders.h"

#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/zim_archive.h"

#include <algorithm>

namespace organiser {

namespace fs = std::filesystem;

namespace {

// Two bytes are the final line end alone, that is an empty description.
constexpr std::uintmax_t ShortestDescription = 2;
constexpr std::uintmax_t LongestDescription = 65000;

// In the order of ArchiveKind: kindInfo uses the enum value as index and kindOfKey turns the index
// back into the enum.
constexpr ArchiveKindInfo Kinds[3] = {
    { "bureau", "bur-", 9 },
    { "theme", "rep-", 172 },
    { "logiciel", "log-", 185 },
};

fs::path withExtension(const fs::path& archive, const char* extension)
{
    return fs::path(archive).replace_extension(extension);
}

// The hidden name ".name.what" beside target.
fs::path hiddenBeside(const fs::path& target, std::string_view what)
{
    // For a target "bleu" and what "new" this gives ".bleu.new". Being in the same parent folder,
    // it can take the target's place by a rename, without copying.
    fs::path name(".");
    name += target.filename();
    name += ".";
    name += what;
    return target.parent_path() / name;
}

// A fresh, empty folder beside target for work on it.
fs::path besideFolder(const fs::path& target, const char* what)
{
    const fs::path folder = hiddenBeside(target, what);
    // What an interrupted run left here would otherwise mix with the new files. remove_all then
    // takes whatever still has that name.
    deleteFolderTree(folder);
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    return folder;
}

bool unpackWhole(const fs::path& archive, const fs::path& folder)
{
    const auto result = base::zim::extractArchive(archive, folder);
    // A partly unpacked archive counts as failed: 9 of 10 entries give false.
    return result.readable && result.unpacked == result.entries;
}

// Collects the paths first, so that moveInto can move and remove entries without disturbing a
// running iteration.
std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    return entries;
}

void removeEntry(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(path, error))
        deleteFolderTree(path);
    else
        fs::remove(path, error);
}

// is_directory follows links, so the second test is needed: a link to a folder counts as a plain
// entry, which moveInto replaces instead of moving files into the folder it points to.
bool isRealFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error) && !fs::is_symlink(path, error);
}

// Moves every entry of from into folder. An entry replaces what folder held under its name in
// any case, as lookups would find that, and a folder goes into the folder of its name, so other
// files there stay. Entries of from itself stay side by side as they were unpacked.
bool moveInto(const fs::path& from, const fs::path& folder)
{
    // Read once, before anything moves, so it lists what was there before. Entries moved in later
    // are not in it and are not mistaken for old ones: "A.bin" and "a.bin" from one archive both
    // stay where the file system tells them apart.
    std::vector<fs::path> held = entriesOf(folder);
    bool moved = true;
    for (const fs::path& entry : entriesOf(from)) {
        const base::Text entryName = base::fileNameText(entry.filename());
        // Puts the old entries with this name, in any case, at the end of held, from where they
        // are taken out so that no later entry matches them again.
        const auto same = std::partition(held.begin(), held.end(), [&](const fs::path& path) {
            return !base::equalsIgnoringCase(base::fileNameText(path.filename()), entryName);
        });
        const std::vector<fs::path> named(same, held.end());
        held.erase(same, held.end());
        const bool isFolder = isRealFolder(entry);
        // A folder is merged into the first old folder of its name; other old matches are removed.
        // A plain file has nothing to merge into, so its old matches all go.
        const auto into = isFolder ? std::find_if(named.begin(), named.end(), isRealFolder) : named.end();
        for (auto it = named.begin(); it != named.end(); ++it)
            if (it != into)
                removeEntry(*it);
        // A sibling in another case may already have gone into the folder of this very name.
        const fs::path target = folder / entry.filename();
        // Say folder holds "img" and the archive brings "IMG" and "img". If "IMG" comes first it
        // goes into the old "img", which leaves held; "img" then finds no match there but a real
        // folder at target, and is merged too, as a rename onto a filled folder would fail.
        if (into != named.end()) {
            // The call stands before && so that it runs even after an earlier failure; the
            // remaining entries are still moved.
            moved = moveInto(entry, *into) && moved;
        } else if (isFolder && isRealFolder(target)) {
            moved = moveInto(entry, target) && moved;
        } else {
            std::error_code error;
            fs::rename(entry, target, error);
            moved = moved && !error;
        }
    }
    return moved;
}

}

const ArchiveKindInfo& kindInfo(ArchiveKind kind)
{
    return Kinds[static_cast<int>(kind)];
}

std::optional<ArchiveKind> kindOfKey(const base::Text& key)
{
    for (int i = 0; i < 3; ++i)
        if (key == Kinds[i].folder)
            return static_cast<ArchiveKind>(i);
    return std::nullopt;
}

fs::path archiveFolder(const fs::path& installFolder, ArchiveKind kind)
{
    return installFolder / "archive" / kindInfo(kind).folder;
}

std::vector<ArchiveEntry> listArchives(const fs::path& installFolder, ArchiveKind kind)
{
    std::vector<ArchiveEntry> archives;
    std::error_code error;
    for (fs::directory_iterator it(archiveFolder(installFolder, kind), error), end; !error && it != end; it.increment(error)) {
        const base::Text file = base::fileNameText(it->path().filename());
        // An error of its own, so that a file whose type cannot be read is skipped without ending
        // the loop, which stops on error.
        std::error_code kindError;
        if (file.starts_with('.') || !it->is_regular_file(kindError) || !base::matchesFileMask(file, "*.kkg"))
            continue;
        // Cuts off ".kkg". A name of exactly four characters, such as "log-", is kept; shorter
        // ones are skipped because callers cut four characters off the front. Whether those four
        // are the kind's prefix is not tested here.
        const base::Text name = file.substr(0, file.size() - 4);
        if (name.size() < 4)
            continue;
        archives.push_back({ base::lowerCase(name), name });
    }
    std::sort(archives.begin(), archives.end(), [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.key < b.key; });
    return archives;
}

std::optional<base::Text> readDescriptionFile(const fs::path& file)
{
    std::error_code error;
    // The length is tested before reading so that a huge file is not loaded, and again afterwards
    // because the file may have shrunk in between.
    const auto size = fs::file_size(file, error);
    if (error || size < ShortestDescription || size > LongestDescription)
        return std::nullopt;
    std::string bytes;
    if (!base::readWholeFile(file, bytes) || bytes.size() < ShortestDescription)
        return std::nullopt;
    // Drops the last two bytes whatever they are: 12 bytes "Ten chars.\r\n" give the 10 of "Ten
    // chars.".
    bytes.resize(bytes.size() - 2);
    return base::Text(std::move(bytes));
}

bool writeDescriptionFile(const fs::path& file, const base::Text& text)
{
    // The line end added here is what readDescriptionFile cuts off again. An empty text makes a
    // file of 2 bytes, the shortest that can be read back.
    return base::writeWholeFile(file, (base::trimBlanks(text) + "\r\n").bytes());
}

std::optional<base::Text> readDescription(const fs::path& archive)
{
    return readDescriptionFile(withExtension(archive, ".txt"));
}

bool writeDescription(const fs::path& archive, const base::Text& text)
{
    return writeDescriptionFile(withExtension(archive, ".txt"), text);
}

base::Text archiveSizeText(std::uint64_t bytes)
{
    return base::Text(std::to_string(bytes / 1024) + " KO");
}

bool exportFolder(const fs::path& folder, const fs::path& archive)
{
    const auto result = base::zim::writeArchive(folder, archive);
    return result.error.empty() && result.written > 0;
}

bool exportProgram(const fs::path& theme, const base::Text& name, const fs::path& archive, const fs::path& workFolder)
{
    // The program is gathered alone in a folder of its own under the work
    // folder, so that nothing else in that folder is touched.
    const fs::path gathered = besideFolder(workFolder / "archive-logiciel", "export");
    // Errors of single copies are ignored, so a program that lacks one of its parts is still
    // packed with the others; if nothing was gathered, exportFolder returns false.
    for (const auto& part : programParts(theme, name)) {
        std::error_code error;
        if (fs::is_directory(part, error))
            copyFolderTree(part, gathered / part.filename());
        else
            fs::copy_file(part, gathered / part.filename(), error);
    }
    const bool written = exportFolder(gathered, archive);
    deleteFolderTree(gathered);
    return written;
}

bool installFolderArchive(const fs::path& archive, const fs::path& target)
{
    const fs::path fresh = besideFolder(target, "new");
    if (!unpackWhole(archive, fresh)) {
        deleteFolderTree(fresh);
        return false;
    }
    std::error_code error;
    const fs::path old = hiddenBeside(target, "old");
    // An old folder left from an earlier run would stand in the way of the rename below.
    deleteFolderTree(old);
    if (fs::exists(target, error))
        fs::rename(target, old, error);
    if (error) {
        deleteFolderTree(fresh);
        return false;
    }
    fs::rename(fresh, target, error);
    if (error) {
        std::error_code back;
        // Puts the former target back under its name. If there was none, as for a new theme, this
        // rename fails without effect.
        fs::rename(old, target, back);
        deleteFolderTree(fresh);
        return false;
    }
    deleteFolderTree(old);
    return true;
}

bool installProgramArchive(const fs::path& archive, const fs::path& theme, const base::Text& name)
{
    // Unpacked beside the theme, where no name of the archive can reach it.
    const fs::path fresh = besideFolder(theme, "new");
    if (!unpackWhole(archive, fresh)) {
        deleteFolderTree(fresh);
        return false;
    }
    // The program replaced is named like the archive, whatever the case of its parts.
    std::error_code error;
    const base::Text lower = base::lowerCase(name);
    // For the name "jeu" this removes "Jeu.BIN", "jeu-rla.bin" and the folder "JEU-RLA", but
    // leaves "jeu2.bin". It runs after the unpacking, so a damaged archive leaves the old program
    // in place.
    for (fs::directory_iterator it(theme, error), end; !error && it != end; it.increment(error)) {
        const base::Text part = base::lowerCase(base::fileNameText(it->path().filename()));
        if (part == lower + ".bin" || part == lower + "-rla.bin")
            fs::remove(it->path(), error);
        else if (part == lower + "-rla")
            deleteFolderTree(it->path());
    }
    const bool moved = moveInto(fresh, theme);
    deleteFolderTree(fresh);
    return moved;
}

bool renameArchive(const fs::path& archive, const base::Text& newName)
{
    const fs::path folder = archive.parent_path();
    const fs::path renamed = folder / base::fileNamePath(newName + ".kkg");
    std::error_code error;
    // fs::rename replaces an existing file, so a taken name must be found beforehand, in any case.
    // The archive's own entry is passed over, which lets a name change in case alone.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& existing = *it;
        if (base::equalsIgnoringCase(base::fileNameText(existing.path().filename()), newName + ".kkg")
            && !base::equalsIgnoringCase(base::fileNameText(existing.path().filename()), base::fileNameText(archive.filename())))
            return false;
    }
    if (fs::exists(archive, error))
        fs::rename(archive, renamed, error);
    const fs::path description = withExtension(archive, ".txt");
    if (fs::exists(description, error))
        fs::rename(description, withExtension(renamed, ".txt"), error);
    return true;
}

void deleteArchive(const fs::path& archive)
{
    // Removing a file that does not exist is no error for fs::remove, so an archive without a
    // description needs no test.
    std::error_code error;
    fs::remove(archive, error);
    fs::remove(withExtension(archive, ".txt"), error);
}

bool isAddOnBankFolder(const fs::path& installFolder, const fs::path& folder)
{
    // Works on the path text alone, so the folder need not exist. "projets/bank-c" and folders
    // below it give true; "projets" alone, with one part, and "projets/bank-k", past the letter h,
    // give false.
    const fs::path relative = folder.lexically_normal().lexically_relative(installFolder.lexically_normal());
    if (std::distance(relative.begin(), relative.end()) < 2 || *relative.begin() != "projets")
        return false;
    const base::Text theme = base::lowerCase(base::fileNameText(*std::next(relative.begin())));
    return theme.size() == 6 && theme.starts_with("bank-") && theme[5] >= 'a' && theme[5] <= 'h';
}

}
