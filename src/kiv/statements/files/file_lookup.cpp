#include "kiv/statements/files/file_lookup.h"

#include "kiv/engine/script_path.h"

#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"

#include <algorithm>
#include <fstream>
#include <cctype>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kiv::files {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool hasWildcard(const std::string& text)
{
    return text.find_first_of("*?") != std::string::npos;
}

bool matches(const std::string& name, const std::string& mask)
{
    if (mask.size() >= 2 && mask.back() == '.' && mask != "*.*" && mask[mask.size() - 2] != '.')
        return name.find('.') == std::string::npos && base::matchesFileMask(name, mask.substr(0, mask.size() - 1));
    return base::matchesFileMask(name, mask);
}

bool passes(const fs::path& path, Filter filter)
{
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error)
        return false;
    return fs::is_regular_file(status) || (filter == Filter::Folder && fs::is_directory(status));
}

} // namespace

int attributes(const fs::path& path)
{
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || !fs::exists(status))
        return 0;
    int bits = fs::is_directory(status) ? 16 : 32;
    if (base::fileNameText(path.filename()).starts_with('.'))
        bits |= 2;
    if (::access(path.c_str(), W_OK) != 0)
        bits |= 1;
    return bits;
}

bool isPlainFolder(const fs::path& path)
{
    const int bits = attributes(path);
    return bits == 16 || bits == 48;
}

std::vector<std::string> listEntries(const fs::path& folder, const std::string& mask, Filter filter)
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = base::fileNameText(it->path().filename());
        if (!name.starts_with('.') && matches(name, mask) && passes(it->path(), filter))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

fs::path lookup(const Engine& engine, const std::string& text, Filter filter)
{
    if (text.empty())
        return {};
    const std::string name = namePart(text);
    if (name.empty() || hasWildcard(name)) {
        const fs::path folder = scriptPath(engine, folderPart(text).empty() ? std::string(".") : folderPart(text));
        const auto names = listEntries(folder, name.empty() ? "*" : name, filter);
        return names.empty() ? fs::path() : folder / base::fileNamePath(names.front());
    }
    const fs::path path = scriptPath(engine, text);
    if (name.starts_with('.') || !passes(path, filter))
        return {};
    return path;
}

bool found(const Engine& engine, const std::string& text, Filter filter)
{
    return !lookup(engine, text, filter).empty();
}

std::string folderPart(const std::string& text)
{
    const auto slash = text.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
}

std::string namePart(const std::string& text)
{
    const auto slash = text.find_last_of("/\\");
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string withClosingSeparator(const std::string& folder)
{
    return !folder.empty() && isSeparator(folder.back()) ? folder : folder + "/";
}

std::string withoutClosingSeparator(const std::string& folder)
{
    return !folder.empty() && isSeparator(folder.back()) ? folder.substr(0, folder.size() - 1) : folder;
}

bool copyFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (!fs::is_regular_file(from, error) || fs::equivalent(from, to, error))
        return false;
    std::ifstream in(from, std::ios::binary);
    base::ReplacingFile out(to);
    if (!in || !out.isOpen())
        return false;
    std::string buffer(1 << 16, '\0');
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0 && !out.write(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount()))))
            return false;
    }
    return in.eof() && out.commit();
}

bool deleteFile(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return false;
    return fs::remove(path, error);
}

std::string volumeLabel(const fs::path& path)
{
    struct stat held {};
    if (::stat(path.c_str(), &held) != 0)
        return {};
    std::error_code error;
    for (fs::directory_iterator it("/dev/disk/by-label", error), end; !error && it != end; it.increment(error)) {
        struct stat device {};
        if (::stat(it->path().c_str(), &device) == 0 && S_ISBLK(device.st_mode) && device.st_rdev == held.st_dev) {
            // udev writes the label's UTF-8 bytes, characters such as the blank as \xNN.
            const std::string name = base::pathUtf8(it->path().filename()).bytes();
            std::string label;
            for (std::size_t i = 0; i < name.size(); ++i) {
                if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size()
                    && std::isxdigit(static_cast<unsigned char>(name[i + 2])) && std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
                    label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
                    i += 3;
                } else {
                    label += name[i];
                }
            }
            return base::fromUtf8(label);
        }
    }
    return {};
}

bool isDriveListed(const Engine& engine, const std::string& text)
{
    if (text.empty())
        return false;
    // A drive letter names no mount point here: such a path is present only when it exists as named.
    const bool letter = std::isalpha(static_cast<unsigned char>(text[0])) && (text.size() == 1 || text[1] == ':');
    const fs::path path = scriptDiskPath(engine, text);
    std::error_code error;
    if (letter && !fs::exists(path, error))
        return false;
    return base::isOnMountedVolume(path);
}

} // namespace kiv::files
