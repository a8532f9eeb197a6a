#pragma once

// A folder exchanged again and again with a link to another folder while the swapper
// lives; each exchange is whole, so at any moment the folder's name names either the
// folder or the link (made beside it, its name ending in "-lien").

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace qaros::test {

class FolderSwapper {
public:
    FolderSwapper(const std::filesystem::path& swapped, const std::filesystem::path& linkedTo)
    {
        const std::string link = swapped.string() + "-lien";
        std::filesystem::create_directory_symlink(linkedTo, link);
        m_held = ::open(swapped.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        m_thread = std::thread([this, name = swapped.string(), other = link] {
            while (!m_done)
                ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        });
    }
    ~FolderSwapper()
    {
        m_done = true;
        m_thread.join();
        if (m_held >= 0)
            ::close(m_held);
    }
    FolderSwapper(const FolderSwapper&) = delete;
    FolderSwapper& operator=(const FolderSwapper&) = delete;

    // The swapped folder itself, whichever name it has at the moment.
    std::filesystem::path folder() const { return "/proc/self/fd/" + std::to_string(m_held); }

private:
    int m_held = -1;
    std::atomic<bool> m_done { false };
    std::thread m_thread;
};

// How many files the process holds open whose real place is in folder.
inline int filesHeldIn(const std::filesystem::path& folder)
{
    int held = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        held += !error && target.starts_with(folder.string() + "/");
    }
    return held;
}

}
