#include "kiv/engine/long_path.h"

#include "base/text.h"
#include "kiv/engine/number_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kiv {

namespace {

// The stored name of an entry of folder that matches name, exactly first.
std::string findEntry(const std::filesystem::path& folder, const std::string& name, bool folderOnly)
{
    std::error_code ec;
    const auto exact = folder / name;
    if (std::filesystem::exists(exact, ec) && (!folderOnly || std::filesystem::is_directory(exact, ec)))
        return name;
    const std::string wanted = base::lowerCase(name);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string stored = it->path().filename().string();
        if (base::lowerCase(stored) == wanted && (!folderOnly || it->is_directory(ec)))
            return stored;
    }
    return {};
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
        const std::string stored = findEntry(result, components[i], !last);
        if (stored.empty())
            return {};
        result /= stored;
    }
    return result.string();
}

} // namespace kiv
