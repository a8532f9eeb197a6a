#pragma once

// The entries of a folder by their names without regard to letter case, read
// once and kept while the folder stays unchanged, so that a lookup costs the
// same in a folder of ten entries as in one of a hundred thousand.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace base {

// folder / the first entry of folder, in listing order, whose Windows-1252
// name equals name without regard to letter case; nullopt when none does or
// the folder cannot be read. An empty folder path stands for ".".
std::optional<std::filesystem::path> listedEntryIgnoringCase(const std::filesystem::path& folder, TextView name);

}
