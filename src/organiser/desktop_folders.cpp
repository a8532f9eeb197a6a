/*
 * Finds, measures, copies, renames and deletes the organiser's folders and files, keeping no state
 * between calls. Listing goes top down: a desktop key gives a folder, listThemes reads the folders
 * in it, and listPrograms reads the program files of one theme and adds up the parts that
 * programParts finds. The file system calls report through an error_code, so a missing or
 * unreadable folder gives an empty or shorter list instead of an exception.
 */
#include "organiser/desktop_folders.h"

#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <algorithm>

namespace organiser {

namespace fs = std::filesystem;

namespace {

bool isVisible(const fs::path& entry)
{
    return !base::fileNameText(entry.filename()).starts_with('.');
}

// symlink_status does not follow links, so a link to a folder has the type of a link and is left
// out. The write test reads the owner's permission bit, not the rights of the running user.
bool isThemeFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    const auto status = entry.symlink_status(error);
    return !error && fs::is_directory(status) && isVisible(entry.path())
        && (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

std::uint64_t fileBytes(const fs::path& file)
{
    // A file that cannot be measured counts as 0: on error file_size returns the largest value of
    // its type, which would ruin a sum.
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : size;
}

// The iterator does not enter linked folders by default, and linked files are skipped. A failed
// step ends the walk, and the bytes counted so far are returned.
std::uint64_t treeBytes(const fs::path& folder)
{
    std::uint64_t total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->is_symlink(error))
            total += fileBytes(it->path());
    return total;
}

bool isProgramFileName(const base::Text& name)
{
    // "Jeu.BIN" passes. "jeu-rla.bin" ends in ".bin" too, so the second test is what keeps packed
    // packages from being listed as programs.
    const base::Text lower = base::lowerCase(name);
    return lower.ends_with(".bin") && !lower.ends_with("-rla.bin");
}

}

std::vector<Desktop> listDesktops(const fs::path& installFolder)
{
    // The main desktop is listed without a look at the disk; a numbered one must exist there.
    std::vector<Desktop> desktops { { base::Text("projets"), 0, installFolder / "projets" } };
    for (int n = 1; n <= MaxDesktops; ++n) {
        const fs::path folder = installFolder / ("Projet" + std::to_string(n));
        std::error_code error;
        if (fs::exists(folder, error))
            desktops.push_back({ base::Text("projet" + std::to_string(n)), n, folder });
    }
    return desktops;
}

// The key is compared with generated keys and the path is built from the number, so the key's own
// text never enters a path. "projet16" gives nullopt. The folder returned need not exist.
std::optional<fs::path> desktopFolder(const fs::path& installFolder, base::TextView key)
{
    const base::Text given(key);
    if (given == "projets")
        return installFolder / "projets";
    for (int n = 1; n <= MaxDesktops; ++n)
        if (given == base::Text("projet" + std::to_string(n)))
            return installFolder / ("Projet" + std::to_string(n));
    return std::nullopt;
}

std::vector<Theme> listThemes(const fs::path& desktop)
{
    std::vector<Theme> themes;
    std::error_code error;
    for (fs::directory_iterator it(desktop, error), end; !error && it != end; it.increment(error)) {
        const base::Text name = base::fileNameText(it->path().filename());
        if (!isThemeFolder(*it) || name.contains("-rla"))
            continue;
        themes.push_back({ base::lowerCase(name), name });
    }
    // Directory iteration has no set order, so the list is sorted once it is complete.
    std::sort(themes.begin(), themes.end(), [](const Theme& a, const Theme& b) { return a.name < b.name; });
    return themes;
}

std::vector<Program> listPrograms(const fs::path& theme)
{
    std::vector<Program> programs;
    std::error_code error;
    for (fs::directory_iterator it(theme, error), end; !error && it != end; it.increment(error)) {
        const base::Text name = base::fileNameText(it->path().filename());
        std::error_code kind;
        if (!isVisible(it->path()) || !it->is_regular_file(kind) || !isProgramFileName(name))
            continue;
        // The name is known to end in ".bin" in some letter case, so cutting four characters turns
        // "Jeu.BIN" into "Jeu". A bare ".bin" was refused by isVisible, so the result is not
        // empty.
        Program program { name.substr(0, name.size() - 4), 0 };
        for (const auto& part : programParts(theme, program.name))
            program.bytes += fs::is_directory(part, kind) ? treeBytes(part) : fileBytes(part);
        programs.push_back(std::move(program));
    }
    std::sort(programs.begin(), programs.end(), [](const Program& a, const Program& b) { return a.name < b.name; });
    return programs;
}

// The division drops the remainder: 5000 bytes give "4 KO", and 0 to 2047 bytes give "1 KO".
base::Text sizeText(std::uint64_t bytes)
{
    return base::Text(std::to_string(std::max<std::uint64_t>(bytes / 1024, 1)) + " KO");
}

std::vector<fs::path> programParts(const fs::path& theme, const base::Text& name)
{
    std::vector<fs::path> parts;
    std::error_code error;
    const fs::path file = base::entryPath(theme, name + ".bin");
    const fs::path packed = base::entryPath(theme, name + "-rla.bin");
    const fs::path package = base::entryPath(theme, name + "-rla");
    if (fs::is_regular_file(file, error))
        parts.push_back(file);
    // is_directory follows links, so it takes the second test to leave out a linked package.
    if (fs::is_directory(package, error) && !fs::is_symlink(package, error))
        parts.push_back(package);
    if (fs::is_regular_file(packed, error))
        parts.push_back(packed);
    return parts;
}

bool copyFolderTree(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_directories(to, error);
    // Kept at once, because opening the iterator below overwrites error.
    bool copied = !error;
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        std::error_code step;
        const fs::path target = to / it->path().filename();
        if (it->is_symlink(step))
            continue;
        // The recursive call stands left of &&, so an earlier failure does not stop later folders
        // from being copied.
        if (it->is_directory(step))
            copied = copyFolderTree(it->path(), target) && copied;
        else if (it->is_regular_file(step) && !fs::exists(target, step))
            copied = fs::copy_file(it->path(), target, step) && copied;
    }
    return copied && !error;
}

void deleteFolderTree(const fs::path& folder)
{
    std::error_code error;
    // is_directory is also true of a link to a folder; the second test leaves such a link and its
    // target alone.
    if (!fs::is_directory(folder, error) || fs::is_symlink(folder, error))
        return;
    base::emptyFolder(folder);
    if (fs::exists(folder, error))
        base::removeFolderTree(folder);
}

bool copyProgram(const fs::path& from, const fs::path& to, const base::Text& name, const base::Text& shown)
{
    std::error_code error;
    if (base::entryIgnoringCase(to, shown + ".bin"))
        return false;
    for (const auto& part : programParts(from, name)) {
        // What follows the name is carried over: for name "jeu" and shown "Jeu", "jeu-rla.bin"
        // leaves "-rla.bin" and becomes "Jeu-rla.bin".
        const base::Text suffix = base::fileNameText(part.filename()).substr(name.size());
        const fs::path target = to / base::fileNamePath(shown + suffix);
        if (fs::is_directory(part, error))
            copyFolderTree(part, target);
        else
            fs::copy_file(part, target, fs::copy_options::skip_existing, error);
    }
    return true;
}

void renameProgram(const fs::path& theme, const base::Text& name, const base::Text& newName)
{
    // Each part is found whatever its letter case, and a name taken in any case is left alone.
    for (const char* suffix : { ".bin", "-rla.bin", "-rla" }) {
        const auto part = base::entryIgnoringCase(theme, name + suffix);
        // A change of letter case alone finds the part itself under the new name, so the part is
        // not renamed.
        if (part && !base::entryIgnoringCase(theme, newName + suffix))
            base::renameWithShell(*part, theme / base::fileNamePath(newName + suffix));
    }
}

void deleteProgram(const fs::path& theme, const base::Text& name)
{
    std::error_code error;
    for (const char* suffix : { ".bin", "-rla.bin" })
        if (const auto part = base::entryIgnoringCase(theme, name + suffix))
            fs::remove(*part, error);
    // deleteFolderTree checks the folder first, so a program without a package needs no test here.
    deleteFolderTree(base::entryPath(theme, name + "-rla"));
}

}
