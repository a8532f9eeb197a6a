/*
 * Writes go through writeWholeFile, and under a later flush their outcomes are remembered for the
 * caller.
 */
#include "base/start_writes.h"

namespace base {

bool StartWrites::write(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    const bool written = writeWholeFile(target, bytes, error, m_flush);
    record(target, written);
    return written;
}

void StartWrites::record(const std::filesystem::path& target, bool written)
{
    // With Flush::Now nothing is recorded, so written() stays empty and earlierCopyLeft() false.
    if (m_flush == Flush::Later) {
        if (written)
            m_written.push_back(target);
        else if (std::error_code status; std::filesystem::is_regular_file(target, status))
            m_earlierCopyLeft = true;
    }
}

}
