#include "common/browser_caches.h"

#include "base/file_operations.h"
#include "base/text_encoding.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"

#include <algorithm>

namespace common {

BrowserCaches& TheBrowserCaches()
{
    static BrowserCaches caches;
    return caches;
}

std::filesystem::path cacheFolderPath(const BrowserCaches& caches, const std::string& entry)
{
    std::string text = entry;
    for (char& c : text)
        if (c == '\\')
            c = '/';
    const std::filesystem::path folder = base::fileNamePath(base::TextView(text));
    return folder.is_absolute() ? folder : caches.driveRoot / folder.relative_path();
}

namespace {

// Whether a file is left anywhere below folder; symbolic links are not followed.
bool holdsFiles(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (!it->is_directory(error))
            return true;
    return false;
}

}

void CleanBrowserCaches(int report)
{
    const BrowserCaches& caches = TheBrowserCaches();
    if (report == 0 && caches.cleanEnabled == 0)
        return;
    base::resetDeletedFileCount();
    for (const std::string& entry : caches.folders)
        base::emptyFolder(cacheFolderPath(caches, entry));
    runPendingMessages();
    if (report != 1)
        return;
    const bool emptied = std::none_of(caches.folders.begin(), caches.folders.end(),
        [&caches](const std::string& entry) { return holdsFiles(cacheFolderPath(caches, entry)); });
    if (caches.folders.empty())
        ShowLanguageText(336);
    else if (base::deletedFileCount() == 0 && emptied)
        ShowLanguageText(337);
    else
        ShowMessageText(languageText(338) + " : " + base::TextView(std::to_string(base::deletedFileCount())));
}

}
