/*
 * Finds cache and cookie folders below a root and writes the chosen list to "cache.dat". The
 * public search checks the root, then hands over to a recursive walk that tests each folder with
 * isCacheFolderPath on its path relative to the root. File errors come back as an empty result or
 * false rather than as exceptions from the calls that take an error code.
 */
#include "web/cache_list.h"

#include "base/data_file.h"
#include "base/install_folder.h"
#include "base/text.h"

#include <algorithm>

namespace web {

namespace fs = std::filesystem;

namespace {

// Only the first occurrence counts: with "cache", "gpucache" and "caches" pass, while "cache_data"
// and "cache/cache" fail.
bool endsAtOrOneBefore(const base::Text& path, base::TextView marker)
{
    const auto at = path.find(marker);
    if (at == base::Text::npos)
        return false;
    const std::size_t end = at + marker.size();
    return end == path.size() || end + 1 == path.size();
}

void search(const fs::path& root, const fs::path& folder, std::size_t maxFolders, const std::function<void()>& step,
    std::vector<fs::path>& found)
{
    std::error_code error;
    std::vector<fs::path> subFolders;
    // A folder that cannot be read ends the loop without throwing; sub-folders gathered so far are
    // still walked. Links are left out, so a link to a parent cannot make the walk endless.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind))
            subFolders.push_back(it->path());
    }
    std::sort(subFolders.begin(), subFolders.end());
    for (const fs::path& sub : subFolders)
        search(root, sub, maxFolders, step, found);
    if (step)
        step();
    // The limit stops the taking, not the walk, so step still runs for the remaining folders. The
    // root's own relative path is ".", which never matches.
    if (found.size() < maxFolders && isCacheFolderPath(base::lowerCase(base::fileNameText(folder.lexically_relative(root)))))
        found.push_back(folder);
}

}

bool isCacheFolderPath(const base::Text& lowerRelativePath)
{
    // Once "cache" occurs, "cookies" is not tried: "cache/cookies" fails.
    if (lowerRelativePath.contains("cache"))
        return endsAtOrOneBefore(lowerRelativePath, "cache");
    return endsAtOrOneBefore(lowerRelativePath, "cookies");
}

std::vector<fs::path> searchCacheFolders(const fs::path& root, std::size_t maxFolders, const std::function<void()>& step)
{
    std::vector<fs::path> found;
    std::error_code error;
    if (fs::is_directory(root, error))
        search(root, root, maxFolders, step, found);
    return found;
}

bool writeCacheList(const fs::path& installFolder, std::int16_t cleanEnabled, const std::vector<std::string>& folders)
{
    const fs::path file = base::entryPath(installFolder, "cache.dat");
    if (folders.empty()) {
        // A file already absent is no error, so this still gives true.
        std::error_code error;
        fs::remove(file, error);
        return !error;
    }
    base::DataFileWriter writer;
    writer.write(std::to_string(cleanEnabled));
    writer.write(std::to_string(folders.size()));
    for (const std::string& folder : folders)
        writer.write(folder);
    return writer.commit(file);
}

}
