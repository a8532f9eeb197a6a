#include "base/start_writes.h"

namespace base {

bool StartWrites::write(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    const bool written = writeWholeFile(target, bytes, error, m_flush);
    if (m_flush == Flush::Later) {
        if (written)
            m_written.push_back(target);
        else if (earlierFileLeft(target))
            m_earlierCopyLeft = true;
    }
    return written;
}

}
