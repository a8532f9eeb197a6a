#pragma once

// The fixed lists the desktop fills when it loads: the screen fonts, kept in
// the install folder's "listefonte.txt", and the instruction help files.

#include "base/text_encoding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The items of a list file read item by item: an item ends at a line end or
// a comma, blanks around it and enclosing quotes are dropped; empty items are
// left out.
std::vector<base::Text> readListItems(std::string_view bytes);

// The font names of the file; when it does not exist, the screen's fonts
// (without those whose names begin with "@") written to it whole, one a line.
// What could be read when the file cannot be read to its end.
std::vector<base::Text> loadFontList(const std::filesystem::path& file, const std::vector<base::Text>& screenFonts);

// The names of the folder's "*.txt" files, lower-cased, without ".txt" and
// capitalised, in name order; none without the folder.
std::vector<base::Text> listInstructionHelpFiles(const std::filesystem::path& folder);

}
