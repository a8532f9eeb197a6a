#pragma once

// The one rule for a file that a program, a tool or a file read names: the
// name is Windows-1252 text with "\" or "/" between folders; a relative name
// starts at a given folder, never at the process's working folder; the name
// keeps its letter case, and where the exact path does not exist each part is
// matched to an existing entry without regard to letter case; a name holding
// a NUL or another control character, or whose real location (".." and
// symbolic links resolved) lies outside the root folder, names no file.

#include "base/text_encoding.h"

#include <filesystem>
#include <string_view>

namespace base {

// The path text names, relative names taken from start (from root when start
// is empty); an empty path when text is empty or refused, or root is empty.
std::filesystem::path confinedPath(const std::filesystem::path& root, const std::filesystem::path& start, TextView text);

// True when the real location of path (links and ".." resolved, a missing
// tail taken as written) is root or lies inside it.
bool realLocationInside(const std::filesystem::path& root, const std::filesystem::path& path);

// True when text holds a byte below 0x20 or 0x7F.
bool holdsControlCharacter(std::string_view text);

} // namespace base
