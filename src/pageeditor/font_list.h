#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pageeditor {

// The font names of a font list file: items end at a line end or a comma,
// double quotes around an item are dropped, empty items are skipped.
// Nothing when the file cannot be read.
std::optional<std::vector<std::string>> readFontList(const std::filesystem::path& file);

}
