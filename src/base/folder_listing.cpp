#include "base/folder_listing.h"

#include "base/install_folder.h"
#include "base/text.h"

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

namespace base {

namespace {

// A folder changed this recently may change again within the same tick of the
// file system's clock, which its times would not show: its listing is read
// again on each lookup until one of its times (a change sets both to the
// present) is older than this.
constexpr std::int64_t SettledAfterNanoseconds = 1'000'000'000;
constexpr std::size_t MostKeptNames = 1 << 20;

std::int64_t nanoseconds(const timespec& time)
{
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

struct FolderIdentity {
    dev_t device;
    ino_t inode;
    auto operator<=>(const FolderIdentity&) const = default;
};

struct Listing {
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    // Lower-cased Windows-1252 name -> the entry's name on disk, the first in listing order.
    std::unordered_map<Text, std::filesystem::path> names;
};

std::optional<struct stat> folderStatus(const std::filesystem::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return status;
}

bool sameVersion(const Listing& listing, const struct stat& status)
{
    return listing.modified == nanoseconds(status.st_mtim) && listing.changed == nanoseconds(status.st_ctim);
}

// The listing of folder; complete is false when it could not be read whole.
Listing readListing(const std::filesystem::path& folder, const struct stat& status, bool& complete)
{
    Listing listing { nanoseconds(status.st_mtim), nanoseconds(status.st_ctim), {} };
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::filesystem::path name = it->path().filename();
        listing.names.emplace(lowerCase(fileNameText(name)), name);
    }
    complete = !error;
    return listing;
}

class ListingCache {
public:
    // The name on disk of the entry of folder named name without regard to letter case.
    std::optional<std::filesystem::path> find(const std::filesystem::path& folder, TextView name)
    {
        const auto status = folderStatus(folder);
        if (!status)
            return std::nullopt;
        const Text key = lowerCase(Text(name));
        const FolderIdentity identity { status->st_dev, status->st_ino };
        const std::lock_guard lock(m_mutex);
        const auto kept = m_listings.find(identity);
        if (kept != m_listings.end() && sameVersion(kept->second, *status))
            return entry(kept->second, key);

        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        bool complete = false;
        Listing listing = readListing(folder, *status, complete);
        const auto after = folderStatus(folder);
        const bool settled = complete && after && sameVersion(listing, *after)
            && std::min(listing.modified, listing.changed) < nanoseconds(now) - SettledAfterNanoseconds;
        const auto found = entry(listing, key);
        if (kept != m_listings.end()) {
            m_keptNames -= kept->second.names.size();
            m_listings.erase(kept);
        }
        if (settled && listing.names.size() <= MostKeptNames) {
            if (m_keptNames + listing.names.size() > MostKeptNames) {
                m_listings.clear();
                m_keptNames = 0;
            }
            m_keptNames += listing.names.size();
            m_listings.emplace(identity, std::move(listing));
        }
        return found;
    }

private:
    static std::optional<std::filesystem::path> entry(const Listing& listing, const Text& key)
    {
        const auto found = listing.names.find(key);
        if (found == listing.names.end())
            return std::nullopt;
        return found->second;
    }

    std::mutex m_mutex;
    std::map<FolderIdentity, Listing> m_listings;
    std::size_t m_keptNames = 0;
};

}

std::optional<std::filesystem::path> listedEntryIgnoringCase(const std::filesystem::path& folder, TextView name)
{
    static ListingCache cache;
    const auto found = cache.find(folder.empty() ? std::filesystem::path(".") : folder, name);
    if (!found)
        return std::nullopt;
    return folder / *found;
}

}
