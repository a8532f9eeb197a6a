#pragma once

// The browser cache and cookie folders of the cache list ("cache.dat"), and
// the cleaning of them: from the browser's menu with a report, and silently
// before the page editor opens when the list's clean flag is set.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace common {

struct BrowserCaches {
    std::vector<std::string> folders; // CacheFolders, as the list names them
    std::int16_t cleanEnabled = 0;    // CacheCleanEnabled
    // Where a folder named without its root lies: the install folder's drive.
    std::filesystem::path driveRoot;
};

// The cache list of the process, set at start-up.
BrowserCaches& TheBrowserCaches();

// The folder a cache-list entry names: backslashes made slashes, a relative
// one taken from the drive root.
std::filesystem::path cacheFolderPath(const BrowserCaches& caches, const std::string& entry);

// Empties every listed folder (report 0 does nothing while cleaning is not
// enabled). Report 1 tells the user: text 336 without folders, 337 when
// nothing was deleted and no folder holds a file, else text 338 with the
// number of files deleted.
void CleanBrowserCaches(int report);

}
