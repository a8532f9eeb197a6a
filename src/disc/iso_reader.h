#pragma once

// Reads an ISO 9660 image: the fields of its primary volume descriptor, the
// directory list of its path table, the tree of its directory records, and
// the bytes of a file. Every extent and length is checked against the image,
// a directory that leads back to one being read is refused, and so is a name
// that would lead outside its folder once extracted.

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace base {
class ReplacingFile;
}

namespace disc {

struct IsoEntry {
    std::string path;   // "/DOCS/README.TXT", without the version
    bool isDirectory = false;
    std::uint32_t extent = 0;
    std::uint32_t size = 0;
};

class IsoReader {
public:
    // False, with error() saying why, when the image is not a readable ISO
    // 9660 image; the image read before stays in place.
    bool ReadISO(const std::string& path);

    const std::string& error() const { return m_error; }
    const std::vector<IsoEntry>& entries() const { return m_entries; }
    // The bytes of a file entry; false when they cannot be read.
    bool read(const IsoEntry& entry, std::string& bytes);

    const std::string& CurrentISO() const { return m_currentIso; }
    const std::string& SystemID() const { return m_systemId; }
    const std::string& VolumeID() const { return m_volumeId; }
    const std::string& PublisherID() const { return m_publisherId; }
    const std::string& DataPreparerID() const { return m_dataPreparerId; }
    const std::string& ApplicationID() const { return m_applicationId; }
    const std::string& CopyrightFile() const { return m_copyrightFile; }
    const std::string& AbstractFile() const { return m_abstractFile; }
    const std::string& BibliographicFile() const { return m_bibliographicFile; }
    // Dates as "15,03,2024 12:34:56".
    const std::string& VolumeCreationDate() const { return m_creationDate; }
    const std::string& VolumeModificationDate() const { return m_modificationDate; }
    const std::string& VolumeExpirationDate() const { return m_expirationDate; }
    const std::string& VolumeEffectiveDate() const { return m_effectiveDate; }
    std::int32_t VolumeSize() const { return m_volumeSize; }

    // Paths use "\" and end with it for a directory ("\" is the root); case is ignored.
    bool HasSubDirs(const std::string& directory) const;
    std::vector<std::string> GetSubDirs(const std::string& directory) const;
    bool HasSubFiles(const std::string& directory) const;
    std::vector<std::string> GetSubFiles(const std::string& directory) const;
    std::int32_t GetFilesize(const std::string& file) const;
    std::string ReadFileToStr(const std::string& file);
    // False when no file matches or its bytes cannot be read or written; the
    // destination is replaced only by the whole file, and left as it was otherwise.
    bool ReadFileToFile(const std::string& file, const std::string& destination);
    // The same into a replacing file already made, committed only with the whole file.
    bool ReadFileToFile(const std::string& file, base::ReplacingFile& destination);

    std::int32_t Filescount() const { return std::int32_t(m_fileList.size()); }
    std::int32_t Dirscount() const { return std::int32_t(m_dirList.size()) - 1; }
    // Each entry: path, character 0, first sector, character 0, size.
    std::vector<std::string> Fichier() const;

    // After each piece of a file extracted: the percentage read so far.
    std::function<void(std::int16_t)> ReadProgress;

private:
    bool load(const std::string& path);
    bool readAt(std::uint64_t offset, std::size_t length, std::string& bytes);
    bool readPathTable(std::uint32_t sector, std::uint32_t size);
    bool walk(const std::string& path, std::uint32_t extent, std::uint32_t length, std::vector<std::uint32_t>& open,
        std::set<std::uint32_t>& walked, int depth);
    bool fail(std::string why);
    const std::string* findFile(const std::string& file) const;
    bool extract(const std::string& file, std::string& bytes);

    std::ifstream m_file;
    std::uint64_t m_imageSize = 0;
    std::string m_currentIso;
    std::string m_systemId, m_volumeId, m_publisherId, m_dataPreparerId, m_applicationId;
    std::string m_copyrightFile, m_abstractFile, m_bibliographicFile;
    std::string m_creationDate, m_modificationDate, m_expirationDate, m_effectiveDate;
    std::int32_t m_volumeSize = 0;
    std::vector<IsoEntry> m_entries;
    std::vector<std::string> m_dirList { std::string() };
    std::vector<std::string> m_fileList;
    std::string m_error;
};

}
