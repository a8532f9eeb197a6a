/*
 * Finds, lists, describes and changes the files that scripts name. lookup() turns a text into a
 * path, either through listEntries() for a mask or through factsOf() for an exact name, and both
 * ways leave out dot names and apply the same filter. Facts about an entry come from a descriptor
 * that is opened first and then queried, so they describe one and the same file even if its name
 * changes hands. Listing, copying and deleting go through scriptRoot(), while the volume queries
 * at the end look at the mounted file systems.
 */
#include "kiv/statements/files/file_lookup.h"

#include "kiv/engine/script_path.h"

#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kiv::files {

namespace fs = std::filesystem;
using base::ConfinedListing;

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool hasWildcard(const base::Text& text)
{
    return text.find_first_of("*?") != base::Text::npos;
}

bool matches(const base::Text& name, base::TextView mask)
{
    // The closing dot stands for "no extension" and is removed before matching: "read*." finds
    // "readme" but not "readme.txt". A mask of "." alone, or one ending in two dots, is matched as
    // written.
    if (mask.size() >= 2 && mask.back() == '.' && mask[mask.size() - 2] != '.')
        return !name.contains('.') && base::matchesFileMask(name, mask.substr(0, mask.size() - 1));
    return base::matchesFileMask(name, mask);
}

// Entries that are neither files nor folders, such as sockets and devices, pass neither filter.
bool passes(ConfinedListing::Kind kind, Filter filter)
{
    return kind == ConfinedListing::Kind::File || (filter == Filter::Folder && kind == ConfinedListing::Kind::Folder);
}

// What the entry at path is, looked at beneath the install folder; nothing when it is not there.
std::optional<ConfinedListing> factsOf(const Engine& engine, const fs::path& path)
{
    ConfinedListing facts { path.filename() };
    const base::FileDescriptor file = openFoundFile(engine, path, base::OpenFor::Facts);
    struct stat status {};
    if (file && ::fstat(file.get(), &status) == 0) {
        facts.kind = S_ISDIR(status.st_mode) ? ConfinedListing::Kind::Folder
            : S_ISREG(status.st_mode)         ? ConfinedListing::Kind::File
                                              : ConfinedListing::Kind::Other;
        facts.writable = base::isWritable(file);
        return facts;
    }
    return std::nullopt;
}

} // namespace

int attributes(const Engine& engine, const fs::path& path)
{
    const auto facts = factsOf(engine, path);
    if (!facts)
        return 0;
    // The bits add up: an ordinary file gives 32, a hidden folder 16 + 2 = 18, and a read-only
    // file 32 + 1 = 33.
    int bits = facts->kind == ConfinedListing::Kind::Folder ? 16 : 32;
    if (base::fileNameText(path.filename()).starts_with('.'))
        bits |= 2;
    if (!facts->writable)
        bits |= 1;
    return bits;
}

bool statusOf(const Engine& engine, const fs::path& path, struct stat& status)
{
    const base::FileDescriptor file = openFoundFile(engine, path, base::OpenFor::Facts);
    return file && ::fstat(file.get(), &status) == 0;
}

bool changeWritable(const Engine& engine, const fs::path& path, bool writable)
{
    const base::FileDescriptor file = openFoundFile(engine, path, base::OpenFor::Facts);
    struct stat status {};
    // The link count is tested for regular files only, because a folder can have a count above one
    // through its own subfolders.
    if (!file || ::fstat(file.get(), &status) != 0 || (S_ISREG(status.st_mode) && status.st_nlink > 1))
        return false;
    // Taking away clears the bit for owner, group and others, but giving back sets only the
    // owner's: 0664 becomes 0444, then 0644.
    const mode_t mode = writable ? status.st_mode | S_IWUSR : status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH);
    // The descriptor's own entry in /proc: the file held open, whatever its name leads to now.
    return ::chmod(("/proc/self/fd/" + std::to_string(file.get())).c_str(), mode & 07777) == 0;
}

bool isPlainFolder(const Engine& engine, const fs::path& path)
{
    const int bits = attributes(engine, path);
    // The comparison is exact, so a read-only folder (17) or a hidden one (18) does not count.
    return bits == 16 || bits == 48;
}

std::vector<base::Text> listEntries(const Engine& engine, const fs::path& folder, base::TextView mask, Filter filter)
{
    std::vector<base::Text> names;
    // An empty path must not reach the listing, since it stands for a refused path and not for the
    // current folder.
    if (folder.empty())
        return names;
    for (const ConfinedListing& entry : scriptRoot(engine).listOnDisk(folder)) {
        base::Text name = base::fileNameText(entry.name);
        if (!name.starts_with('.') && matches(name, mask) && passes(entry.kind, filter))
            names.push_back(std::move(name));
    }
    // The order also decides what lookup() finds for a mask, as it takes the first name.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path lookup(const Engine& engine, base::TextView text, Filter filter)
{
    if (text.empty())
        return {};
    const base::Text name = namePart(text);
    // "docs/" has no name part and is searched with "*"; "a*.txt" has no folder part and is
    // searched in ".".
    if (name.empty() || hasWildcard(name)) {
        const base::Text folderText = folderPart(text);
        const fs::path folder = scriptPath(engine, folderText.empty() ? base::TextView(".") : base::TextView(folderText));
        const auto names = listEntries(engine, folder, name.empty() ? base::TextView("*") : base::TextView(name), filter);
        return names.empty() ? fs::path() : folder / base::fileNamePath(names.front());
    }
    const fs::path path = scriptPath(engine, text);
    // The dot test keeps hidden files out of exact lookups as well, and with them the names "."
    // and "..".
    if (name.starts_with('.') || !passes(factsOf(engine, path).value_or(ConfinedListing {}).kind, filter))
        return {};
    return path;
}

bool found(const Engine& engine, base::TextView text, Filter filter)
{
    return !lookup(engine, text, filter).empty();
}

base::Text folderPart(base::TextView text)
{
    // Both separators count, whichever comes last: "a/b\c" splits into "a/b\" here and "c" in
    // namePart(). The two parts joined give the text again.
    const auto slash = text.find_last_of("/\\");
    return slash == std::string_view::npos ? base::Text() : base::Text(text.substr(0, slash + 1));
}

base::Text namePart(base::TextView text)
{
    const auto slash = text.find_last_of("/\\");
    return base::Text(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

base::Text withClosingSeparator(base::TextView folder)
{
    base::Text written(folder);
    // An empty text also gets the separator and becomes "/".
    if (written.empty() || !isSeparator(written.back()))
        written += '/';
    return written;
}

base::Text withoutClosingSeparator(base::TextView folder)
{
    // Removes one separator only: "a//" becomes "a/".
    return base::Text(!folder.empty() && isSeparator(folder.back()) ? folder.substr(0, folder.size() - 1) : folder);
}

bool copyFile(const Engine& engine, const fs::path& from, const fs::path& to)
{
    const base::FileDescriptor in = openFoundFile(engine, from);
    struct stat source {};
    // Only regular files are copied; a folder or device as the source fails here.
    if (!in || ::fstat(in.get(), &source) != 0 || !S_ISREG(source.st_mode))
        return false;
    base::ConfinedEntry target = scriptRoot(engine).entryOnDisk(to);
    struct stat present {};
    // Equal device and inode numbers mean that the target is the source itself, perhaps under
    // another name or through a link, and the copy is refused. A target that does not exist fails
    // the call and passes this test.
    if (!target.folder
        || (::fstatat(target.folder.get(), target.name.c_str(), &present, 0) == 0 && present.st_dev == source.st_dev
            && present.st_ino == source.st_ino))
        return false;
    // Takes over the folder descriptor and the name, so the checks that use them must come before
    // this.
    base::ReplacingFile out(std::move(target.folder), std::move(target.name), target.path);
    if (!out.isOpen())
        return false;
    std::string buffer(1 << 16, '\0');
    for (;;) {
        const ssize_t size = ::read(in.get(), buffer.data(), buffer.size());
        if (size < 0)
            return false;
        // The end of the source is the only way to commit(); a read or write error leaves the loop
        // without it, and the target is not replaced.
        if (size == 0)
            return out.commit();
        if (!out.write(std::string_view(buffer.data(), static_cast<std::size_t>(size))))
            return false;
    }
}

bool deleteFile(const Engine& engine, const fs::path& path)
{
    return scriptRoot(engine).removeFileOnDisk(path);
}

base::Text volumeLabel(const fs::path& path)
{
    struct stat held {};
    if (::stat(path.c_str(), &held) != 0)
        return {};
    std::error_code error;
    // Each entry here is a link named after a label and leading to a block device. The wanted one
    // has the device number of the file system that holds path. Where this folder does not exist,
    // error is set, the loop never starts and the label is empty.
    for (fs::directory_iterator it("/dev/disk/by-label", error), end; !error && it != end; it.increment(error)) {
        struct stat device {};
        if (::stat(it->path().c_str(), &device) == 0 && S_ISBLK(device.st_mode) && device.st_rdev == held.st_dev) {
            // udev writes the label's UTF-8 bytes, characters such as the blank as \xNN.
            const std::string name = base::pathUtf8(it->path().filename()).bytes();
            std::string label;
            for (std::size_t i = 0; i < name.size(); ++i) {
                // Decodes "My\x20Disk" to "My Disk". The bound on i + 3 makes sure both hex digits
                // are inside the name; an incomplete sequence is copied as it stands.
                if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size()
                    && std::isxdigit(static_cast<unsigned char>(name[i + 2])) && std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
                    label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
                    // Together with the loop's own step this passes the four characters of the
                    // sequence.
                    i += 3;
                } else {
                    label += name[i];
                }
            }
            // Converted only when all bytes are together, because one character may be spread over
            // several \xNN sequences.
            return base::fromUtf8(label);
        }
    }
    return {};
}

bool isDriveListed(const Engine& engine, base::TextView text)
{
    const std::string_view written = text.bytes();
    if (written.empty())
        return false;
    // A drive letter names no mount point here: such a path is present only when it exists as named.
    const bool letter = std::isalpha(static_cast<unsigned char>(written[0])) && (written.size() == 1 || written[1] == ':');
    // Only a letter alone or followed by ":" is a drive letter, so "C:" is tested for existence
    // below while "Cd" goes straight to the volume test.
    const fs::path path = scriptDiskPath(engine, text);
    std::error_code error;
    if (letter && !fs::exists(path, error))
        return false;
    return base::isOnMountedVolume(path);
}

} // namespace kiv::files
