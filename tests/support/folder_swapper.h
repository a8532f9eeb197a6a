#pragma once

// A folder "bascule" inside a folder, exchanged again and again with a link to another
// folder while the swapper lives; each exchange is whole, so at any moment "bascule" is
// either the folder or the link.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include <cstdio>
#include <fcntl.h>

namespace qaros::test {

class FolderSwapper {
public:
    FolderSwapper(const std::filesystem::path& folder, const std::filesystem::path& linkedTo)
    {
        std::filesystem::create_directory_symlink(linkedTo, folder / "bascule-lien");
        m_thread = std::thread([this, name = (folder / "bascule").string(), other = (folder / "bascule-lien").string()] {
            while (!m_done)
                ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        });
    }
    ~FolderSwapper()
    {
        m_done = true;
        m_thread.join();
    }
    FolderSwapper(const FolderSwapper&) = delete;
    FolderSwapper& operator=(const FolderSwapper&) = delete;

private:
    std::atomic<bool> m_done { false };
    std::thread m_thread;
};

}
