#include "base/confined_path.h"

#include "base/folder_listing.h"
#include "base/install_folder.h"
#include "base/text.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

bool holdsControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

namespace {

constexpr int MostLinks = 40;

// Whether a part of a path names the folder's part in another letter case, as a
// path lower- or upper-cased whole names it. Both must be Windows-1252 names, so
// that no two distinct names on disk compare as one.
bool sameFolderIgnoringCase(const fs::path& folderPart, const fs::path& part)
{
    const Text folderText = fileNameText(folderPart);
    const Text text = fileNameText(part);
    return fileNamePath(folderText) == folderPart && fileNamePath(text) == part && equalsIgnoringCase(folderText, text);
}

// The parts of path after those it shares with folder, when path begins with
// all of folder's parts: as written, or in another letter case when anyCase.
std::optional<fs::path> partsAfter(const fs::path& folder, const fs::path& path, bool anyCase)
{
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end())
            break; // the folder's closing separator
        if (p == path.end() || (*f != *p && !(anyCase && sameFolderIgnoringCase(*f, *p))))
            return std::nullopt;
    }
    fs::path rest;
    for (; p != path.end(); ++p)
        rest /= *p;
    return rest;
}

// The target of the link name in folder (name empty: folder is the link).
std::optional<std::string> linkTarget(int folder, const char* name)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t size = ::readlinkat(folder, name, target.data(), target.size());
        if (size < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(size) < target.size()) {
            target.resize(static_cast<std::size_t>(size));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The name on disk of the entry of folder named name without regard to letter case.
std::optional<std::string> entryNamedIgnoringCase(int folder, const std::string& name)
{
    const auto found = listedEntryIgnoringCase(fs::path("/proc/self/fd") / std::to_string(folder), fileNameText(fs::path(name)));
    if (!found)
        return std::nullopt;
    return pathUtf8(found->filename()).bytes();
}

// Errors that name a file missing, or one that the user cannot reach: a
// library opening the path by name fails on it as well.
bool missingOrUnreachable(int error)
{
    return error == ENOENT || error == ENOTDIR || error == EACCES;
}

int openFlags(OpenFor use, IfMissing missing)
{
    const int create = missing == IfMissing::Create ? O_CREAT : 0;
    switch (use) {
    case OpenFor::Reading:
        return O_RDONLY;
    case OpenFor::Writing:
        return O_WRONLY | create;
    case OpenFor::Appending:
        return O_WRONLY | O_APPEND | create;
    case OpenFor::Updating:
        return O_RDWR | create;
    case OpenFor::Facts:
        return O_PATH;
    }
    return O_RDONLY;
}

}

// What a lookup found: the file opened, or the error; relative is the path as
// looked up, each part that was matched without regard to letter case replaced
// by the entry's name; stoppedAt the part of relative where a failed lookup stopped.
struct ConfinedFolder::Found {
    FileDescriptor file;
    fs::path relative;
    int error = 0;
    int stoppedAt = -1;
};

ConfinedFolder::ConfinedFolder(fs::path root)
    : m_root(std::move(root))
{
    std::error_code error;
    const fs::path absolute = m_root.empty() ? fs::path() : fs::absolute(m_root, error);
    if (absolute.empty() || error)
        return;
    m_folder.reset(::open(absolute.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder)
        return;
    m_confines = absolute.lexically_normal() != absolute.root_path();
    if (const auto real = linkTarget(AT_FDCWD, ("/proc/self/fd/" + std::to_string(m_folder.get())).c_str()))
        m_realRoot = *real;
}

ConfinedFolder::ConfinedFolder(FileDescriptor folder, fs::path root)
    : m_root(std::move(root))
    , m_folder(std::move(folder))
{
    struct stat status {};
    std::error_code error;
    const fs::path absolute = m_root.empty() ? fs::path() : fs::absolute(m_root, error);
    if (absolute.empty() || error || !m_folder || ::fstat(m_folder.get(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        m_folder.reset();
        return;
    }
    m_confines = absolute.lexically_normal() != absolute.root_path();
    if (const auto real = linkTarget(AT_FDCWD, ("/proc/self/fd/" + std::to_string(m_folder.get())).c_str()))
        m_realRoot = *real;
}

std::optional<fs::path> ConfinedFolder::relativeOnDisk(const fs::path& path, RootCase rootCase) const
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return std::nullopt;
    const bool anyCase = rootCase == RootCase::Any;
    const fs::path root = fs::absolute(m_root, error);
    if (auto rest = partsAfter(root, absolute, anyCase))
        return rest;
    if (!m_realRoot.empty())
        return partsAfter(m_realRoot, absolute, anyCase);
    return std::nullopt;
}

std::optional<fs::path> ConfinedFolder::relativeFromText(const fs::path& start, TextView text) const
{
    if (!m_folder || text.empty() || holdsControlCharacter(text.bytes()))
        return std::nullopt;
    Text slashed(text);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const fs::path named = fileNamePath(slashed);
    if (named.is_absolute())
        return relativeOnDisk(named);
    if (start.empty())
        return named;
    const auto from = relativeOnDisk(start);
    if (!from)
        return std::nullopt;
    return *from / named;
}

ConfinedFolder::Found ConfinedFolder::resolve(const fs::path& relative, int flags) const
{
    // The exact path, resolved by the kernel beneath the root: one call.
    open_how how {};
    how.flags = static_cast<std::uint64_t>((flags & ~O_CREAT) | O_CLOEXEC);
    how.resolve = m_confines ? RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS : 0;
    const std::string text = relative.empty() ? std::string(".") : pathUtf8(relative).bytes();
    const auto descriptor = static_cast<int>(::syscall(SYS_openat2, m_folder.get(), text.c_str(), &how, sizeof how));
    if (descriptor >= 0)
        return { FileDescriptor(descriptor), relative };
    const int error = errno;
    // A name in another letter case, a file to create, an absolute link that
    // may lead back inside, or a kernel without openat2: the walk decides.
    if (error == ENOENT || error == EXDEV || error == ENOSYS || error == EPERM || error == EAGAIN)
        return walk(relative, flags);
    return { {}, relative, error };
}

// The lookup part by part, each opened relative to the folder before it
// without following links; a link's target takes its place, the walk keeping
// the folders it went through so that ".." never climbs above the root.
ConfinedFolder::Found ConfinedFolder::walk(const fs::path& relative, int flags) const
{
    struct Step {
        std::string name;
        int part; // the part of relative it is; -1 for a part of a link's target
        int origin; // the part of relative it stands for
    };
    std::vector<std::string> parts;
    std::deque<Step> pending;
    for (const auto& part : relative) {
        pending.push_back({ pathUtf8(part).bytes(), static_cast<int>(parts.size()), static_cast<int>(parts.size()) });
        parts.push_back(pathUtf8(part).bytes());
    }
    const auto looked = [&] {
        fs::path path;
        for (const auto& part : parts)
            path /= part;
        return path;
    };
    std::vector<FileDescriptor> folders;
    const auto at = [&] { return folders.empty() ? m_folder.get() : folders.back().get(); };
    int links = 0;
    while (!pending.empty()) {
        Step step = std::move(pending.front());
        pending.pop_front();
        const auto failed = [&](int error) { return Found { {}, looked(), error, step.origin }; };
        if (step.name.empty() || step.name == ".")
            continue;
        if (step.name == "..") {
            if (!folders.empty())
                folders.pop_back();
            else if (m_confines)
                return failed(EXDEV);
            continue;
        }
        const bool last = pending.empty();
        const int stepFlags = last ? (flags & ~O_CREAT) | O_NOFOLLOW | O_CLOEXEC : O_PATH | O_NOFOLLOW | O_CLOEXEC;
        int descriptor = ::openat(at(), step.name.c_str(), stepFlags);
        int error = descriptor < 0 ? errno : 0;
        if (error == ENOENT) {
            if (auto match = entryNamedIgnoringCase(at(), step.name); match && *match != step.name) {
                step.name = std::move(*match);
                if (step.part >= 0)
                    parts[static_cast<std::size_t>(step.part)] = step.name;
                descriptor = ::openat(at(), step.name.c_str(), stepFlags);
                error = descriptor < 0 ? errno : 0;
            }
            if (error == ENOENT && last && (flags & O_CREAT)) {
                descriptor = ::openat(at(), step.name.c_str(), stepFlags | O_CREAT, 0666);
                error = descriptor < 0 ? errno : 0;
            }
        }
        std::optional<std::string> target;
        if (descriptor < 0) {
            // O_NOFOLLOW refuses a link at the end of the path.
            if (error != ELOOP || !(target = linkTarget(at(), step.name.c_str())))
                return failed(error);
        } else {
            FileDescriptor opened(descriptor);
            struct stat status {};
            if (::fstat(opened.get(), &status) != 0)
                return failed(errno);
            if (S_ISLNK(status.st_mode)) {
                if (!(target = linkTarget(opened.get(), "")))
                    return failed(errno);
            } else if (!last) {
                if (!S_ISDIR(status.st_mode))
                    return failed(ENOTDIR);
                folders.push_back(std::move(opened));
                continue;
            } else {
                return { std::move(opened), looked() };
            }
        }
        if (++links > MostLinks)
            return failed(ELOOP);
        fs::path to(*target);
        if (to.is_absolute()) {
            // A link leads where the kernel would follow it: the root as written.
            auto inside = relativeOnDisk(to, RootCase::AsWritten);
            if (!inside)
                return failed(EXDEV);
            folders.clear();
            to = std::move(*inside);
        }
        std::vector<Step> steps;
        for (const auto& part : to)
            steps.push_back({ pathUtf8(part).bytes(), -1, step.origin });
        pending.insert(pending.begin(), steps.begin(), steps.end());
    }
    // The path ends at a folder reached by "." or "..", or is the root itself.
    const int descriptor = ::openat(at(), ".", (flags & ~O_CREAT) | O_CLOEXEC);
    if (descriptor < 0)
        return { {}, looked(), errno, static_cast<int>(parts.size()) };
    return { FileDescriptor(descriptor), looked() };
}

FileDescriptor ConfinedFolder::open(const fs::path& start, TextView text, OpenFor use, IfMissing missing) const
{
    return openRelative(relativeFromText(start, text), use, missing);
}

FileDescriptor ConfinedFolder::openOnDisk(const fs::path& path, OpenFor use, IfMissing missing) const
{
    return openRelative(m_folder && !path.empty() ? relativeOnDisk(path) : std::nullopt, use, missing);
}

FileDescriptor ConfinedFolder::openRelative(const std::optional<fs::path>& relative, OpenFor use, IfMissing missing) const
{
    if (!relative) {
        errno = ENOENT;
        return {};
    }
    Found found = resolve(*relative, openFlags(use, missing));
    if (!found.file) {
        errno = found.error;
        return {};
    }
    if (use != OpenFor::Reading && use != OpenFor::Facts) {
        struct stat status {};
        if (::fstat(found.file.get(), &status) != 0)
            return {};
        if (S_ISREG(status.st_mode) && status.st_nlink > 1) {
            errno = EMLINK;
            return {};
        }
        if (use == OpenFor::Writing && ::ftruncate(found.file.get(), 0) != 0)
            return {};
    }
    return std::move(found.file);
}

ConfinedEntry ConfinedFolder::openEntry(const fs::path& start, TextView text) const
{
    return entryRelative(relativeFromText(start, text));
}

ConfinedEntry ConfinedFolder::entryOnDisk(const fs::path& path) const
{
    return entryRelative(m_folder && !path.empty() ? relativeOnDisk(path) : std::nullopt);
}

ConfinedEntry ConfinedFolder::entryRelative(const std::optional<fs::path>& relative) const
{
    const std::string name = relative ? pathUtf8(relative->filename()).bytes() : std::string();
    if (name.empty() || name == "." || name == "..")
        return {};
    Found parent = resolve(relative->parent_path(), O_PATH);
    struct stat status {};
    if (!parent.file || ::fstat(parent.file.get(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    std::string entry = name;
    bool present = ::fstatat(parent.file.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!present && errno == ENOENT)
        if (auto match = entryNamedIgnoringCase(parent.file.get(), name)) {
            entry = std::move(*match);
            present = ::fstatat(parent.file.get(), entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        }
    // A link that leads outside names no file, though a rename would only replace the link.
    if (present && S_ISLNK(status.st_mode)) {
        const Found target = resolve(parent.relative / entry, O_PATH);
        if (!target.file && !missingOrUnreachable(target.error))
            return {};
    }
    const fs::path path = m_root / parent.relative / entry;
    return { std::move(parent.file), std::move(entry), path };
}

fs::path ConfinedFolder::foundPath(const fs::path& relative) const
{
    const Found found = resolve(relative, O_PATH);
    if (found.file)
        return m_root / found.relative;
    if (!missingOrUnreachable(found.error))
        return {};
    // Past a missing part, ".." would lead where no lookup went.
    int part = 0;
    for (const auto& name : found.relative)
        if (part++ > found.stoppedAt && name == "..")
            return {};
    return m_root / found.relative;
}

fs::path ConfinedFolder::path(const fs::path& start, TextView text) const
{
    const auto relative = relativeFromText(start, text);
    return relative ? foundPath(*relative) : fs::path();
}

fs::path ConfinedFolder::pathOnDisk(const fs::path& path) const
{
    const auto relative = m_folder ? relativeOnDisk(path) : std::nullopt;
    return relative ? foundPath(*relative) : fs::path();
}

fs::path confinedPath(const fs::path& root, const fs::path& start, TextView text)
{
    return ConfinedFolder(root).path(start, text);
}

} // namespace base
