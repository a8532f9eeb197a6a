/*
 * Opens an ISO 9660 image and reads its structure once, so that directories and files can then be
 * listed and extracted from memory lists. Loading goes from the primary volume descriptor to the
 * path table, which gives the directory list, and then through the directory records, which give
 * the entries and the file list. Each file list item is a "\" path, its first sector and its size,
 * separated by zero bytes; the queries and the extraction cut these strings apart again. Positions
 * and lengths come from the image, so reads pass through readAt, which keeps them within the
 * image's size.
 */
#include "disc/iso_reader.h"

#include "base/replacing_file.h"
#include "disc/bytes.h"
#include "disc/text_buffer.h"
#include "disc/waiting.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace disc {

namespace {

constexpr std::uint64_t LogicalSectorSize = 2048;
constexpr std::size_t ExtractionPiece = 65536;
// Limits the recursion of walk, and the limit below the sectors searched for a volume descriptor,
// so a damaged image ends in an error.
constexpr int MaximumDepth = 64;
constexpr int MaximumDescriptors = 64;

const std::uint8_t* bytesOf(const std::string& text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// Cuts at the first semicolon whatever the version: "A.TXT;2" gives "A.TXT" and "README.;1" gives
// "README". The file list uses listedName instead, which keeps versions other than 1.
std::string displayName(std::string identifier)
{
    const auto semicolon = identifier.find(';');
    if (semicolon != std::string::npos)
        identifier.erase(semicolon);
    if (!identifier.empty() && identifier.back() == '.')
        identifier.pop_back();
    return identifier;
}

// The name of the file list: the identifier less a final ";1", and less the
// dot of a name without extension ("README.;1").
std::string listedName(std::string identifier)
{
    if (identifier.size() >= 2 && identifier.compare(identifier.size() - 2, 2, ";1") == 0) {
        identifier.erase(identifier.size() - 2);
        // A lone dot is kept rather than emptied; isPlainName refuses it afterwards.
        if (identifier.size() > 1 && identifier.back() == '.')
            identifier.pop_back();
    }
    return identifier;
}

// A name that stays in its folder once extracted.
bool isPlainName(const std::string& name)
{
    // The explicit length 3 is needed to include the zero byte among the refused characters;
    // without it the string would end before it. Zero bytes also separate the fields of the file
    // list, so a name must not hold one.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string trimmed(std::string text)
{
    // Zero bytes are stripped at the end only, as some images pad fields with them instead of
    // spaces.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Rearranges the digits of YYYYMMDDHHMMSS without checking them: "2010033114052500" gives
// "31,03,2010 14:05:25". The hundredths and the time zone byte are left out.
std::string volumeDate(const std::string& field)
{
    return field.substr(6, 2) + "," + field.substr(4, 2) + "," + field.substr(0, 4) + " " + field.substr(8, 2) + ":"
        + field.substr(10, 2) + ":" + field.substr(12, 2);
}

std::string lowered(std::string text)
{
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// An entry less its last "\"-separated component, ending with "\".
std::string parentPath(const std::string& entry)
{
    // Works for both lists: "\DOCS\A.TXT" with its fields gives "\DOCS\", and the directory
    // "\DOCS\2010\" gives "\DOCS\" as well. The root gives itself.
    std::string path = entry.substr(0, entry.find('\0'));
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    const auto slash = path.rfind('\\');
    return slash == std::string::npos ? std::string("\\") : path.substr(0, slash + 1);
}

std::string pathOf(const std::string& fileEntry)
{
    return fileEntry.substr(0, fileEntry.find('\0'));
}

std::int16_t percentOf(std::uint64_t done, std::uint64_t total)
{
    // total must not be zero; extract calls this from a loop that an empty file does not enter.
    return std::int16_t(std::nearbyint(double(done) * 100.0 / double(total)));
}

}

// Returns false so that a check can record its reason and leave in one statement.
bool IsoReader::fail(std::string why)
{
    m_error = std::move(why);
    m_entries.clear();
    return false;
}

bool IsoReader::readAt(std::uint64_t offset, std::size_t length, std::string& bytes)
{
    // Written as a subtraction so that a huge offset plus length cannot wrap round and pass. It
    // also comes before the allocation, so a damaged length cannot ask for more memory than the
    // image is long.
    if (offset > m_imageSize || length > m_imageSize - offset)
        return false;
    bytes.assign(length, '\0');
    // A failed read leaves the stream in an error state in which seekg would fail too, so the
    // state is reset before each read.
    m_file.clear();
    m_file.seekg(std::streamoff(offset));
    return bool(m_file.read(bytes.data(), std::streamsize(length)));
}

bool IsoReader::ReadISO(const std::string& path)
{
    // Loads into a fresh reader, so when the new image is refused the one already open stays
    // usable and only the error text changes.
    IsoReader next;
    if (!next.load(path)) {
        m_error = next.m_error;
        return false;
    }
    // The callback belongs to the caller, not to the image; it is moved across first because the
    // assignment below replaces this object's members.
    next.ReadProgress = std::move(ReadProgress);
    *this = std::move(next);
    return true;
}

bool IsoReader::load(const std::string& path)
{
    m_file.open(path, std::ios::binary);
    std::error_code error;
    m_imageSize = std::filesystem::file_size(path, error);
    if (!m_file || error)
        return fail("the image cannot be opened");

    std::string descriptor;
    bool found = false;
    // Volume descriptors start at sector 16, byte 32768, one per sector. Type 1 is the primary
    // one, and type 255 ends the sequence.
    for (int n = 0; n < MaximumDescriptors && !found; ++n) {
        if (!readAt((16 + std::uint64_t(n)) * LogicalSectorSize, LogicalSectorSize, descriptor) || descriptor.compare(1, 5, "CD001") != 0)
            return fail("no primary volume descriptor");
        const std::uint8_t type = std::uint8_t(descriptor[0]);
        if (type == 1)
            found = true;
        else if (type == 255)
            break;
    }
    if (!found)
        return fail("no primary volume descriptor");
    // Points into descriptor, which must stay unchanged until the root record has been read below.
    // Numbers in the descriptor are stored in both byte orders, little-endian first, so le16 and
    // le32 read the first half.
    const std::uint8_t* p = bytesOf(descriptor);
    if (le16(p + 128) != LogicalSectorSize)
        return fail("the logical block size is not 2048");
    m_currentIso = path;
    m_systemId = trimmed(descriptor.substr(8, 32));
    m_volumeId = trimmed(descriptor.substr(40, 32));
    m_volumeSize = std::int32_t(le32(p + 80));
    m_publisherId = trimmed(descriptor.substr(318, 128));
    m_dataPreparerId = trimmed(descriptor.substr(446, 128));
    m_applicationId = trimmed(descriptor.substr(574, 128));
    m_copyrightFile = trimmed(descriptor.substr(702, 37));
    m_abstractFile = trimmed(descriptor.substr(739, 37));
    m_bibliographicFile = trimmed(descriptor.substr(776, 37));
    m_creationDate = volumeDate(descriptor.substr(813, 17));
    m_modificationDate = volumeDate(descriptor.substr(830, 17));
    m_expirationDate = volumeDate(descriptor.substr(847, 17));
    m_effectiveDate = volumeDate(descriptor.substr(864, 17));
    // The path table must be read after the block size is checked, since sector numbers are turned
    // into offsets with 2048.
    if (!readPathTable(le32(p + 140), le32(p + 132)))
        return false;
    const std::uint8_t* root = p + 156;
    if (root[0] < 34)
        return fail("the root directory record is damaged");
    std::vector<std::uint32_t> open;
    std::set<std::uint32_t> walked;
    return walk("", le32(root + 2), le32(root + 10), open, walked, 0);
}

// Builds m_dirList so that a directory's index equals its number in the path table, which is how
// records name their parents. The root takes index 1, after the entry already in the list.
bool IsoReader::readPathTable(std::uint32_t sector, std::uint32_t size)
{
    std::string table;
    if (!readAt(std::uint64_t(sector) * LogicalSectorSize, size, table))
        return fail("the path table lies outside the image");
    std::size_t at = 0;
    while (at + 8 <= table.size()) {
        const std::uint8_t* r = bytesOf(table) + at;
        const std::size_t length = r[0];
        const std::uint32_t parent = le16(r + 6);
        // The loop condition covers the 8 fixed bytes; this covers the identifier, whose length
        // comes from the record itself.
        if (at + 8 + length > table.size())
            return fail("a path table record is damaged");
        const std::string identifier(reinterpret_cast<const char*>(r + 8), length);
        if (identifier == std::string(1, '\0') && m_dirList.size() == 1) {
            m_dirList.emplace_back("\\");
        } else if (length != 0) {
            // A parent has to be listed earlier, since its full path is the beginning of this one:
            // "DOCS" with parent 1 becomes "\DOCS\", and "2010" with parent 2 then becomes
            // "\DOCS\2010\".
            if (parent == 0 || parent >= m_dirList.size())
                return fail("a path table record names a parent that is not listed before it");
            if (!isPlainName(identifier))
                return fail("a path table record holds a name that leads elsewhere");
            m_dirList.push_back(m_dirList[parent] + identifier + "\\");
        }
        // Identifiers of odd length are followed by a padding byte: "ABC" takes 8 + 3 + 1 = 12
        // bytes, as many as "DOCS" with 8 + 4.
        at += 8 + length + (length % 2) + (length == 0) + (parent == 0);
    }
    return true;
}

// Reads one directory's records, then recurses into its subdirectories. open holds the sectors of
// the directories from the root down to this one, walked those of all directories visited so far.
// The path is empty for the root and uses "/" for m_entries, while the file list uses "\".
bool IsoReader::walk(const std::string& path, std::uint32_t extent, std::uint32_t length, std::vector<std::uint32_t>& open,
    std::set<std::uint32_t>& walked, int depth)
{
    const std::string shown = path.empty() ? "/" : path;
    if (depth > MaximumDepth)
        return fail("directories nest too deeply");
    // Tested before walked, which holds the same sectors too, so that a loop is reported as a loop
    // and not as a double listing.
    if (std::find(open.begin(), open.end(), extent) != open.end())
        return fail("a directory leads back to itself: " + shown);
    // Every directory has one parent: a second record for the same one would
    // make the walk grow without bound.
    if (!walked.insert(extent).second)
        return fail("a directory is listed twice: " + path);
    std::string directory;
    if (length == 0 || !readAt(std::uint64_t(extent) * LogicalSectorSize, length, directory))
        return fail("a directory lies outside the image: " + shown);
    open.push_back(extent);

    std::string listedPath = path + "/";
    std::replace(listedPath.begin(), listedPath.end(), '/', '\\');
    std::vector<IsoEntry> subDirectories;
    std::size_t at = 0;
    int record = 0;
    while (at < directory.size()) {
        const std::uint8_t* r = bytesOf(directory) + at;
        const std::size_t recordLength = r[0];
        if (recordLength == 0) {
            // Records do not cross sector boundaries, and a zero length marks the unused end of a
            // sector: from offset 100 reading goes on at 2048.
            at = (at / LogicalSectorSize + 1) * LogicalSectorSize; // the rest of the sector is padding
            continue;
        }
        // The order matters: byte 32, the identifier's length, is read only once the record is
        // known to lie within the directory. The last test keeps the identifier inside its record.
        if (recordLength < 34 || at + recordLength > directory.size() || 33 + std::size_t(r[32]) > recordLength)
            return fail("a directory record is damaged in " + shown);
        const std::uint32_t childExtent = le32(r + 2);
        const std::uint32_t childSize = le32(r + 10);
        const bool isDirectory = r[25] & 0x02;
        const std::string identifier(reinterpret_cast<const char*>(r + 33), r[32]);
        // Advanced before the records of "." and ".." are skipped, or the loop would stay on them.
        at += recordLength;
        if (record++ < 2 || identifier == std::string(1, '\0') || identifier == std::string(1, '\1'))
            continue; // "." and ".."
        const std::string name = isDirectory ? identifier : displayName(identifier);
        // Both forms are checked because both are kept: name goes into m_entries and the listed
        // form into m_fileList, and they differ for versions other than 1.
        if (!isPlainName(name) || !isPlainName(listedName(identifier)))
            return fail("a record holds a name that leads elsewhere in " + shown);
        IsoEntry entry { path + "/" + name, isDirectory, childExtent, childSize };
        // Widened to 64 bits before multiplying, as a 32-bit sector number times 2048 can
        // overflow. A directory's own extent is checked when walk reads it.
        if (!isDirectory && std::uint64_t(childExtent) * LogicalSectorSize + childSize > m_imageSize)
            return fail("a file lies outside the image: " + entry.path);
        m_entries.push_back(entry);
        if (isDirectory)
            subDirectories.push_back(entry);
        else
            m_fileList.push_back(listedPath + listedName(identifier) + '\0' + std::to_string(childExtent) + '\0' + std::to_string(childSize));
    }
    // The files of a directory come before those of its subdirectories.
    for (const IsoEntry& sub : subDirectories) {
        if (!walk(sub.path, sub.extent, sub.size, open, walked, depth + 1))
            return false;
    }
    open.pop_back();
    return true;
}

bool IsoReader::read(const IsoEntry& entry, std::string& bytes)
{
    return !entry.isDirectory && readAt(std::uint64_t(entry.extent) * LogicalSectorSize, entry.size, bytes);
}

bool IsoReader::HasSubDirs(const std::string& directory) const
{
    // More than one, since a non-empty result of GetSubDirs begins with an empty string.
    return GetSubDirs(directory).size() > 1;
}

std::vector<std::string> IsoReader::GetSubDirs(const std::string& directory) const
{
    if (m_dirList.size() <= 1)
        return {};
    // Compared as given, without adding a separator, so the directory must end with "\", unlike in
    // GetSubFiles. The results are full paths.
    const std::string wanted = lowered(directory);
    std::vector<std::string> found { std::string() };
    // Starts at 2 to pass over the entry before the root and the root itself, which parentPath
    // would report as its own child.
    for (std::size_t n = 2; n < m_dirList.size(); ++n) {
        if (lowered(parentPath(m_dirList[n])) == wanted)
            found.push_back(m_dirList[n]);
    }
    return found;
}

bool IsoReader::HasSubFiles(const std::string& directory) const
{
    return GetSubFiles(directory).size() > 1;
}

std::vector<std::string> IsoReader::GetSubFiles(const std::string& directory) const
{
    if (m_fileList.empty())
        return {};
    std::string wanted = lowered(directory);
    if (wanted.empty() || wanted.back() != '\\')
        wanted += '\\';
    std::vector<std::string> found { std::string() };
    for (const std::string& file : m_fileList) {
        // Equal parent paths have equal lengths, so cutting wanted.size() characters leaves the
        // bare name in its original case.
        if (lowered(parentPath(file)) == wanted)
            found.push_back(pathOf(file).substr(wanted.size()));
    }
    return found;
}

// Returns a pointer into m_fileList, valid until the list changes. Case is ignored and the first
// match wins; the name must have the listed form, without ";1".
const std::string* IsoReader::findFile(const std::string& file) const
{
    const std::string wanted = lowered(file);
    for (const std::string& entry : m_fileList) {
        if (lowered(pathOf(entry)) == wanted)
            return &entry;
    }
    return nullptr;
}

std::int32_t IsoReader::GetFilesize(const std::string& file) const
{
    const std::string* entry = findFile(file);
    // The size is the last field, after the final zero byte. An unknown file gives 0, the same as
    // an empty one.
    return entry ? std::int32_t(std::stoul(entry->substr(entry->rfind('\0') + 1))) : 0;
}

// Gathers the file in pieces and fills bytes only at the end, so a failed read leaves it empty. An
// empty file succeeds without a progress call.
bool IsoReader::extract(const std::string& file, std::string& bytes)
{
    bytes.clear();
    const std::string* entry = findFile(file);
    if (!entry)
        return false;
    const auto first = entry->find('\0');
    const auto second = entry->find('\0', first + 1);
    // For an entry with sector 25 and size 70000, start is 25 * 2048 = 51200; the pieces are 65536
    // and 4464 bytes long, and progress reports 94, then 100.
    const std::uint64_t start = std::stoul(entry->substr(first + 1, second - first - 1)) * LogicalSectorSize;
    const std::uint64_t size = std::stoul(entry->substr(second + 1));
    clsStringBuilder gathered;
    gathered.setChunkSize(std::int32_t(ExtractionPiece));
    std::string piece;
    while (std::uint64_t(gathered.length()) < size) {
        const std::uint64_t done = std::uint64_t(gathered.length());
        const std::size_t length = std::size_t(std::min<std::uint64_t>(ExtractionPiece, size - done));
        if (!readAt(start + done, length, piece))
            return false;
        gathered.Append(piece);
        if (ReadProgress)
            ReadProgress(percentOf(std::uint64_t(gathered.length()), size));
        pumpEvents();
    }
    bytes = gathered.ToString();
    return true;
}

std::string IsoReader::ReadFileToStr(const std::string& file)
{
    std::string bytes;
    // The result is dropped, so a missing file and an empty one both give an empty string;
    // ReadFileToFile tells them apart.
    extract(file, bytes);
    return bytes;
}

bool IsoReader::ReadFileToFile(const std::string& file, const std::string& destination)
{
    base::ReplacingFile out(destination);
    return ReadFileToFile(file, out);
}

bool IsoReader::ReadFileToFile(const std::string& file, base::ReplacingFile& destination)
{
    std::string bytes;
    // The order of the conditions matters: commit is reached only when the whole file has been
    // read and written.
    return extract(file, bytes) && destination.write(bytes) && destination.commit();
}

std::vector<std::string> IsoReader::Fichier() const
{
    // Gives the raw list items with their sector and size fields, or a single empty string when
    // there are no files.
    return m_fileList.empty() ? std::vector<std::string> { std::string() } : m_fileList;
}

}
