/*
 * Closes descriptors, names them through /proc and hands them to C streams, with one owner at a
 * time.
 */
#include "base/file_descriptor.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace base {

void FileDescriptor::reset(int descriptor)
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = descriptor;
}

std::filesystem::path heldFilePath(const FileDescriptor& file)
{
    return file ? std::filesystem::path("/proc/self/fd") / std::to_string(file.get()) : std::filesystem::path();
}

CFile streamOver(FileDescriptor file, const char* mode)
{
    if (!file)
        return nullptr;
    // fdopen owns the descriptor only on success; otherwise file still holds it and closes it on
    // return.
    CFile stream(::fdopen(file.get(), mode));
    if (stream)
        file.release();
    return stream;
}

}
