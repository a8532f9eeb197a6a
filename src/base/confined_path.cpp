#include "base/confined_path.h"

#include "base/install_folder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace base {

namespace fs = std::filesystem;

bool holdsControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

namespace {

// The real location of the parts of relative taken from the real location
// from: each part that is a symbolic link, dangling ones included, replaced by
// its target, ".." taken after that; empty when the links go round.
fs::path realLocationFrom(fs::path real, const fs::path& relative)
{
    std::vector<fs::path> pending(relative.begin(), relative.end());
    std::reverse(pending.begin(), pending.end());
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = std::move(pending.back());
        pending.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            real = real.parent_path();
            continue;
        }
        const fs::path next = real / part;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(next, error))) {
            real = next;
            continue;
        }
        if (++links > 40)
            return {};
        const fs::path target = fs::read_symlink(next, error);
        if (error)
            return {};
        if (target.is_absolute())
            real = target.root_path();
        const fs::path targetParts = target.relative_path();
        std::vector<fs::path> parts(targetParts.begin(), targetParts.end());
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            pending.push_back(*it);
    }
    return real;
}

// The parts of path after those it shares with folder, when path begins with
// all of folder's parts as written.
std::optional<fs::path> partsAfter(const fs::path& folder, const fs::path& path)
{
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end())
            break; // the folder's closing separator
        if (p == path.end() || *f != *p)
            return std::nullopt;
    }
    fs::path rest;
    for (; p != path.end(); ++p)
        rest /= *p;
    return rest;
}

}

bool realLocationInside(const fs::path& root, const fs::path& path)
{
    std::error_code error;
    const fs::path absoluteRoot = fs::absolute(root, error);
    if (error)
        return false;
    const fs::path realRoot = realLocationFrom(absoluteRoot.root_path(), absoluteRoot.relative_path());
    if (realRoot.empty())
        return false;
    const fs::path absolutePath = fs::absolute(path, error);
    if (error)
        return false;
    // A path written under the root resolves from the root's real location,
    // which is where a walk of its first parts would arrive.
    const std::optional<fs::path> rest = partsAfter(absoluteRoot, absolutePath);
    const fs::path target = rest ? realLocationFrom(realRoot, *rest)
                                 : realLocationFrom(absolutePath.root_path(), absolutePath.relative_path());
    return !target.empty() && partsAfter(realRoot, target).has_value();
}

fs::path confinedPath(const fs::path& root, const fs::path& start, TextView name)
{
    const std::string_view text = name.bytes();
    if (root.empty() || text.empty() || holdsControlCharacter(text))
        return {};
    std::string slashed(text);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const fs::path named = fileNamePath(slashed);
    std::error_code error;
    const fs::path from = fs::absolute(start.empty() ? root : start, error);
    if (error)
        return {};
    fs::path found = findIgnoringCase(named.is_absolute() ? named : from / named);
    if (!realLocationInside(root, found))
        return {};
    return found;
}

} // namespace base
