#pragma once

// Names of files under the install folder. The system writes names with "\"
// and in Windows-1252 ("web\htdocs\", "local\French.dat"); on disk they are
// "/"-separated UTF-8 paths. A name that would lead outside the folder (an
// absolute name, a drive, a "..") is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class InstallFolder {
public:
    InstallFolder() = default;
    explicit InstallFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }

    // The path of a relative name, or nullopt when the name leads outside.
    // An empty name is the folder itself.
    std::optional<std::filesystem::path> path(std::string_view name) const;

    // Like path(), for a file that should exist: where the exact path does
    // not exist, each part of the name is matched to an existing entry
    // without regard to letter case. The exact path when nothing matches.
    std::optional<std::filesystem::path> find(std::string_view name) const;

private:
    std::filesystem::path m_root;
};

// The parts of a relative Windows-1252 name split at "\" and "/", "." and
// empty parts dropped; nullopt when the name is absolute, names a drive or
// holds ".." or a NUL character.
std::optional<std::vector<std::string>> relativeNameParts(std::string_view name);

// True when path lies inside folder (or is folder), compared after lexical
// normalisation; symbolic links are not resolved.
bool isInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

// A file name on disk (UTF-8) as Windows-1252 text, and back.
std::string fileNameText(const std::filesystem::path& name);
std::filesystem::path fileNamePath(std::string_view text);

}
