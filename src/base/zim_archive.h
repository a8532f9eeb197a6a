#pragma once

// Folder archives (".zim", ".kkg", program packages "-rla.bin"): one file that
// holds every file of a folder tree, each compressed alone by the system's
// compression service. Little-endian, signed, no padding:
//
//   version (16 bits, 3; never tested)  entry count N (16 bits)
//   N times: name length n (16 bits), name (n bytes), data length m (32 bits), data (m bytes)
//
// A name is the file's path below the archived folder in Windows-1252, in the
// case of the file system, folders separated by "\". Folders have no entries of
// their own. Archives of older writers hold lower-case names, read as they are.
//
// The reader checks every count and length against the file before it writes
// anything: a damaged archive writes nothing at all. An entry whose name would
// lead outside the target folder ("..", ":", a leading "\" or "/"), or through a
// symbolic link (never followed while unpacking), or that holds a control character, is skipped (and such a file is
// not packed), and so is an entry whose name repeats one unpacked before it, which
// it would overwrite. An archive whose entries expand past the expansion ceiling
// (base/compression.h) together writes nothing.

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ConfinedFolder;
class ReplacingFile;
}

namespace base::zim {

constexpr std::int16_t writerVersion = 3;

// Called with (0, N) before the first entry and (i, N) before entry i, so a
// caller can move a progress bar and let pending input run.
using Progress = std::function<void(int value, int maximum)>;

// The name a file gets in an archive of root: its path below root, "\" between folders.
std::string entryName(const std::filesystem::path& root, const std::filesystem::path& file);

// True when an entry name stays inside the folder it is unpacked into and holds no control character.
bool isSafeEntryName(std::string_view name);

struct WriteResult {
    int collected = 0; // files the walk found
    int written = 0;   // entries in the archive (files that vanished or could not be read are left out)
    std::string error; // why nothing was written, when it was not
};

// Packs every visible file of the tree below folder into archive, which is
// replaced only by the complete new file. An empty tree writes nothing and leaves
// an existing archive as it is.
WriteResult writeArchive(const std::filesystem::path& folder, const std::filesystem::path& archive,
    const Progress& progress = {});
// The same with every file opened beneath files (a folder that holds folder), so that
// a link swapped in while the tree is packed is not followed out of it, into out.
WriteResult writeArchive(const ConfinedFolder& files, const std::filesystem::path& folder, ReplacingFile& out,
    const Progress& progress = {});

struct EntryInfo {
    std::string name;
    std::uint64_t dataOffset = 0;
    std::uint32_t dataLength = 0;
};

struct Index {
    std::int16_t version = 0;
    std::vector<EntryInfo> entries;
};

// The table of an archive; nullopt when the file cannot be read or its counts
// and lengths do not fit it (error says which).
std::optional<Index> readIndex(const std::filesystem::path& archive, std::string* error = nullptr);
// The same for an archive held open; archive names it in errors.
std::optional<Index> readIndex(const FileDescriptor& held, TextView archive, std::string* error = nullptr);

struct ExtractResult {
    bool readable = false; // the archive exists and its table fits the file
    int entries = 0;       // entries of its table
    int unpacked = 0;      // files written
    std::string error;
};

// Unpacks every entry below folder, creating the folders the names hold; files
// of the same names are replaced, others in folder stay.
ExtractResult extractArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
    const Progress& progress = {});
// The same from an archive held open (named archive in errors) into the folder held
// open as into (shown as folder): each part of a name is made and opened below the one
// before it without following a link, and each file written beside and renamed there.
ExtractResult extractArchive(const FileDescriptor& held, TextView archive, const FileDescriptor& into,
    const std::filesystem::path& folder, const Progress& progress = {});

// Unpacks the first entry whose name equals name, ignoring case, into target.
// False when the archive is unreadable, holds no such entry or the file cannot be written.
bool extractEntry(const std::filesystem::path& archive, std::string_view name, const std::filesystem::path& target);
// The same from an archive held open into out, committed when the entry is whole.
bool extractEntry(const FileDescriptor& archive, std::string_view name, ReplacingFile& out);

}
