/*
 * Keeps an ISO project in memory as a flat list of directories and a flat list of files, tied
 * together by path strings rather than pointers. Two sets of paths mirror the lists for quick
 * existence tests, so each change to a list must reach its set too: additions insert one path,
 * while removals, clearing and loading rebuild both through indexEntries. The first directory
 * entry is the root, and a directory can be added only under a listed parent. Adding a local
 * folder goes through the same NewDir and AddFile checks as single additions. Saving and loading
 * turn both lists into one block of bytes and back.
 */
#include "disc/iso_project.h"

#include "base/plain_letters.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "base/text.h"
#include "disc/bytes.h"
#include "disc/waiting.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

namespace disc {

namespace {

// Besides capitals, digits and the underscore, this set also lets "." and "-" through. The system
// and volume identifiers are filtered with it.
constexpr std::string_view DCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_.-";
constexpr std::string_view ACharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _!%&'()*+,-./:;<=>?\"";
constexpr std::string_view Header = "ISO9660";

// The identifier in capitals, accented letters written plain, without the characters it may not hold.
std::string identification(const std::string& value, std::string_view allowed, std::size_t width)
{
    // Dropped characters do not count towards the width, because the length is tested on what was
    // kept: "My Disc 1" becomes "MYDISC1" with DCharacters, which has no space.
    std::string kept;
    for (const char c : base::upperCase(base::plainLetters(value))) {
        if (allowed.find(c) != std::string_view::npos)
            kept += c;
        if (kept.size() == width)
            break;
    }
    return kept;
}

std::string lower(const std::string& text)
{
    return base::lowerCase(text);
}

std::string localName(const std::string& path)
{
    // A path ending in "/" gives an empty name, which AddFile refuses.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string localFolder(const std::string& path)
{
    // The slash stays on the folder, so folder and name join again without a separator: "/a/b.txt"
    // gives "/a/". A bare name gives an empty folder.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Returns at least one part: an empty block gives one empty string, and a trailing separator gives
// an empty last part. LoadProject relies on this when it counts fields.
std::vector<std::string> splitAt(const std::string& block, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = block.find(separator, start);
        parts.push_back(block.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

void appendLe32(std::string& out, std::uint32_t value)
{
    std::uint8_t bytes[4];
    putLe32(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

bool readLe32(std::istream& in, std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4))
        return false;
    value = le32(bytes);
    return true;
}

}

std::string NormaliseIsoPath(const std::string& path)
{
    // An empty path becomes "\", the root, so callers may pass either.
    return !path.empty() && path.back() == '\\' ? path : path + "\\";
}

std::string StripIsoPath(const std::string& path)
{
    return !path.empty() && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
}

std::string IsoPathName(const std::string& path)
{
    // Stripped first, since a directory path ends with its separator: "\DOCS\2010\" gives "2010".
    // The root gives an empty name.
    const std::string stripped = StripIsoPath(path);
    const auto slash = stripped.find_last_of('\\');
    return slash == std::string::npos ? stripped : stripped.substr(slash + 1);
}

FL_ISO9660Writer::FL_ISO9660Writer()
{
    ClearDirsFiles();
}

void FL_ISO9660Writer::setPublisherID(const std::string& value) { m_publisherId = identification(value, ACharacters, 128); }
void FL_ISO9660Writer::setAppID(const std::string& value) { m_appId = identification(value, ACharacters, 128); }
void FL_ISO9660Writer::setSystemID(const std::string& value) { m_systemId = identification(value, DCharacters, 32); }
void FL_ISO9660Writer::setVolumeID(const std::string& value) { m_volumeId = identification(value, DCharacters, 32); }

void FL_ISO9660Writer::ClearDirsFiles()
{
    m_files.clear();
    // The root has an empty name and "\" as its own parent, the one combination that
    // IsoDirEntry::path turns into "\" instead of "\\".
    m_dirs.assign(1, IsoDirEntry { "", "\\" });
    indexEntries();
}

// Rebuilds both sets from the lists. Directories are keyed in lower case and files in their exact
// spelling, so ISODirExists ignores case and ISOFileExists does not.
void FL_ISO9660Writer::indexEntries()
{
    m_dirPaths.clear();
    for (const IsoDirEntry& dir : m_dirs)
        m_dirPaths.insert(lower(dir.path()));
    m_filePaths.clear();
    for (const IsoFileEntry& file : m_files)
        m_filePaths.insert(file.isoPath());
}

bool FL_ISO9660Writer::ISODirExists(const std::string& path) const
{
    return m_dirPaths.contains(lower(path));
}

bool FL_ISO9660Writer::ISOFileExists(const std::string& pathFile) const
{
    return m_filePaths.contains(pathFile);
}

std::vector<std::string> FL_ISO9660Writer::GetDirs(const std::string& isoPath) const
{
    const std::string parent = NormaliseIsoPath(isoPath);
    std::vector<std::string> names;
    // Starts after the root, whose ParentPath is "\" and which would otherwise be listed as its
    // own child.
    for (std::size_t i = 1; i < m_dirs.size(); ++i)
        if (base::equalsIgnoringCase(base::TextView(m_dirs[i].ParentPath), base::TextView(parent)))
            names.push_back(m_dirs[i].Name);
    return names;
}

std::vector<std::string> FL_ISO9660Writer::GetFiles(const std::string& isoPath) const
{
    const std::string dir = NormaliseIsoPath(isoPath);
    std::vector<std::string> names;
    for (const IsoFileEntry& file : m_files)
        if (file.IsoDir == dir)
            names.push_back(file.Name);
    return names;
}

std::int32_t FL_ISO9660Writer::FileCount(const std::string& isoPath) const { return std::int32_t(GetFiles(isoPath).size()); }
std::int32_t FL_ISO9660Writer::DirCount(const std::string& isoPath) const { return std::int32_t(GetDirs(isoPath).size()); }

bool FL_ISO9660Writer::NewDir(const std::string& isoPath, const std::string& newDir)
{
    const std::string parent = NormaliseIsoPath(isoPath);
    const std::string name = StripIsoPath(newDir);
    // A separator inside the name would make one entry look like two levels, the upper of which
    // might not be listed.
    if (name.empty() || name.find('\\') != std::string::npos)
        return false;
    // Requiring the parent keeps parents ahead of their children in m_dirs. The second test
    // ignores case, so "docs" is refused beside "DOCS".
    if (!ISODirExists(parent) || ISODirExists(parent + name + "\\"))
        return false;
    m_dirs.push_back({ name, parent });
    m_dirPaths.insert(lower(m_dirs.back().path()));
    return true;
}

bool FL_ISO9660Writer::AddFile(const std::string& localFile, const std::string& isoPath)
{
    const std::string dir = NormaliseIsoPath(isoPath);
    const std::string name = localName(localFile);
    // Hidden files, whose names start with a dot, are refused here, and so is a name holding the
    // ISO path separator. Both path tests come before the local file is opened.
    if (name.empty() || name.front() == '.' || name.find('\\') != std::string::npos || !ISODirExists(dir)
        || ISOFileExists(dir + name))
        return false;
    // The size of the file opened, not of what its name leads to when it is looked at again.
    const base::FileDescriptor file = openLocalFile(localFile);
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // The size is kept as decimal text, the form in which SaveProject writes it and LoadProject
    // checks it.
    m_files.push_back({ name, dir, localFolder(localFile), std::to_string(status.st_size) });
    m_filePaths.insert(m_files.back().isoPath());
    return true;
}

base::FileDescriptor FL_ISO9660Writer::openLocalFile(const std::string& localPath) const
{
    // A callback that is set replaces opening by name altogether; its descriptor still has to pass
    // AddFile's regular file test.
    if (OpenLocalFile)
        return OpenLocalFile(localPath);
    // Not blocking: a named pipe is opened at once and refused as no regular file.
    return base::FileDescriptor(::open(localPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

bool FL_ISO9660Writer::RemFile(const std::string& isoPath)
{
    // Matches the exact spelling, as ISOFileExists does, while RemDir ignores case.
    const auto found = std::find_if(m_files.begin(), m_files.end(), [&](const IsoFileEntry& f) { return f.isoPath() == isoPath; });
    if (found == m_files.end())
        return false;
    m_files.erase(found);
    indexEntries();
    return true;
}

bool FL_ISO9660Writer::RemDir(const std::string& isoPath)
{
    const std::string path = lower(NormaliseIsoPath(isoPath));
    // The root must be refused: each path begins with "\", so the prefix test below would erase
    // the root entry that the other methods count on.
    if (path == "\\" || !ISODirExists(path))
        return false;
    // Removes the directory with everything below it by comparing path beginnings. The closing
    // separator in the prefix matters: "\docs\" matches "\docs\2010\" but not "\docs2\".
    std::erase_if(m_dirs, [&](const IsoDirEntry& d) { return lower(d.path()).rfind(path, 0) == 0; });
    std::erase_if(m_files, [&](const IsoFileEntry& f) { return lower(f.IsoDir).rfind(path, 0) == 0; });
    indexEntries();
    return true;
}

bool FL_ISO9660Writer::AddDir(const std::string& localDir, const std::string& isoPath)
{
    std::string local = localDir;
    // The closing slash is needed by scanLocalFolder, which joins names to the folder directly and
    // cuts off the root by its length.
    if (local.empty() || local.back() != '/')
        local += '/';
    const std::string iso = NormaliseIsoPath(isoPath);
    std::error_code error;
    if (!std::filesystem::is_directory(local, error))
        return false;
    const std::string name = localName(local.substr(0, local.size() - 1));
    // The result is ignored on purpose of merging: when the directory is already listed, the local
    // files are added to it.
    NewDir(iso, name);
    scanLocalFolder(local, local, iso + name);
    return true;
}

// Adds the files of one folder, then descends into its subfolders. Both roots pass unchanged
// through the recursion, and the ISO directory is worked out from how far folder reaches beyond
// localRoot.
void FL_ISO9660Writer::scanLocalFolder(const std::string& folder, const std::string& localRoot, const std::string& isoRoot)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::vector<std::string> subfolders;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        std::error_code typeError;
        const std::string name = base::pathUtf8(entry.path().filename()).bytes();
        // Links are skipped before the directory test, which would follow them; a link to a folder
        // further up could otherwise make the scan go round in circles.
        if (entry.is_symlink(typeError))
            continue;
        if (entry.is_directory(typeError))
            subfolders.push_back(name);
        else
            files.push_back(name);
    }
    // Directory iteration has no specified order, so sorting makes the same folder give the same
    // project each time.
    std::sort(files.begin(), files.end());
    std::sort(subfolders.begin(), subfolders.end());
    // With localRoot "/home/docs/", folder "/home/docs/a/b/" and isoRoot "\docs", the part "a/b/"
    // is appended to "\docs\", and turning the slashes gives "\docs\a\b\".
    const std::string target = NormaliseIsoPath(isoRoot) + (folder.size() > localRoot.size() ? folder.substr(localRoot.size()) : "");
    std::string targetDir = target;
    std::replace(targetDir.begin(), targetDir.end(), '/', '\\');
    targetDir = NormaliseIsoPath(targetDir);
    for (const std::string& name : files) {
        // A refused file, such as a hidden one or a device, is left out and the scan goes on.
        AddFile(folder + name, targetDir);
        pumpEvents();
    }
    for (const std::string& name : subfolders) {
        // NewDir also returns false for a directory already there, so the second test lets its
        // contents be merged. A name refused for another reason is not descended into.
        if (NewDir(targetDir, name) || ISODirExists(targetDir + name + "\\"))
            scanLocalFolder(folder + name + "/", localRoot, isoRoot);
    }
}

std::string FL_ISO9660Writer::GetFileDetailByPath(const std::string& isoPath, std::int32_t detail) const
{
    const auto found = std::find_if(m_files.begin(), m_files.end(),
        [&](const IsoFileEntry& f) { return base::equalsIgnoringCase(base::TextView(f.isoPath()), base::TextView(isoPath)); });
    if (found == m_files.end())
        return {};
    switch (detail) {
    case 0: return found->Name;
    case 1: return found->IsoDir;
    case 2: return found->isoPath();
    case 3: return found->LocalDir;
    case 4: return found->Size;
    case 5: {
        // Looked up by the stored spelling, because the map's keys are case-sensitive while the
        // path asked for may differ in case.
        const auto sector = m_runningSectors.find(found->isoPath());
        return sector == m_runningSectors.end() ? std::string() : std::to_string(sector->second);
    }
    default: return {};
    }
}

std::vector<std::string> FL_ISO9660Writer::GetLocalFiles() const
{
    // The first element is an empty string, so the files start at index 1 and an empty project
    // still gives one element.
    std::vector<std::string> paths(1);
    for (const IsoFileEntry& file : m_files) {
        std::string folder = file.LocalDir;
        // AddFile stores folders with their slash, but LoadProject takes them as the project file
        // has them.
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        paths.push_back(folder + file.Name);
    }
    return paths;
}

// Layout: the header, then for directories and again for files a count, a byte length and a block,
// the numbers being 32-bit little-endian. Entries are separated by 0xFF, which does not occur in
// valid UTF-8, and fields by a zero byte. The identification strings are not written.
bool FL_ISO9660Writer::SaveProject(const std::string& path) const
{
    std::string dirBlock;
    for (std::size_t i = 0; i < m_dirs.size(); ++i) {
        if (i)
            dirBlock += char(0xFF);
        // The zero must be added as a character; as a string literal it would add nothing.
        dirBlock += m_dirs[i].Name + '\0' + m_dirs[i].ParentPath;
    }
    std::string fileBlock;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const IsoFileEntry& f = m_files[i];
        if (i)
            fileBlock += char(0xFF);
        fileBlock += f.Name + '\0' + f.IsoDir + '\0' + f.LocalDir + '\0' + f.Size;
    }
    std::string bytes(Header);
    appendLe32(bytes, std::uint32_t(m_dirs.size()));
    appendLe32(bytes, std::uint32_t(dirBlock.size()));
    bytes += dirBlock;
    appendLe32(bytes, std::uint32_t(m_files.size()));
    appendLe32(bytes, std::uint32_t(fileBlock.size()));
    bytes += fileBlock;
    return base::writeWholeFile(path, bytes);
}

// Parses everything into local lists and replaces the project's own only after the last check, so
// a failed load leaves the project as it was.
bool FL_ISO9660Writer::LoadProject(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(path, error);
    char header[7];
    if (error || !in.read(header, 7) || std::string_view(header, 7) != Header)
        return false;
    auto readBlock = [&](std::uint32_t& count, std::string& block) {
        std::uint32_t length = 0;
        // A length beyond the file's size is refused before the block is allocated, or a damaged
        // number could ask for up to 4 GiB.
        if (!readLe32(in, count) || !readLe32(in, length) || length > fileSize)
            return false;
        block.assign(length, '\0');
        return bool(in.read(block.data(), std::streamsize(length)));
    };
    std::uint32_t dirCount = 0, fileCount = 0;
    std::string dirBlock, fileBlock;
    if (!readBlock(dirCount, dirBlock) || !readBlock(fileCount, fileBlock))
        return false;

    std::vector<IsoDirEntry> dirs;
    for (const std::string& entry : splitAt(dirBlock, char(0xFF))) {
        const auto fields = splitAt(entry, '\0');
        // This also refuses an empty directory block, which splits into one entry with one field,
        // so dirs is not empty when its front is read below.
        if (fields.size() != 2)
            return false;
        dirs.push_back({ fields[0], fields[1] });
    }
    std::vector<IsoFileEntry> files;
    // A project without files has an empty block, which splitAt would turn into one empty entry
    // and the field test would reject.
    if (!fileBlock.empty()) {
        for (const std::string& entry : splitAt(fileBlock, char(0xFF))) {
            const auto fields = splitAt(entry, '\0');
            // Eighteen digits at most: the largest such number, 999999999999999999, still fits a
            // signed 64-bit integer.
            if (fields.size() != 4 || fields[3].empty() || fields[3].size() > 18 || !std::all_of(fields[3].begin(), fields[3].end(), ::isdigit))
                return false;
            files.push_back({ fields[0], fields[1], fields[2], fields[3] });
        }
    }
    // The counts must agree with the entries, and the root must come first.
    if (dirs.size() != dirCount || files.size() != fileCount || dirs.front().path() != "\\")
        return false;
    m_dirs = std::move(dirs);
    m_files = std::move(files);
    indexEntries();
    return true;
}

}
