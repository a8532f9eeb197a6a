#pragma once

// The search of the web engine's cache folders and the cache list file
// "cache.dat" of the install folder: the clean flag, the number of folders,
// then one folder a line, CR LF ended, Windows-1252.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// True for a folder whose path below the searched folder, lower-cased, holds
// "cache" (else "cookies") with its first occurrence ending at the end or one
// character before it.
bool isCacheFolderPath(const base::Text& lowerRelativePath);

// The cache folders below root, each folder's sub-folders tested before it;
// step runs once a folder. At most maxFolders are taken.
std::vector<std::filesystem::path> searchCacheFolders(const std::filesystem::path& root, std::size_t maxFolders,
    const std::function<void()>& step = {});

// Writes the list whole, or deletes the file when folders is empty; false
// when it could not be written.
bool writeCacheList(const std::filesystem::path& installFolder, std::int16_t cleanEnabled,
    const std::vector<std::string>& folders);

}
