#pragma once

// Names of files under the install folder. The system writes names with "\"
// and in Windows-1252 ("web\htdocs\", "local\French.dat"); on disk they are
// "/"-separated UTF-8 paths. A name that would lead outside the folder (an
// absolute name, a drive, a "..") is refused.

#include "base/text_encoding.h"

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
    std::optional<std::filesystem::path> path(TextView name) const;

    // Like path(), for a file that should exist: where the exact path does
    // not exist, each part of the name is matched to an existing entry
    // without regard to letter case. The exact path when nothing matches.
    std::optional<std::filesystem::path> find(TextView name) const;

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

// The one letter-case rule for existing files: the entry of folder named
// name (Windows-1252), the exact entry when it exists, else the first whose
// name equals it without regard to letter case; nullopt when none does.
std::optional<std::filesystem::path> entryIgnoringCase(const std::filesystem::path& folder, TextView name);

// The entry entryIgnoringCase() finds, or folder / name as written.
std::filesystem::path entryPath(const std::filesystem::path& folder, TextView name);

// The path with each part, from the first that does not exist, replaced by
// the entry entryIgnoringCase() finds; parts without a match stay as written.
std::filesystem::path findIgnoringCase(const std::filesystem::path& path);

}
