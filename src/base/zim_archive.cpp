/*
 * Packs a folder tree into one archive file and unpacks all of it or a single entry. Writing is
 * one pass into a ReplacingFile: a header with a provisional count, the entries, the corrected
 * count and then the commit. Reading starts with readIndex, which walks the table by its lengths
 * and skips the data. extractArchive then chooses the targets, counts what they expand to and only
 * after that writes files. The overloads that take an archive path open it and pass it on to those
 * that work on something already open, so table and data are read through the same open file.
 */
#include "base/zim_archive.h"

#include "base/c_file.h"
#include "base/compression.h"
#include "base/confined_path.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace base::zim {

namespace {

// The low byte comes first whatever the byte order of the machine: 300 (0x012C) gives 0x2C 0x01.
std::string int16Bytes(int value)
{
    const auto v = static_cast<std::uint16_t>(value);
    return { static_cast<char>(v & 0xFF), static_cast<char>(v >> 8) };
}

std::string int32Bytes(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Reads exactly count bytes; false at the end of the file.
bool readBytes(std::FILE* file, std::string& bytes, std::size_t count)
{
    bytes.resize(count);
    return std::fread(bytes.data(), 1, count, file) == count;
}

bool readInt16(std::FILE* file, std::int16_t& value)
{
    unsigned char b[2];
    if (std::fread(b, 1, 2, file) != 2)
        return false;
    // The value is signed: the bytes 0xFF 0xFF read as -1, which readIndex refuses as a count or a
    // name length.
    value = static_cast<std::int16_t>(b[0] | (b[1] << 8));
    return true;
}

bool readInt32(std::FILE* file, std::int32_t& value)
{
    unsigned char b[4];
    if (std::fread(b, 1, 4, file) != 4)
        return false;
    // Each byte is widened to unsigned before its shift, because a top byte of 0x80 or more
    // shifted by 24 does not fit a signed int.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
        | (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
    return true;
}

std::optional<Index> fail(std::string* error, std::string message)
{
    // Callers that want no message pass null. The empty result lets them report and leave in one
    // return statement.
    if (error)
        *error = std::move(message);
    return std::nullopt;
}

// The path of a safe entry below folder.
std::optional<std::filesystem::path> entryPath(const std::filesystem::path& folder, std::string_view name)
{
    if (!isSafeEntryName(name))
        return std::nullopt;
    // A name without any parts is refused too, since its path would be the folder itself.
    const auto parts = relativeNameParts(name);
    if (!parts || parts->empty())
        return std::nullopt;
    std::filesystem::path path = folder;
    for (const auto& part : *parts)
        path /= fileNamePath(base::TextView(part));
    return path;
}

// Entry lengths are 32-bit: no archived file can have been larger.
constexpr std::uintmax_t MaxEntrySize = std::numeric_limits<std::uint32_t>::max();

bool readData(std::FILE* file, const EntryInfo& entry, std::string& data)
{
    // dataOffset counts from the start of the file, so entries can be read in any order and more
    // than once, as counting and then unpacking does.
    return std::fseek(file, static_cast<long>(entry.dataOffset), SEEK_SET) == 0 && readBytes(file, data, entry.dataLength);
}

CompressionResult unpack(std::FILE* file, const EntryInfo& entry, ReplacingFile& out, std::uintmax_t limit)
{
    std::string data;
    if (!readData(file, entry, data))
        return { CompressionStatus::SourceUnreadable, "cannot read " + entry.name };
    return expandBytesInto(data, out, std::min({ limit, MaxEntrySize, expansionCeiling() }));
}

// A stream over the file held open, which the caller keeps, at the file's start.
CFile streamOfHeld(const FileDescriptor& file)
{
    // The stream gets a duplicate, so closing it leaves the caller's descriptor open. Both share
    // one file position, however, hence the rewind: after readIndex has walked the table, a new
    // stream would otherwise begin where that walk ended.
    CFile stream = file ? streamOver(FileDescriptor(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0)), "rb") : CFile();
    return stream && std::fseek(stream.get(), 0, SEEK_SET) == 0 ? std::move(stream) : CFile();
}

// The folder of target below the folder held open (shown as folder), each part made
// where it is missing and opened without following a link; no descriptor when a part
// is a link or no folder.
FileDescriptor openTargetFolder(const FileDescriptor& held, const std::filesystem::path& folder, const std::filesystem::path& target)
{
    // The walk starts from a duplicate because at is replaced at each level, while held must stay
    // open for the entries that follow.
    FileDescriptor at(::fcntl(held.get(), F_DUPFD_CLOEXEC, 0));
    for (const auto& part : target.parent_path().lexically_relative(folder)) {
        if (!at || part == "." || part.empty())
            continue;
        ::mkdirat(at.get(), part.c_str(), 0777);
        // The result of mkdirat is not looked at, as the folder may well exist already; this open
        // decides. It fails for a link or a plain file, and the empty descriptor then makes the
        // loop pass over the remaining parts, so nothing is made below that point.
        at = FileDescriptor(::openat(at.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    struct stat status {};
    const std::string name = pathUtf8(target.filename()).bytes();
    if (at && ::fstatat(at.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
        return {};
    return at;
}

// The file of a folder walk, opened beneath files; a swapped link leading outside opens nothing.
bool compressFound(const ConfinedFolder& files, const std::filesystem::path& file, std::string& data)
{
    return static_cast<bool>(compressFileToBytes(files.openOnDisk(file, OpenFor::Reading, IfMissing::Fail), data));
}

struct Unpacking {
    // Points into the entries of the Index, which must outlive this and must not grow meanwhile.
    // extractArchive also subtracts pointers to find the entry's place in the table.
    const EntryInfo* entry;
    std::filesystem::path target;
    std::uintmax_t size = 0; // what it expands to (0 when it cannot be read or expanded)
};

// Counts what every entry expands to, without writing it: false past the expansion ceiling
// together.
bool countExpandedSizes(std::FILE* file, std::vector<Unpacking>& unpackings)
{
    // The entries share one allowance. If the ceiling were 100 bytes, an entry of 60 would leave
    // 40 for the next, and one of 50 would then end the count.
    std::uintmax_t left = expansionCeiling();
    for (Unpacking& unpacking : unpackings) {
        std::string data;
        // An entry that cannot be read does not condemn the archive: its size stays 0, and
        // extractArchive reports it when unpacking fails.
        if (!readData(file, *unpacking.entry, data))
            continue;
        const auto counted = expandedSize(data, unpacking.size, std::min(left, MaxEntrySize));
        if (counted.status == CompressionStatus::TooLarge)
            return false;
        left -= unpacking.size;
    }
    return true;
}

}

std::string entryName(const std::filesystem::path& root, const std::filesystem::path& file)
{
    std::string name;
    // With the root /a, the file /a/b/c.txt gets the name b\c.txt: the separator goes in front of
    // every part but the first.
    for (const auto& part : file.lexically_relative(root)) {
        if (!name.empty())
            name += '\\';
        name += fileNameText(part).bytes();
    }
    return name;
}

bool isSafeEntryName(std::string_view name)
{
    // Packing and unpacking both ask this, so the writer leaves out a file whose entry the reader
    // would refuse.
    return !name.empty() && name.find(':') == std::string_view::npos && !holdsControlCharacter(name)
        && relativeNameParts(name).has_value();
}

WriteResult writeArchive(const std::filesystem::path& folder, const std::filesystem::path& archive, const Progress& progress)
{
    ReplacingFile out(archive);
    return writeArchive(ConfinedFolder(folder), folder, out, progress);
}

WriteResult writeArchive(const ConfinedFolder& files, const std::filesystem::path& folder, ReplacingFile& out, const Progress& progress)
{
    WriteResult result;
    std::vector<std::filesystem::path> paths;
    collectFiles(files.openOnDisk(folder, OpenFor::Facts, IfMissing::Fail), folder, "*.*", paths);
    result.collected = static_cast<int>(paths.size());
    if (paths.empty()) {
        result.error = "no file to archive in " + fileNameText(folder).bytes();
        return result;
    }
    if (progress)
        progress(0, result.collected);

    // The count is provisional: it is the number of files found, and some of them may still be
    // skipped below.
    if (!out.isOpen() || !out.write(int16Bytes(writerVersion) + int16Bytes(result.collected))) {
        result.error = out.error();
        return result;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (progress)
            progress(static_cast<int>(i), result.collected);
        const std::string name = entryName(folder, paths[i]);
        std::string data;
        // The length is read back as a signed 32-bit number, so larger data would look negative
        // and make the whole archive count as damaged. A file skipped here is not an error; it is
        // just not counted in written.
        if (!isSafeEntryName(name) || !compressFound(files, paths[i], data)
            || data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            continue;
        if (!out.write(int16Bytes(static_cast<int>(name.size())) + name + int32Bytes(static_cast<std::uint32_t>(data.size())))
            || !out.write(data)) {
            result.error = out.error();
            return result;
        }
        ++result.written;
    }
    // The count always equals the entries that follow.
    if (result.written == 0) {
        result.error = "no file of " + fileNameText(folder).bytes() + " could be read";
        return result;
    }
    // The count sits at offset 2, behind the two bytes of the version. If 10 files were found and
    // 9 packed, the 10 is overwritten with 9. The commit comes last, and a failed correction
    // prevents it, so an archive with a wrong count does not replace the old one.
    if ((result.written != result.collected && !out.overwrite(2, int16Bytes(result.written))) || !out.commit()) {
        result.error = out.error();
        result.written = 0;
    }
    return result;
}

std::optional<Index> readIndex(const std::filesystem::path& archive, std::string* error)
{
    return readIndex(FileDescriptor(::open(archive.c_str(), O_RDONLY | O_CLOEXEC)), fileNameText(archive), error);
}

std::optional<Index> readIndex(const FileDescriptor& held, TextView archiveName, std::string* error)
{
    const std::string archive(archiveName.bytes());
    struct stat status {};
    // Only a regular file will do, because the checks below compare every position with its size
    // and the walk seeks from entry to entry.
    if (!held || ::fstat(held.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return fail(error, "cannot read " + archive);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    const CFile file = streamOfHeld(held);
    if (!file)
        return fail(error, "cannot read " + archive);

    Index index;
    std::int16_t count = 0;
    if (!readInt16(file.get(), index.version) || !readInt16(file.get(), count) || count < 0)
        return fail(error, archive + " is not a folder archive");
    // Starts behind the version and the count, two bytes each, and is kept in step with the stream
    // so that lengths can be compared with the size before they are used.
    std::uint64_t position = 4;
    index.entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        EntryInfo entry;
        std::int16_t nameLength = 0;
        std::int32_t dataLength = 0;
        // The order matters: the name length is tested for its sign and against the file's size
        // before it is used to allocate and read the name.
        if (!readInt16(file.get(), nameLength) || nameLength < 0 || position + 2 + nameLength + 4 > size
            || !readBytes(file.get(), entry.name, static_cast<std::size_t>(nameLength)) || !readInt32(file.get(), dataLength)
            || dataLength < 0)
            return fail(error, archive + " is damaged at entry " + std::to_string(i + 1));
        // For an entry at 4 with a 5-byte name and 100 bytes of data, the data starts at 4 + 2 + 5
        // + 4 = 15 and the next entry at 115.
        position += 2 + static_cast<std::uint64_t>(nameLength) + 4;
        // This has to be tested before the seek, which can succeed past the end of a file and
        // would hide that data is missing.
        if (position + static_cast<std::uint64_t>(dataLength) > size)
            return fail(error, archive + " is damaged at entry " + std::to_string(i + 1));
        entry.dataOffset = position;
        entry.dataLength = static_cast<std::uint32_t>(dataLength);
        position += entry.dataLength;
        if (std::fseek(file.get(), static_cast<long>(position), SEEK_SET) != 0)
            return fail(error, "cannot read " + archive);
        index.entries.push_back(std::move(entry));
    }
    return index;
}

ExtractResult extractArchive(const std::filesystem::path& archive, const std::filesystem::path& folder, const Progress& progress)
{
    const FileDescriptor held(::open(archive.c_str(), O_RDONLY | O_CLOEXEC));
    // A damaged archive makes no folder.
    FileDescriptor target;
    // This first reading only decides whether the folder is made; its result is dropped, and the
    // overload called below reads the table again and supplies the error.
    if (readIndex(held, fileNameText(archive))) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        target = FileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    return extractArchive(held, fileNameText(archive), target, folder, progress);
}

ExtractResult extractArchive(const FileDescriptor& held, TextView archiveName, const FileDescriptor& into,
    const std::filesystem::path& folder, const Progress& progress)
{
    const std::string archive(archiveName.bytes());
    ExtractResult result;
    const auto index = readIndex(held, archiveName, &result.error);
    if (!index)
        return result;
    result.readable = true;
    result.entries = static_cast<int>(index->entries.size());
    const CFile file = streamOfHeld(held);
    if (!file) {
        result.error = "cannot read " + archive;
        return result;
    }
    // The entries to write and their targets; an entry never replaces a file that an earlier
    // entry of the archive wrote.
    std::vector<Unpacking> unpackings;
    // Holds normalised paths, so that two spellings of the same target count as a repeat.
    std::set<std::filesystem::path> targets;
    // A refused entry leaves its message in result.error but does not stop the others, so an error
    // can stand beside a number of unpacked files. A later message replaces an earlier one.
    for (const EntryInfo& entry : index->entries) {
        const auto target = entryPath(folder, entry.name);
        if (!target)
            result.error = "entry " + entry.name + " leads outside " + fileNameText(folder).bytes() + " or holds a control character";
        else if (!targets.insert(target->lexically_normal()).second)
            result.error = "entry " + entry.name + " repeats an earlier entry";
        else
            unpackings.push_back({ &entry, *target });
    }
    // Nothing is written of an archive that expands past the ceiling.
    if (!countExpandedSizes(file.get(), unpackings)) {
        result.error = archive + " expands to more than " + std::to_string(expansionCeiling()) + " bytes";
        return result;
    }
    if (progress)
        progress(0, result.entries);
    for (const auto& [entry, target, size] : unpackings) {
        // The distance from the first entry is the place in the table, so progress jumps over
        // refused entries and stays in step with the maximum.
        if (progress)
            progress(static_cast<int>(entry - index->entries.data()), result.entries);
        ReplacingFile out(openTargetFolder(into, folder, target), pathUtf8(target.filename()).bytes(), target);
        // Each entry is held to the size counted: an archive changed since cannot pass the ceiling.
        const auto done = unpack(file.get(), *entry, out, size);
        if (done) {
            ++result.unpacked;
        } else if (done.status == CompressionStatus::TooLarge) {
            result.error = archive + " changed while it was unpacked";
            result.unpacked = 0;
            return result;
        } else {
            result.error = "cannot unpack " + entry->name;
        }
    }
    return result;
}

bool extractEntry(const std::filesystem::path& archive, std::string_view name, const std::filesystem::path& target)
{
    ReplacingFile out(target);
    return extractEntry(FileDescriptor(::open(archive.c_str(), O_RDONLY | O_CLOEXEC)), name, out);
}

bool extractEntry(const FileDescriptor& archive, std::string_view name, ReplacingFile& out)
{
    const auto index = readIndex(archive, "the archive");
    if (!index)
        return false;
    // The first match settles the answer: if it cannot be unpacked, later entries of the same name
    // are not tried.
    for (const EntryInfo& entry : index->entries) {
        if (!equalsIgnoringCase(base::TextView(entry.name), name))
            continue;
        const CFile file = streamOfHeld(archive);
        return file && unpack(file.get(), entry, out, expansionCeiling());
    }
    return false;
}

}
