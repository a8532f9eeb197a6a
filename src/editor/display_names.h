#pragma once

// How file and folder names of programs, themes and web sites are shown.

#include <string>
#include <string_view>

namespace editor {

// A file name ending in "-rla.bin" (any case): a packed program package, never listed.
bool isPackedPackageName(std::string_view fileName);

// A name that ends in ".bin" in any case.
bool hasProgramExtension(std::string_view fileName);

// Bank menus and desktop icons: trimmed, lower-cased, every ".bin" removed, capitalised.
std::string bankProgramDisplayName(std::string_view fileName);

// Theme program chooser: trimmed, the last four characters dropped, capitalised.
std::string themeProgramDisplayName(std::string_view fileName);

// Web lists: lower-cased, every suffix removed, "_" shown as blanks, capitalised.
std::string webDisplayName(std::string_view name, std::string_view suffix);

// A shown web name back to its folder or file form: blanks written "_".
std::string webStoredName(std::string_view shownName);

// Removes every occurrence of part from text.
std::string removeAll(std::string_view text, std::string_view part);

}
