#include "disc/disc_helpers.h"

#include "disc/bytes.h"

#include "base/text_encoding.h"

#include <filesystem>
#include <fstream>

#include <fnmatch.h>

namespace disc {

bool TestBit(std::uint8_t value, int bit)
{
    return bit >= 0 && bit <= 7 && (value & (1u << bit)) != 0;
}

std::int32_t GetWavDuration(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::uint8_t header[44] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header))
        return 0;
    const std::uint32_t bytesPerSecond = le32(header + 28);
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    if (error || bytesPerSecond == 0)
        return 0;
    return std::int32_t(length / bytesPerSecond);
}

std::string GetSystemTempPath()
{
    std::error_code error;
    std::string folder = base::pathUtf8(std::filesystem::temp_directory_path(error)).bytes();
    if (error || folder.empty())
        return "/";
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

bool PathExists(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path given(path);
    const std::string pattern = base::pathUtf8(given.filename()).bytes();
    if (pattern.empty() || pattern.front() == '.')
        return false;
    std::error_code error;
    if (pattern.find_first_of("*?") == std::string::npos)
        return fs::is_regular_file(given, error);
    const fs::path folder = given.has_parent_path() ? given.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        const std::string name = base::pathUtf8(entry.path().filename()).bytes();
        std::error_code typeError;
        if (name.front() != '.' && entry.is_regular_file(typeError) && fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    }
    return false;
}

std::string GetFileNamePart(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}
