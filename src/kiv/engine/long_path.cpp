#include "kiv/engine/long_path.h"

#include "base/install_folder.h"
#include "base/number_text.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace kiv {

namespace {

// The entry of folder that name finds; a folder unless it is the last part.
std::optional<std::filesystem::path> findEntry(const std::filesystem::path& folder, const std::string& name, bool folderOnly)
{
    std::error_code ec;
    auto entry = base::entryIgnoringCase(folder, name);
    if (entry && folderOnly && !std::filesystem::is_directory(*entry, ec))
        return std::nullopt;
    return entry;
}

} // namespace

std::string ExpandLongPath(std::string& path)
{
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    if (path.empty() || (path[0] != '/' && path[0] != '\\'))
        return {};
    std::vector<std::string> components;
    std::string current;
    for (char c : path.substr(1)) {
        if (c == '/' || c == '\\') {
            if (!current.empty())
                components.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        components.push_back(current);
    if (components.empty())
        return {};

    std::filesystem::path result = "/";
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        auto entry = findEntry(result, components[i], !last);
        if (!entry)
            return {};
        result = std::move(*entry);
    }
    return base::fileNameText(result);
}

} // namespace kiv
