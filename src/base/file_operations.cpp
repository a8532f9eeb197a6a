/*
 * Deletes, copies, moves and renames files, finds the program that opens a file, and tells what
 * kind of volume a path lies on. Deleting folder contents depends on a shared list of roots that
 * must be set first, and adds to a shared count. Those deletions and the copies work on folders
 * held open, so a path that changes meanwhile does not redirect them. Finding a program goes from
 * file name to MIME type, from there to desktop files, and on to a program on the PATH. Volume
 * questions are answered from the mount table of the process.
 */
#include "base/file_operations.h"

#include "base/confined_path.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/language_table.h"
#include "base/process.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/trash.h"
#include "base/text_encoding.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

namespace {

// Empty until setDeletableRoots is called, and with an empty list no folder passes the checks
// below.
std::vector<fs::path>& deletableRoots()
{
    static std::vector<fs::path> roots;
    return roots;
}

std::int16_t& deletedFiles()
{
    static std::int16_t count = 0;
    return count;
}

// A link to a folder does not count, since the status is that of the link itself.
bool isRealFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// The entry at path as its folder, opened by name, and its name there (the last part, never followed).
ConfinedEntry entryByName(const fs::path& path)
{
    // "/a/b/" has no last part after normalising, so its parent path "/a/b" is used and the name
    // is "b". For "/" the name stays empty and an empty entry is returned.
    fs::path named = path.lexically_normal();
    if (!named.has_filename())
        named = named.parent_path();
    const std::string name = pathUtf8(named.filename()).bytes();
    if (name.empty() || name == "." || name == "..")
        return {};
    const fs::path parent = named.parent_path();
    // O_PATH gives a mere handle for the *at calls and needs no read right on the parent. A bare
    // name such as "b" has an empty parent, hence ".".
    return { FileDescriptor(::open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), name, path };
}

// The folder name of parent opened beneath it, when it is a real folder strictly inside a deletable root.
FileDescriptor openGuardedFolder(const FileDescriptor& parent, const std::string& name)
{
    FileDescriptor folder = openSubfolder(parent, name);
    std::error_code error;
    // The link in /proc gives the real path of the folder actually opened, so the check and the
    // later deletion concern the same folder even if its name is pointed elsewhere in between.
    const fs::path real = folder ? fs::read_symlink(heldFilePath(folder), error) : fs::path();
    if (real.empty() || error)
        return {};
    // The root itself is refused: with the root /data, /data/temp passes and /data does not.
    for (const auto& root : deletableRoots())
        if (real != root && isInsideFolder(root, real))
            return folder;
    return {};
}

bool isGone(const FileDescriptor& parent, const std::string& name)
{
    // Only ENOENT proves the entry gone; another failure, such as a missing right, counts as still
    // there.
    struct stat status {};
    return ::fstatat(parent.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

// Returns the number of entries unlinked, subfolders not counted. A regular file without write
// permission is kept; its folder then is not empty, so removing that folder fails silently and it
// stays too.
int emptyHeldFolder(const FileDescriptor& folder)
{
    int deleted = 0;
    for (const HeldEntry& entry : entriesOf(folder)) {
        const char* name = entry.name.c_str();
        if (S_ISDIR(entry.facts.st_mode)) {
            if (const FileDescriptor sub = openSubfolder(folder, entry.name))
                deleted += emptyHeldFolder(sub);
            ::unlinkat(folder.get(), name, AT_REMOVEDIR);
        } else if (!S_ISREG(entry.facts.st_mode) || ::faccessat(folder.get(), name, W_OK, 0) == 0) {
            // Only the entry itself goes: a link, never what it leads to.
            if (::unlinkat(folder.get(), name, 0) == 0)
                ++deleted;
        }
    }
    return deleted;
}

// Unlinking a file needs no right on the file itself: a read-only one goes too,
// and its mode is left as it is (a hard link elsewhere keeps it).
bool removeHeldTree(const FileDescriptor& parent, const std::string& name, const FileDescriptor& folder)
{
    for (const HeldEntry& entry : entriesOf(folder)) {
        // Hidden entries are left in place. Their folder cannot be removed then, isGone answers
        // false, and that false stops the callers above at once, leaving their remaining entries
        // untouched.
        if (entry.name.starts_with('.'))
            continue;
        if (S_ISDIR(entry.facts.st_mode)) {
            if (!removeHeldTree(folder, entry.name, openSubfolder(folder, entry.name)))
                return false;
            continue;
        }
        ::unlinkat(folder.get(), entry.name.c_str(), 0);
    }
    ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR);
    return isGone(parent, name);
}

}

// Replaces the whole list. The roots are resolved to absolute paths without links because they are
// compared with real paths; the weak form also accepts a root that does not exist yet.
void setDeletableRoots(std::vector<fs::path> roots)
{
    for (auto& root : roots) {
        std::error_code error;
        if (auto absolute = fs::absolute(root, error); !error)
            root = fs::weakly_canonical(absolute, error);
    }
    deletableRoots() = std::move(roots);
}

// Answers for a path at this moment only. The deleting functions do not rely on it: they repeat
// the check on the folder they have opened.
bool mayEmptyFolder(const fs::path& folder)
{
    if (!folder.is_absolute() || !isRealFolder(folder))
        return false;
    std::error_code error;
    const auto real = fs::canonical(folder, error);
    if (error)
        return false;
    for (const auto& root : deletableRoots()) {
        if (real != root && isInsideFolder(root, real))
            return true;
    }
    return false;
}

std::int16_t deletedFileCount()
{
    return deletedFiles();
}

void resetDeletedFileCount()
{
    deletedFiles() = 0;
}

int emptyFolder(const fs::path& folder)
{
    // A relative path is not resolved against the working directory but passed on as an empty
    // entry.
    const ConfinedEntry entry = folder.is_absolute() ? entryByName(folder) : ConfinedEntry();
    return emptyFolder(entry.folder, entry.name);
}

int emptyFolder(const FileDescriptor& parent, const std::string& name)
{
    const FileDescriptor folder = openGuardedFolder(parent, name);
    if (!folder)
        return 0;
    const int deleted = emptyHeldFolder(folder);
    // The sum is made in int and narrowed to 16 bits, so a total of 32768 is kept as -32768.
    deletedFiles() = static_cast<std::int16_t>(deletedFiles() + deleted);
    return deleted;
}

bool removeFolderTree(const fs::path& folder)
{
    const ConfinedEntry entry = folder.is_absolute() ? entryByName(folder) : ConfinedEntry();
    return removeFolderTree(entry.folder, entry.name);
}

bool removeFolderTree(const FileDescriptor& parent, const std::string& name)
{
    const FileDescriptor folder = openGuardedFolder(parent, name);
    // True only when the folder itself is gone at the end. Unlike emptyFolder, this leaves the
    // deleted file count alone.
    return folder && removeHeldTree(parent, name, folder);
}

// Returns 0 or an errno value. Nothing is copied as a fallback, so a rename to another file system
// fails with the error of rename.
int renameWithShell(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(from, error)))
        return ENOENT;
    // An existing target is refused because rename would silently replace a file. It is let
    // through when both names lead to the same file, as with a change of case on a file system
    // that ignores case.
    if (fs::exists(fs::symlink_status(to, error)) && !fs::equivalent(from, to, error))
        return EEXIST;
    fs::rename(from, to, error);
    return error ? (error.value() ? error.value() : EIO) : 0;
}

namespace {

bool sameFile(const struct stat& one, const struct stat& other)
{
    // Inode numbers are unique only within one device, so both parts are needed.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// True when the folder held open is folder, or lies beneath it: its parents
// are opened one after the other up to the top of the file system.
bool liesWithin(const FileDescriptor& held, const struct stat& folder)
{
    FileDescriptor at(::openat(held.get(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat previous {};
    for (struct stat status {}; at && ::fstat(at.get(), &status) == 0; previous = status) {
        if (sameFile(status, folder))
            return true;
        if (sameFile(status, previous))
            return false; // "/" is its own parent
        // The parent is opened through the old descriptor before reset closes that one, since the
        // argument is evaluated first.
        at.reset(::openat(at.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    return false;
}

// Copies from the current positions to the end of the input in blocks of 64 KiB. A read of 0 is
// the end and a success; a negative one is a failure.
bool copyFileContent(int from, int to)
{
    std::string buffer(1 << 16, '\0');
    for (;;) {
        const ssize_t size = ::read(from, buffer.data(), buffer.size());
        if (size <= 0)
            return size == 0;
        // write may take fewer bytes than asked: after 40000 of 65536, the next turn writes the
        // remaining 25536.
        for (ssize_t written = 0; written < size;) {
            const ssize_t step = ::write(to, buffer.data() + written, static_cast<std::size_t>(size - written));
            if (step < 0)
                return false;
            written += step;
        }
    }
}

// Copies the entry fromName of the folder from as toName in the folder to; a
// folder whole, skipping the copy's own top folder (top) should it lie inside.
// An entry that exists at the target is kept, and the copy is then incomplete.
bool copyEntry(const FileDescriptor& from, const std::string& fromName, const FileDescriptor& to, const std::string& toName,
    const struct stat* top)
{
    struct stat source {};
    if (::fstatat(from.get(), fromName.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISDIR(source.st_mode)) {
        // top is null in the first call; below that it identifies the outermost folder made by
        // this copy. Meeting it among the sources ends the descent, which would otherwise copy the
        // copy into itself.
        if (top && sameFile(source, *top))
            return true;
        ::mkdirat(to.get(), toName.c_str(), 0777);
        // The result of mkdirat is not looked at, as a folder that already exists is merged into.
        // Whether the target can be used shows when it is opened.
        const FileDescriptor sourceFolder = openSubfolder(from, fromName);
        const FileDescriptor targetFolder = openSubfolder(to, toName);
        struct stat made {};
        if (!sourceFolder || !targetFolder || ::fstat(targetFolder.get(), &made) != 0)
            return false;
        bool complete = true;
        // copyEntry stands left of && so that it runs for each entry, even after an earlier one
        // has failed.
        for (const HeldEntry& entry : entriesOf(sourceFolder))
            complete = copyEntry(sourceFolder, entry.name, targetFolder, entry.name, top ? top : &made) && complete;
        return complete;
    }
    struct stat present {};
    if (::fstatat(to.get(), toName.c_str(), &present, AT_SYMLINK_NOFOLLOW) == 0)
        return false;
    if (S_ISLNK(source.st_mode)) {
        // The extra byte reveals a link that grew since its size was read: a result that fills the
        // buffer may be cut short and is refused.
        std::string target(static_cast<std::size_t>(source.st_size) + 1, '\0');
        const ssize_t size = ::readlinkat(from.get(), fromName.c_str(), target.data(), target.size());
        if (size < 0 || static_cast<std::size_t>(size) >= target.size())
            return false;
        target.resize(static_cast<std::size_t>(size));
        return ::symlinkat(target.c_str(), to.get(), toName.c_str()) == 0;
    }
    if (!S_ISREG(source.st_mode))
        return false;
    // The entry may have been exchanged since it was examined, so links are refused here and the
    // type and mode are taken from the file actually opened.
    const FileDescriptor in(::openat(from.get(), fromName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    if (!in || ::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return false;
    const mode_t mode = opened.st_mode & 07777;
    // O_EXCL makes creation fail if the name has appeared since the check above, so a file that is
    // already there is not overwritten.
    const FileDescriptor out(::openat(to.get(), toName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!out)
        return false;
    // The umask trims the mode given to openat, so it is set again: with umask 022, 0666 would end
    // up as 0644. If either step fails, the partial file is removed.
    if (copyFileContent(in.get(), out.get()) && ::fchmod(out.get(), mode) == 0)
        return true;
    ::unlinkat(to.get(), toName.c_str(), 0);
    return false;
}

}

// Copies into the target when it is a real folder, keeping the source's name, and otherwise under
// the target's name: f copied to b becomes b/f if b is a folder, else b. A link to a folder is not
// entered.
bool copyIntoHeld(const ConfinedEntry& from, const ConfinedEntry& to)
{
    struct stat source {};
    struct stat target {};
    if (!from.folder || !to.folder || ::fstatat(from.folder.get(), from.name.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const bool intoFolder = ::fstatat(to.folder.get(), to.name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(target.st_mode);
    const FileDescriptor folder = intoFolder ? openSubfolder(to.folder, to.name) : FileDescriptor();
    const FileDescriptor& into = intoFolder ? folder : to.folder;
    // Refuses to copy a folder into itself or beneath itself, before anything is created.
    if (!into || (S_ISDIR(source.st_mode) && liesWithin(into, source)))
        return false;
    return copyEntry(from.folder, from.name, into, intoFolder ? from.name : to.name, nullptr);
}

bool shellFileOperation(const fs::path& from, const fs::path& to, ShellOperation operation)
{
    switch (operation) {
    case ShellOperation::Copy:
        return copyIntoHeld(entryByName(from), entryByName(to));
    case ShellOperation::Move:
        // Moving f to an existing folder b gives b/f, whereas Rename with the same arguments fails
        // because b exists.
        return renameWithShell(from, isRealFolder(to) ? to / from.filename() : to) == 0;
    case ShellOperation::Rename:
        return renameWithShell(from, to) == 0;
    case ShellOperation::Delete:
        return moveToTrash(from);
    }
    return false;
}

namespace {

// Splits a colon-separated list and keeps only absolute parts: "/a::b:/c" gives /a and /c. A
// variable that is unset or empty takes the fallback.
std::vector<fs::path> folderList(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    const std::string_view list = value && *value ? value : fallback;
    std::vector<fs::path> folders;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string_view::npos)
            end = list.size();
        if (end > start && list[start] == '/')
            folders.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

fs::path userFolder(const char* variable, const char* underHome)
{
    // A relative value is ignored, as the XDG rules ask. Without HOME the folder is placed under
    // "/".
    if (const char* value = std::getenv(variable); value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / underHome;
}

// A file that cannot be opened gives no lines, so callers treat missing and empty files alike. A
// CR before the line feed is dropped.
std::vector<std::string> linesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string mimeTypeOf(const fs::path& file, const ApplicationFolders& folders)
{
    // The patterns of the shared MIME database are UTF-8, as the names on disk.
    const std::string name = pathUtf8(file.filename()).bytes();
    std::string best;
    int bestWeight = -1;
    size_t bestLength = 0;
    for (const auto& data : folders.dataFolders) {
        // A line reads weight:type:pattern with optional flags after a third colon, for example
        // "50:text/plain:*.txt". The flag "cs" makes the pattern case-sensitive.
        for (const auto& line : linesOf(data / "mime" / "globs2")) {
            if (line.empty() || line.front() == '#')
                continue;
            const auto first = line.find(':');
            const auto second = line.find(':', first + 1);
            if (first == std::string::npos || second == std::string::npos)
                continue;
            const auto third = line.find(':', second + 1);
            const int weight = std::atoi(line.substr(0, first).c_str());
            const auto type = line.substr(first + 1, second - first - 1);
            const auto pattern = line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
            const bool caseSensitive = third != std::string::npos && line.find("cs", third) != std::string::npos;
            if (fnmatch(pattern.c_str(), name.c_str(), caseSensitive ? 0 : FNM_CASEFOLD) != 0)
                continue;
            // The higher weight wins, then the longer pattern: at equal weight "*.tar.gz" beats
            // "*.gz" for a.tar.gz. On a full tie the first one read stays.
            if (weight > bestWeight || (weight == bestWeight && pattern.size() > bestLength)) {
                best = type;
                bestWeight = weight;
                bestLength = pattern.size();
            }
        }
        // The first data folder with a match decides, even if a later one holds a heavier pattern.
        // This lets the user's own folder override the system's.
        if (!best.empty())
            break;
    }
    return best;
}

// The desktop files named for type under section in a list file, in order.
std::vector<std::string> applicationsFor(const fs::path& listFile, std::string_view section, const std::string& type)
{
    std::vector<std::string> names;
    bool inSection = false;
    for (const auto& line : linesOf(listFile)) {
        if (!line.empty() && line.front() == '[') {
            inSection = line == "[" + std::string(section) + "]";
            continue;
        }
        // The "=" is part of the comparison, so that a type which merely begins with the wanted
        // one does not match. "text/plain=a.desktop;b.desktop;" gives two names, the empty part at
        // the end being skipped.
        if (!inSection || line.compare(0, type.size() + 1, type + "=") != 0)
            continue;
        const auto list = line.substr(type.size() + 1);
        size_t start = 0;
        while (start < list.size()) {
            size_t end = list.find(';', start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start)
                names.push_back(trimBlanks(TextView(list).substr(start, end - start)).bytes());
            start = end + 1;
        }
    }
    return names;
}

// What the [Desktop Entry] of a desktop file says: its program, found on the
// PATH, and whether it runs in a terminal.
struct DesktopEntry {
    std::optional<fs::path> program;
    bool terminal = false;
};

DesktopEntry readDesktopEntry(const fs::path& desktopFile)
{
    DesktopEntry entry;
    bool inEntry = false;
    bool execRead = false;
    for (const auto& line : linesOf(desktopFile)) {
        if (!line.empty() && line.front() == '[') {
            // Other groups, such as desktop actions, may have Exec lines of their own, which must
            // not be taken for the main one.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        if (line == "Terminal=true")
            entry.terminal = true;
        if (line.compare(0, 5, "Exec=") != 0 || execRead)
            continue;
        // Set even if no program is found, so that a later Exec line is not tried instead.
        execRead = true;
        auto arguments = splitCommandLine(line.substr(5));
        size_t program = 0;
        // Skips env and its assignments: "env LANG=C viewer %f" gives viewer. The arguments after
        // the program are not kept.
        if (program < arguments.size() && arguments[program] == "env") {
            ++program;
            while (program < arguments.size() && arguments[program].find('=') != std::string::npos)
                ++program;
        }
        if (program < arguments.size())
            entry.program = findProgram(arguments[program]);
    }
    return entry;
}

}

// The user's own folder comes before the system ones in both lists. The order matters, as the
// searches take the first suitable hit.
ApplicationFolders userApplicationFolders()
{
    ApplicationFolders folders;
    folders.configFolders.push_back(userFolder("XDG_CONFIG_HOME", ".config"));
    for (auto& folder : folderList("XDG_CONFIG_DIRS", "/etc/xdg"))
        folders.configFolders.push_back(std::move(folder));
    folders.dataFolders.push_back(userFolder("XDG_DATA_HOME", ".local/share"));
    for (auto& folder : folderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.dataFolders.push_back(std::move(folder));
    return folders;
}

namespace {

// The desktop entry of the default application of path's type.
DesktopEntry associatedEntry(const fs::path& path, const ApplicationFolders& folders)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return {};
    const auto type = mimeTypeOf(path, folders);
    if (type.empty())
        return {};

    // Candidates are gathered in order of precedence: the configuration lists, then the lists in
    // the data folders, and last the caches, which name programs able to open the type rather than
    // chosen defaults.
    std::vector<std::string> candidates;
    const auto add = [&](const fs::path& list, std::string_view section) {
        for (auto& name : applicationsFor(list, section, type))
            candidates.push_back(std::move(name));
    };
    for (const auto& config : folders.configFolders)
        add(config / "mimeapps.list", "Default Applications");
    for (const auto& data : folders.dataFolders) {
        add(data / "applications" / "mimeapps.list", "Default Applications");
        add(data / "applications" / "defaults.list", "Default Applications");
    }
    for (const auto& data : folders.dataFolders)
        add(data / "applications" / "mimeinfo.cache", "MIME Cache");

    // A candidate whose desktop file is missing or whose program is not found is passed over, so a
    // default that was uninstalled gives way to the next one.
    for (const auto& name : candidates) {
        for (const auto& data : folders.dataFolders) {
            const auto desktopFile = data / "applications" / name;
            if (!fs::is_regular_file(desktopFile, error))
                continue;
            if (auto entry = readDesktopEntry(desktopFile); entry.program)
                return entry;
        }
    }
    return {};
}

}

Text findAssociatedProgram(TextView file, TextView folder, const ApplicationFolders& folders)
{
    // A relative file name is taken from folder, not from the working directory. The result is
    // empty when no program is found.
    auto path = fileNamePath(file);
    if (path.is_relative())
        path = fileNamePath(folder) / path;
    const DesktopEntry entry = associatedEntry(path, folders);
    return entry.program ? fileNameText(*entry.program) : Text();
}

// Has three outcomes: nothing when no program is found, terminalMissingFor alone when the program
// needs a terminal and none exists, or else the full command. For a terminal program that is the
// terminal, "-e", the program and the file.
FileOpening openingCommand(const fs::path& file, const ApplicationFolders& folders)
{
    const DesktopEntry entry = associatedEntry(file, folders);
    if (!entry.program)
        return {};
    FileOpening opening;
    if (entry.terminal) {
        auto terminal = findProgram("x-terminal-emulator");
        if (!terminal)
            terminal = findProgram("xterm");
        if (!terminal) {
            opening.terminalMissingFor = entry.program;
            return opening;
        }
        opening.command = { pathUtf8(*terminal).bytes(), "-e" };
    }
    opening.command.push_back(pathUtf8(*entry.program).bytes());
    opening.command.push_back(pathUtf8(file).bytes());
    return opening;
}

bool launchProgram(std::string_view commandLine)
{
    auto arguments = splitCommandLine(commandLine);
    // Conversion to UTF-8 comes after the split, one argument at a time.
    for (auto& argument : arguments)
        argument = toUtf8(base::TextView(argument)).bytes();
    return startDetached(arguments);
}

namespace {

struct Mount {
    fs::path point;
    std::string type;
    std::string source;
};

std::string unescapedMountField(std::string_view field)
{
    std::string result;
    for (size_t i = 0; i < field.size(); ++i) {
        // The kernel writes blanks and backslashes in these fields as a backslash and three octal
        // digits: "\040" is 32, a space. The three digits are skipped here and the backslash by
        // the loop.
        if (field[i] == '\\' && i + 3 < field.size()) {
            result += static_cast<char>(std::stoi(std::string(field.substr(i + 1, 3)), nullptr, 8));
            i += 3;
        } else {
            result += field[i];
        }
    }
    return result;
}

std::optional<Mount> mountOf(const fs::path& path)
{
    std::optional<Mount> best;
    for (const auto& line : linesOf("/proc/self/mountinfo")) {
        std::vector<std::string_view> fields;
        std::string_view rest(line);
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            fields.push_back(rest.substr(0, space));
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        // The number of optional fields before "-" varies, so the type and source are found from
        // it. In "36 35 8:17 / /mnt/a rw shared:1 - ext4 /dev/sdb1 rw" the point is field 4, "-"
        // is field 7, and type and source follow.
        size_t separator = 0;
        while (separator < fields.size() && fields[separator] != "-")
            ++separator;
        if (fields.size() < 5 || separator + 2 >= fields.size())
            continue;
        Mount mount { unescapedMountField(fields[4]), std::string(fields[separator + 1]), unescapedMountField(fields[separator + 2]) };
        // All mount points containing the path lie on one line of ancestors, so the longest is the
        // deepest. With equal lengths the later line wins, as a later mount covers an earlier one
        // at the same point.
        if (isInsideFolder(mount.point, path)
            && (!best || pathUtf8(mount.point).bytes().size() >= pathUtf8(best->point).bytes().size()))
            best = std::move(mount);
    }
    return best;
}

bool isRemovableDevice(const std::string& source)
{
    if (source.rfind("/dev/", 0) != 0)
        return false;
    struct stat status {};
    if (stat(source.c_str(), &status) != 0 || !S_ISBLK(status.st_mode))
        return false;
    // The device's own folder, or its parent disk's for a partition.
    std::error_code error;
    auto device = fs::canonical("/sys/dev/block/" + std::to_string(major(status.st_rdev)) + ":"
            + std::to_string(minor(status.st_rdev)), error);
    // A partition has no "removable" file of its own: for sdb1 the first turn finds none and the
    // second reads that of sdb. If neither can be read, the device counts as not removable.
    for (int level = 0; !error && level < 2; ++level, device = device.parent_path()) {
        std::ifstream removable(device / "removable");
        int flag = 0;
        if (removable >> flag)
            return flag == 1;
    }
    return false;
}

// Returns 1 to 5. The file system type decides first; only a type not listed is judged by its
// device, giving 1 if removable and 2 otherwise.
int driveTypeOf(const Mount& mount)
{
    static const std::map<std::string, int, std::less<>> types {
        { "tmpfs", 5 }, { "ramfs", 5 },
        { "iso9660", 4 }, { "udf", 4 },
        { "nfs", 3 }, { "nfs4", 3 }, { "cifs", 3 }, { "smb3", 3 }, { "smbfs", 3 }, { "9p", 3 },
        { "afs", 3 }, { "ceph", 3 }, { "fuse.sshfs", 3 }, { "sshfs", 3 }, { "fuse.glusterfs", 3 },
    };
    if (const auto found = types.find(mount.type); found != types.end())
        return found->second;
    return isRemovableDevice(mount.source) ? 1 : 2;
}

}

int driveTypeTextNumber(TextView drive)
{
    // "C", "C:", "C:\" and "C:/" all stand for "/". Anything longer, such as "ab", is taken as a
    // path.
    const bool letter = !drive.empty() && std::isalpha(static_cast<unsigned char>(drive[0]))
        && (drive.size() == 1 || (drive[1] == ':' && (drive.size() == 2 || (drive.size() == 3 && (drive[2] == '\\' || drive[2] == '/')))));
    const auto path = letter ? fs::path("/") : fileNamePath(drive);
    std::error_code error;
    if (path.empty() || !fs::exists(path, error))
        return 112;
    const auto real = fs::canonical(path, error);
    const auto mount = mountOf(error ? path : real);
    if (!mount)
        return 81;
    // Indexed by the 1 to 5 of driveTypeOf, so nfs, type 3, gives 84. The 81 in front is the
    // number also returned when no mount is found.
    static constexpr int TextOfType[] = { 81, 82, 83, 84, 85, 86 };
    return TextOfType[driveTypeOf(*mount)];
}

bool isOnMountedVolume(const fs::path& path)
{
    std::error_code error;
    fs::path existing = fs::absolute(path, error).lexically_normal();
    if (error)
        return false;
    // The path need not exist yet: for /mnt/a/new/x the climb stops at the nearest existing
    // ancestor, perhaps /mnt/a, and at "/" at the latest.
    while (!fs::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    const auto real = fs::canonical(existing, error);
    return !error && mountOf(real).has_value();
}

std::string driveTypeText(std::string_view drive, const LanguageTable& texts)
{
    return texts.text(driveTypeTextNumber(drive));
}

}
