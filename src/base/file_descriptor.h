#pragma once

// An open file descriptor, closed when it goes out of scope.

#include "base/c_file.h"

#include <filesystem>
#include <utility>

namespace base {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(other.release())
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }
    // The descriptor, which the caller now closes.
    int release() { return std::exchange(m_descriptor, -1); }
    void reset(int descriptor = -1);

private:
    int m_descriptor = -1;
};

// The name by which the file held open is opened again, whatever its path leads to now
// ("/proc/self/fd/N"), for a library that opens files by name; empty without a file.
std::filesystem::path heldFilePath(const FileDescriptor& file);

// A C stream over file with fdopen's mode; the stream takes the descriptor.
// Null when there is no descriptor or fdopen fails (file is closed then).
CFile streamOver(FileDescriptor file, const char* mode);

}
