#pragma once

// The small settings files and machine facts that start-up reads.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class InstallFolder;
class StartWrites;

// The screen height less the height of a task bar at the top or bottom edge,
// plus 10, in twips. A bar at a side edge takes no height and is passed as 0;
// on version code 5 the bar counts two pixels less.
std::int32_t desktopHeightTwips(std::int32_t screenHeightTwips, std::int32_t taskbarHeightPixels,
    double twipsPerPixelY, int windowsVersionCode);

// The mount point that holds path, with a closing "/"; stands in for the
// root of the install drive.
std::filesystem::path driveRootOf(const std::filesystem::path& path);

// The web root of another local web server: driveRoot/inetpub/wwwroot unless
// "iis.dat" says "inactif"; on a drive without "inetpub", the existing folder
// that "iis.dat" names. Empty when none is used.
std::string iisWebRoot(const InstallFolder& folder, const std::filesystem::path& driveRoot);

// The machine identifier of a volume serial number: the signed 32-bit decimal
// text cut or padded with "0" to 10 characters; empty (then ten "0") for a
// serial of 0; fallback when no serial could be read.
std::string machineIdOf(std::optional<std::uint32_t> serial, std::string_view fallback);

// The serial number of the volume that holds path, from its file-system
// identifier; nullopt when there is none.
std::optional<std::uint32_t> volumeSerialOf(const std::filesystem::path& path);

inline constexpr int MaxCacheFolders = 52;

struct CacheList {
    std::int16_t cleanEnabled = 0;
    std::vector<std::string> folders; // at most MaxCacheFolders, as read
};

// Reads "cache.dat": the clean flag, the count and the folders. Only the
// folders present in the file count, and no more than MaxCacheFolders.
CacheList readCacheList(const InstallFolder& folder);

// Creates "adrimage.dat", "adrmp3.dat" and "adrvideo.dat" where missing (or
// all three, when the start writes its files again), each with its folder and its display name.
void createMediaFolderLists(const InstallFolder& folder, StartWrites& writes);

}
