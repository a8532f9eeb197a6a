#include "disc/iso_reader.h"

#include "disc/bytes.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace disc {

namespace {

constexpr std::uint64_t LogicalSectorSize = 2048;
constexpr int MaximumDepth = 64;
constexpr int MaximumDescriptors = 64;

const std::uint8_t* bytesOf(const std::string& text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::string displayName(std::string identifier)
{
    const auto semicolon = identifier.find(';');
    if (semicolon != std::string::npos)
        identifier.erase(semicolon);
    if (!identifier.empty() && identifier.back() == '.')
        identifier.pop_back();
    return identifier;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

}

bool IsoReader::fail(std::string why)
{
    m_error = std::move(why);
    m_entries.clear();
    return false;
}

bool IsoReader::readAt(std::uint64_t offset, std::size_t length, std::string& bytes)
{
    if (offset > m_imageSize || length > m_imageSize - offset)
        return false;
    bytes.assign(length, '\0');
    m_file.clear();
    m_file.seekg(std::streamoff(offset));
    return bool(m_file.read(bytes.data(), std::streamsize(length)));
}

bool IsoReader::open(const std::string& path)
{
    m_entries.clear();
    m_error.clear();
    m_file.close();
    m_file.open(path, std::ios::binary);
    std::error_code error;
    m_imageSize = std::filesystem::file_size(path, error);
    if (!m_file || error)
        return fail("the image cannot be opened");

    std::string descriptor;
    bool found = false;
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
    const std::uint8_t* p = bytesOf(descriptor);
    if (le16(p + 128) != LogicalSectorSize)
        return fail("the logical block size is not 2048");
    m_volumeId = trimmed(descriptor.substr(40, 32));
    const std::uint8_t* root = p + 156;
    if (root[0] < 34)
        return fail("the root directory record is damaged");
    std::vector<std::uint32_t> open;
    std::set<std::uint32_t> walked;
    return walk("", le32(root + 2), le32(root + 10), open, walked, 0);
}

bool IsoReader::walk(const std::string& path, std::uint32_t extent, std::uint32_t length, std::vector<std::uint32_t>& open,
    std::set<std::uint32_t>& walked, int depth)
{
    if (depth > MaximumDepth)
        return fail("directories nest too deeply");
    if (std::find(open.begin(), open.end(), extent) != open.end())
        return fail("a directory leads back to itself: " + (path.empty() ? "/" : path));
    // Every directory has one parent: a second record for the same one would
    // make the walk grow without bound.
    if (!walked.insert(extent).second)
        return fail("a directory is listed twice: " + path);
    std::string directory;
    if (length == 0 || !readAt(std::uint64_t(extent) * LogicalSectorSize, length, directory))
        return fail("a directory lies outside the image: " + (path.empty() ? "/" : path));
    open.push_back(extent);

    std::size_t at = 0;
    int record = 0;
    while (at < directory.size()) {
        const std::uint8_t* r = bytesOf(directory) + at;
        const std::size_t recordLength = r[0];
        if (recordLength == 0) {
            at = (at / LogicalSectorSize + 1) * LogicalSectorSize; // the rest of the sector is padding
            continue;
        }
        if (recordLength < 34 || at + recordLength > directory.size() || 33 + std::size_t(r[32]) > recordLength)
            return fail("a directory record is damaged in " + (path.empty() ? "/" : path));
        const std::uint32_t childExtent = le32(r + 2);
        const std::uint32_t childSize = le32(r + 10);
        const bool isDirectory = r[25] & 0x02;
        const std::string identifier(reinterpret_cast<const char*>(r + 33), r[32]);
        at += recordLength;
        if (record++ < 2 || identifier == std::string(1, '\0') || identifier == std::string(1, '\1'))
            continue; // "." and ".."
        const std::string name = isDirectory ? identifier : displayName(identifier);
        if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
            return fail("a record holds a name that leads elsewhere in " + (path.empty() ? "/" : path));
        IsoEntry entry { path + "/" + name, isDirectory, childExtent, childSize };
        if (!isDirectory && std::uint64_t(childExtent) * LogicalSectorSize + childSize > m_imageSize)
            return fail("a file lies outside the image: " + entry.path);
        m_entries.push_back(entry);
        if (isDirectory && !walk(entry.path, childExtent, childSize, open, walked, depth + 1))
            return false;
    }
    open.pop_back();
    return true;
}

bool IsoReader::read(const IsoEntry& entry, std::string& bytes)
{
    return !entry.isDirectory && readAt(std::uint64_t(entry.extent) * LogicalSectorSize, entry.size, bytes);
}

}
