#pragma once

// How a start writes the files it makes itself (tables, configurations, lists).
// An ordinary start keeps the files that are present and flushes each new one
// at once. While an earlier start's files may not have reached the disc, the
// start writes them again even where present; and while a pending marker
// stands, the files go unflushed and are made durable later, all together.

#include "base/replacing_file.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace base {

class StartWrites {
public:
    StartWrites() = default;
    StartWrites(bool writeAgain, Flush flush)
        : m_writeAgain(writeAgain)
        , m_flush(flush)
    {
    }

    // Whether the files present are written again, as where they are missing.
    bool writeAgain() const { return m_writeAgain; }

    // writeWholeFile with this start's flush; the file joins written() when the flush is later.
    bool write(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);
    // Takes the outcome of a write of target that was made elsewhere with this start's flush, as write does.
    void record(const std::filesystem::path& target, bool written);

    const std::vector<std::filesystem::path>& written() const { return m_written; }
    // Whether a write failed where an earlier copy of its file stands, which may be damaged.
    bool earlierCopyLeft() const { return m_earlierCopyLeft; }

private:
    bool m_writeAgain = false;
    Flush m_flush = Flush::Now;
    std::vector<std::filesystem::path> m_written;
    bool m_earlierCopyLeft = false;
};

}
