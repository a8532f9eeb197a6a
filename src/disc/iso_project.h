#pragma once

// An ISO 9660 project: the directories of the future image, the local files
// placed in them and the four identification strings; CreateISO builds the
// image (iso_builder.cpp).
//
// ISO paths separate their parts with "\" and a directory path ends with
// "\" ("\DOCS\2010\"; the root is "\"). Names are kept as the user gave them;
// the image records them mapped to ISO 9660 level 1 names.

#include "base/file_descriptor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace base {
class ReplacingFile;
}

namespace disc {

struct IsoDirEntry {
    std::string Name;
    std::string ParentPath;
    std::string path() const { return Name.empty() && ParentPath == "\\" ? "\\" : ParentPath + Name + "\\"; }
};

struct IsoFileEntry {
    std::string Name;
    std::string IsoDir;
    std::string LocalDir;
    std::string Size;
    std::string isoPath() const { return IsoDir + Name; }
    std::string localPath() const { return LocalDir + Name; }
};

class FL_ISO9660Writer {
public:
    FL_ISO9660Writer();

    const std::string& PublisherID() const { return m_publisherId; }
    void setPublisherID(const std::string& value);
    const std::string& AppID() const { return m_appId; }
    void setAppID(const std::string& value);
    const std::string& SystemID() const { return m_systemId; }
    void setSystemID(const std::string& value);
    const std::string& VolumeID() const { return m_volumeId; }
    void setVolumeID(const std::string& value);

    // Writes the image of the project to path (replacing a file there only
    // once the new image is complete); with onlyHeader the file ends after
    // the directories. False when the image could not be written whole.
    bool CreateISO(const std::string& path, bool onlyHeader);
    // The same into a replacing file already made, committed once the image is whole.
    bool CreateISO(base::ReplacingFile& image, bool onlyHeader);
    // The size estimate used as the progress bound.
    std::int64_t ISOSize() const;

    std::vector<std::string> GetDirs(const std::string& isoPath) const;
    std::vector<std::string> GetFiles(const std::string& isoPath) const;
    std::int32_t FileCount(const std::string& isoPath) const;
    std::int32_t DirCount(const std::string& isoPath) const;
    bool RemDir(const std::string& isoPath);
    bool NewDir(const std::string& isoPath, const std::string& newDir);
    bool RemFile(const std::string& isoPath);
    // Adds a local folder and everything below it as a directory under isoPath.
    bool AddDir(const std::string& localDir, const std::string& isoPath);
    bool AddFile(const std::string& localFile, const std::string& isoPath);
    std::string GetFileDetailByPath(const std::string& isoPath, std::int32_t detail) const;
    std::vector<std::string> GetLocalFiles() const;
    bool ISOFileExists(const std::string& pathFile) const;
    bool ISODirExists(const std::string& path) const;
    bool LoadProject(const std::string& path);
    bool SaveProject(const std::string& path) const;
    void ClearDirsFiles();

    const std::vector<IsoDirEntry>& dirs() const { return m_dirs; }
    const std::vector<IsoFileEntry>& files() const { return m_files; }

    // True while CreateISO runs; a CreateISO called from one of its own
    // events then returns false at once.
    bool building() const { return m_building; }

    // Events of CreateISO.
    std::function<void(std::int64_t max, std::int64_t value)> Progress;
    std::function<void()> ISOStart;
    // Opens a local file of the project for reading: AddFile takes the file's size from
    // it and CreateISO reads it; unset, by its name.
    std::function<base::FileDescriptor(const std::string& localPath)> OpenLocalFile;

private:
    base::FileDescriptor openLocalFile(const std::string& localPath) const;
    bool buildImage(base::ReplacingFile& image, bool onlyHeader);
    void scanLocalFolder(const std::string& folder, const std::string& localRoot, const std::string& isoRoot);
    void indexEntries();

    std::vector<IsoDirEntry> m_dirs;
    std::vector<IsoFileEntry> m_files;
    std::unordered_set<std::string> m_dirPaths;  // lower-cased paths of m_dirs
    std::unordered_set<std::string> m_filePaths; // ISO paths of m_files
    std::string m_publisherId;
    std::string m_appId;
    std::string m_systemId;
    std::string m_volumeId;
    std::map<std::string, std::uint32_t> m_runningSectors; // file ISO path -> first sector, while building
    bool m_building = false;
};

// ISO path helpers.
std::string NormaliseIsoPath(const std::string& path);
std::string StripIsoPath(const std::string& path);
std::string IsoPathName(const std::string& path);

}
