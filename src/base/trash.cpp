#include "base/trash.h"

#include "base/startup_settings.h"
#include "base/text_encoding.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

fs::path homeTrashFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "Trash";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / ".local" / "share" / "Trash";
}

namespace {

std::string percentEncoded(const std::string& path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            result += c;
        else {
            result += '%';
            result += hex[b >> 4];
            result += hex[b & 15];
        }
    }
    return result;
}

std::string deletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Claims a free name in the trash by creating its record; the item follows.
bool moveInto(const fs::path& item, const fs::path& trash, int& failure)
{
    std::error_code error;
    fs::create_directories(trash / "files", error);
    fs::create_directories(trash / "info", error);
    for (int attempt = 1; attempt < 10000; ++attempt) {
        fs::path name = item.filename();
        if (attempt > 1)
            name += "." + std::to_string(attempt);
        fs::path info = trash / "info" / name;
        info += ".trashinfo";
        const int descriptor = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            failure = errno;
            return false;
        }
        const auto record = "[Trash Info]\nPath=" + percentEncoded(pathUtf8(item).bytes()) + "\nDeletionDate=" + deletionDate() + "\n";
        const bool written = write(descriptor, record.data(), record.size()) == static_cast<ssize_t>(record.size());
        close(descriptor);
        if (written && std::rename(item.c_str(), (trash / "files" / name).c_str()) == 0)
            return true;
        failure = written ? errno : EIO;
        fs::remove(info, error);
        return false;
    }
    failure = EEXIST;
    return false;
}

}

bool moveToTrash(const fs::path& item, const fs::path& trashFolder)
{
    std::error_code error;
    const auto absolute = fs::absolute(item, error).lexically_normal();
    if (error || !fs::exists(fs::symlink_status(absolute, error)) || !absolute.has_relative_path())
        return false;
    int failure = 0;
    if (moveInto(absolute, trashFolder, failure))
        return true;
    if (failure != EXDEV)
        return false;
    const auto volumeTrash = driveRootOf(absolute.parent_path()) / (".Trash-" + std::to_string(getuid()));
    return moveInto(absolute, volumeTrash, failure);
}

bool emptyTrash(const std::filesystem::path& trashFolder)
{
    bool emptied = true;
    for (const char* part : { "files", "info", "expunged" }) {
        std::error_code error;
        std::vector<std::filesystem::path> items;
        for (std::filesystem::directory_iterator it(trashFolder / part, error), end; !error && it != end; it.increment(error))
            items.push_back(it->path());
        for (const auto& item : items) {
            std::error_code failure;
            std::filesystem::remove_all(item, failure);
            emptied = emptied && !failure;
        }
    }
    return emptied;
}

}
