#pragma once

// Reads the tree of an ISO 9660 image: the primary volume descriptor, the
// directory records, and the bytes of a file. Every extent and length is
// checked against the image, and a directory that leads back to one being
// read is refused.

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace disc {

struct IsoEntry {
    std::string path;   // "/DOCS/README.TXT", without the version
    bool isDirectory = false;
    std::uint32_t extent = 0;
    std::uint32_t size = 0;
};

class IsoReader {
public:
    // False, with error() saying why, when the image is not a readable ISO 9660 image.
    bool open(const std::string& path);

    const std::string& volumeId() const { return m_volumeId; }
    const std::vector<IsoEntry>& entries() const { return m_entries; }
    const std::string& error() const { return m_error; }

    // The bytes of a file entry; false when they cannot be read.
    bool read(const IsoEntry& entry, std::string& bytes);

private:
    bool readAt(std::uint64_t offset, std::size_t length, std::string& bytes);
    bool walk(const std::string& path, std::uint32_t extent, std::uint32_t length, std::vector<std::uint32_t>& open,
        std::set<std::uint32_t>& walked, int depth);
    bool fail(std::string why);

    std::ifstream m_file;
    std::uint64_t m_imageSize = 0;
    std::string m_volumeId;
    std::vector<IsoEntry> m_entries;
    std::string m_error;
};

}
