/*
 * Reads the small settings files and derives machine facts from the file system. The settings go
 * through DataFileReader, and a file that does not open yields a default instead of an error.
 * Drive root and volume serial both rest on the device number that stat reports, which stands for
 * the mounted volume. The media folder lists are the one thing written here, through the caller's
 * StartWrites.
 */
#include "base/startup_settings.h"

#include "base/data_file.h"
#include "base/install_folder.h"
#include "base/leading_number.h"
#include "base/path_checks.h"
#include "base/start_writes.h"
#include "base/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace base {

namespace fs = std::filesystem;

namespace {

// nullopt means the file did not open; an opened file gives a text, possibly empty.
std::optional<std::string> firstValue(const fs::path& file)
{
    auto reader = DataFileReader::open(file);
    if (!reader)
        return std::nullopt;
    std::string value;
    reader->read(value);
    return trimBlanks(TextView(value)).bytes(); // the file's field
}

}

std::int32_t desktopHeightTwips(std::int32_t screenHeightTwips, std::int32_t taskbarHeightPixels,
    double twipsPerPixelY, int windowsVersionCode)
{
    // The test for a positive height keeps an absent bar at 0 instead of -2. With 11520 twips of
    // screen, a 30 pixel bar, 15 twips per pixel and version code 5, the bar takes 28 * 15 = 420
    // and the result is 11110.
    const int pixels = windowsVersionCode == 5 && taskbarHeightPixels > 0 ? taskbarHeightPixels - 2 : taskbarHeightPixels;
    const auto taskbarTwips = std::nearbyint(pixels * twipsPerPixelY);
    return static_cast<std::int32_t>(std::nearbyint(screenHeightTwips - taskbarTwips + 10));
}

fs::path driveRootOf(const fs::path& path)
{
    std::error_code error;
    auto current = fs::absolute(path, error).lexically_normal();
    // stat needs something that exists, so a path not made yet is judged by its nearest existing
    // ancestor.
    while (!pathExists(current) && current.has_relative_path())
        current = current.parent_path();
    struct stat status {};
    if (stat(current.c_str(), &status) != 0)
        return "/";
    const auto device = status.st_dev;
    // Climbs while the parent is on the same device. With a volume mounted at /mnt/disk,
    // /mnt/disk/a/b stops at /mnt/disk, because /mnt has another device number.
    while (current.has_relative_path()) {
        auto parent = current.parent_path();
        struct stat parentStatus {};
        if (stat(parent.c_str(), &parentStatus) != 0 || parentStatus.st_dev != device)
            break;
        current = std::move(parent);
    }
    return current / "";
}

std::string iisWebRoot(const InstallFolder& folder, const fs::path& driveRoot)
{
    const auto settingFile = *folder.find("iis.dat");
    const auto inetpub = driveRoot / "inetpub";
    // Once "inetpub" exists, the setting can only switch the root off; a folder named in the file
    // is not consulted, even when "wwwroot" is missing.
    if (isFolder(inetpub)) {
        const auto setting = pathExists(settingFile) ? lowerCase(firstValue(settingFile).value_or("")) : std::string();
        if (setting != "inactif" && isFolder(inetpub / "wwwroot"))
            return fileNameText(inetpub / "wwwroot").bytes();
        return {};
    }
    if (!pathExists(settingFile))
        return {};
    const auto setting = firstValue(settingFile).value_or("");
    if (setting.empty() || lowerCase(setting) == "inactif")
        return {};
    return isFolder(fileNamePath(base::TextView(setting))) ? setting : std::string();
}

// A serial of 4294967295 reads as -1 and becomes "-100000000"; 2147483648 gives the eleven
// characters "-2147483648" and loses its last one. The fallback is cut or padded to the same
// length.
std::string machineIdOf(std::optional<std::uint32_t> serial, std::string_view fallback)
{
    std::string id;
    if (!serial)
        id = fallback;
    else if (*serial != 0)
        id = std::to_string(static_cast<std::int32_t>(*serial));
    id.resize(10, '0');
    return id;
}

std::optional<std::uint32_t> volumeSerialOf(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    std::error_code error;
    // Looks for the block device whose own number (st_rdev) equals the device holding path
    // (st_dev). The error code overloads make an absent or unreadable folder end the search
    // without an exception.
    for (fs::directory_iterator it("/dev/disk/by-uuid", error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        struct stat device {};
        if (stat(entry.path().c_str(), &device) != 0 || !S_ISBLK(device.st_mode) || device.st_rdev != status.st_dev)
            continue;
        std::string hex;
        for (const char c : fileNameText(entry.path().filename())) {
            if (std::isxdigit(static_cast<unsigned char>(c)))
                hex += c;
            // The first eight hexadecimal digits count and other characters are skipped:
            // "1234-ABCD" gives 0x1234ABCD. Eight digits fit 32 bits, so stoul cannot overflow; a
            // name with fewer leads on to the next entry.
            if (hex.size() == 8)
                return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
        }
    }
    return std::nullopt;
}

CacheList readCacheList(const InstallFolder& folder)
{
    CacheList list;
    auto reader = DataFileReader::open(*folder.find("cache.dat"));
    if (!reader)
        return list;
    std::string value;
    if (reader->read(value))
        list.cleanEnabled = static_cast<std::int16_t>(roundToInt32(leadingNumber(TextView(value))));
    int count = 0;
    if (reader->read(value))
        count = std::min(roundToInt32(leadingNumber(TextView(value))), MaxCacheFolders);
    // A count of 60 has been lowered to 52, and a negative one reads nothing. The count is tested
    // before the read, so no value beyond it is taken from the file.
    for (int i = 0; i < count && reader->read(value); ++i)
        list.folders.push_back(value);
    return list;
}

void createMediaFolderLists(const InstallFolder& folder, StartWrites& writes)
{
    const struct {
        const char* file;
        const char* subfolder;
        const char* name;
    } lists[] = {
        { "adrimage.dat", "image", "Images" },
        { "adrmp3.dat", "musique", "Musique" },
        { "adrvideo.dat", "video", "Video" },
    };
    for (const auto& list : lists) {
        if (pathExists(*folder.find(list.file)) && !writes.writeAgain())
            continue;
        DataFileWriter writer;
        writer.writeLine(fileNameText(folder.root() / list.subfolder).bytes());
        writer.writeLine(list.name);
        // The result is not tested here, so one failed list does not stop the others.
        writes.write(*folder.path(list.file), writer.bytes());
    }
}

}
