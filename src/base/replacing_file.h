#pragma once

// A file that replaces its target only when it is complete: bytes go to a
// temporary file beside the target, and commit() renames it over the target.
// A writer destroyed before commit() removes the temporary file and leaves the
// old target untouched. A commit normally flushes the bytes to the disc
// first; a caller that makes many files durable together later (flushToDisc)
// may defer that flush.

#include "base/file_descriptor.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace base {

struct ConfinedEntry;

enum class Flush {
    Now,   // the bytes are on the disc before the rename
    Later, // the caller flushes the file and its folder with flushToDisc
};

class ReplacingFile {
public:
    explicit ReplacingFile(std::filesystem::path target);
    // The file named name in the open folder; shown names it in errors.
    ReplacingFile(FileDescriptor folder, std::string name, std::filesystem::path shown);
    // The entry of a folder held open; not open when the entry was refused.
    explicit ReplacingFile(ConfinedEntry entry);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    // The target as errors name it.
    const std::filesystem::path& target() const { return m_target; }
    bool write(std::string_view bytes);
    // Writes what an open file holds from its position to its end, a block at a time.
    bool writeFrom(const FileDescriptor& file);
    // Writes over bytes already written at offset; later writes still append.
    bool overwrite(long offset, std::string_view bytes);
    bool commit(Flush flush = Flush::Now);

    // Why the last step failed, for the user.
    const std::string& error() const { return m_error; }

private:
    void discard();

    void open();

    FileDescriptor m_folder;
    std::string m_name;
    std::string m_temporaryName;
    std::filesystem::path m_target; // as errors name it
    std::FILE* m_file = nullptr;
    std::string m_error;
};

// Writes bytes as the whole new content of target. False (and the old file
// kept) when anything fails; error then says why. With Flush::Later, a target
// that is not there yet is written under its own name, and removed when that
// fails: until the flush the caller's own marker stands for its completeness.
bool writeWholeFile(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr, Flush flush = Flush::Now);
// The same for an entry of a folder held open: written beside it there and renamed over it.
bool writeWholeFile(ConfinedEntry entry, std::string_view bytes);

// Makes what a file or a folder holds (for a folder: its entries) durable on
// the disc; false when it cannot be opened or flushed.
bool flushToDisc(const std::filesystem::path& fileOrFolder);

// Removes, below folder, the temporary files of replacing writes whose process
// is gone (a write interrupted by a kill or a crash); answers how many.
int removeInterruptedWrites(const std::filesystem::path& folder);

// Reads a whole file; false when it cannot be read.
bool readWholeFile(const std::filesystem::path& source, std::string& bytes);
// Reads an open file from its position (the start of a file just opened) to its end; false when it cannot be read or holds more than mostBytes.
bool readOpenFile(const FileDescriptor& file, std::string& bytes, std::size_t mostBytes = std::string().max_size());

}
