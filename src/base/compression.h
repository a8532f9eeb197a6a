#pragma once

// The one file-compression service of the system: every compressed file
// (program files, folder archives, protected documents, compressed pictures)
// is a zlib stream of the whole source file. The target is complete when a call
// returns; an existing target is replaced only by a complete new file.
// Expanding stops at a limit the caller gives (what its format can hold), so a
// small stream that expands without end is refused instead of filling memory or disk;
// expanding into files also stops at the expansion ceiling, the most one statement
// writes so (a folder archive's entries count together).

#include "base/file_descriptor.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace base {

class ReplacingFile;

enum class CompressionStatus {
    Ok,
    SourceUnreadable,
    TargetUnwritable,
    NotCompressed, // expand: the source is not a complete compressed file
    TooLarge,      // expand: the stream expands past the caller's limit
};

struct CompressionResult {
    CompressionStatus status = CompressionStatus::Ok;
    std::string message;

    explicit operator bool() const { return status == CompressionStatus::Ok; }
};

// 1 GiB; a test may set a smaller one.
std::uintmax_t expansionCeiling();
void setExpansionCeiling(std::uintmax_t bytes);

CompressionResult compressFile(const std::filesystem::path& source, const std::filesystem::path& target);
CompressionResult expandFile(const std::filesystem::path& source, const std::filesystem::path& target, std::uintmax_t limit);
// The same between files held open: the source read from its position into a
// replacing file already made, committed when complete.
CompressionResult compressOpenFile(FileDescriptor source, ReplacingFile& out);
CompressionResult expandOpenFile(FileDescriptor source, ReplacingFile& out, std::uintmax_t limit);

// The same on bytes in memory; expandBytes fails on anything but one complete
// stream of at most limit bytes, and leaves bytes as they were when it fails.
std::string compressBytes(std::string_view bytes);
CompressionResult expandBytes(std::string_view compressed, std::string& bytes, std::size_t limit);
// How many bytes a stream expands to, counted without keeping them; TooLarge past limit.
CompressionResult expandedSize(std::string_view compressed, std::uintmax_t& size, std::uintmax_t limit);
// The first count bytes a stream expands to (all of them when it holds fewer),
// without expanding the rest; NotCompressed when it is no compressed stream.
CompressionResult expandBytesStart(std::string_view compressed, std::string& bytes, std::size_t count);

// A whole file held open compressed into memory, and one complete stream expanded into a
// file (replaced only when the stream is complete).
CompressionResult compressFileToBytes(const FileDescriptor& source, std::string& compressed);
CompressionResult expandBytesToFile(std::string_view compressed, const std::filesystem::path& target, std::uintmax_t limit);
// The same into a replacing file already made; committed when the stream is complete.
CompressionResult expandBytesInto(std::string_view compressed, ReplacingFile& out, std::uintmax_t limit);

}
