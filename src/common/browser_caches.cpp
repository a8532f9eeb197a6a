#include "common/browser_caches.h"

#include "base/file_operations.h"
#include "base/windows1252.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"

namespace common {

BrowserCaches& TheBrowserCaches()
{
    static BrowserCaches caches;
    return caches;
}

std::filesystem::path cacheFolderPath(const BrowserCaches& caches, const std::string& entry)
{
    std::string text = base::windows1252ToUtf8(entry);
    for (char& c : text)
        if (c == '\\')
            c = '/';
    const std::filesystem::path folder(text);
    return folder.is_absolute() ? folder : caches.driveRoot / folder.relative_path();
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
    if (caches.folders.empty())
        ShowLanguageText(336);
    else if (base::deletedFileCount() == 0)
        ShowLanguageText(337);
    else
        ShowMessageText(languageText(338) + " : " + std::to_string(base::deletedFileCount()));
}

}
