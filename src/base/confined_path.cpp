#include "base/confined_path.h"

#include "base/install_folder.h"

#include <algorithm>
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

// The real location of an absolute path: each part that is a symbolic link,
// dangling ones included, replaced by its target, ".." taken after that;
// empty when the links go round.
fs::path realLocation(const fs::path& path)
{
    const fs::path relative = path.relative_path();
    std::vector<fs::path> pending(relative.begin(), relative.end());
    std::reverse(pending.begin(), pending.end());
    fs::path real = path.root_path();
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

}

bool realLocationInside(const fs::path& root, const fs::path& path)
{
    std::error_code error;
    const fs::path realRoot = realLocation(fs::absolute(root, error));
    if (error || realRoot.empty())
        return false;
    const fs::path target = realLocation(fs::absolute(path, error));
    if (error || target.empty())
        return false;
    auto r = realRoot.begin();
    auto t = target.begin();
    for (; r != realRoot.end(); ++r, ++t) {
        if (r->empty() && std::next(r) == realRoot.end())
            break; // the root's closing separator
        if (t == target.end() || *r != *t)
            return false;
    }
    return true;
}

fs::path confinedPath(const fs::path& root, const fs::path& start, std::string_view text)
{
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
